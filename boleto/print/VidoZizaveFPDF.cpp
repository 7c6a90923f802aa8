#include "boleto/print/VidoZizaveFPDF.h"

#include <ostream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDFTextos.h"
#include "documents/pdf/FPDFExt.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using vero::documents::pdf::TFPDFOrientation;
using vero::documents::pdf::TFPDFPageFormat;
using vero::documents::pdf::TFPDFPageSize;
using vero::documents::pdf::TFPDFPermission;
using vero::documents::pdf::TFPDFUnit;
using vero::documents::pdf::TVozuFPDFExt;

// The process's number settings are left alone: the printer formats its
// amounts in the Brazilian form itself, so no other part of the program
// sees a changed decimal separator.
TVidoZizaveFPDF::TVidoZizaveFPDF(vero::rtl::TComponent* owner) : TZovoVidadaVOClass(owner) {}

TVidoZizaveFPDF::~TVidoZizaveFPDF() = default;

void TVidoZizaveFPDF::Imprimir() {
  // The bank checks below need the component.
  if (VidoZizave() == nullptr) throw EVidoZizave("Componente não está associado a VidoZizave");
  TVozuBanco* banco = VidoZizave()->Banco();
  banco->ValidaNomeCedente();
  banco->ValidaConta();
  banco->ValidaContaDigito();
  banco->ValidaAgencia();
  banco->ValidaAgenciaDigito();
  TZovoVidadaVOClass::Imprimir();
  ImprimirLista();
}

void TVidoZizaveFPDF::Imprimir(std::ostream* stream) {
  // Without a stream the document would silently go to a file instead.
  TZovoVidadaVOClass::Imprimir(stream);
  fStream = stream;
  try {
    Imprimir();
  } catch (...) {
    fStream = nullptr;
    throw;
  }
  fStream = nullptr;
}

void TVidoZizaveFPDF::AplicarLayout(bool criar) {
  switch (LayOut) {
    case TZovaVezEduZur::lCarne: DesenharCarne(criar); break;
    case TZovaVezEduZur::lFatura:
    case TZovaVezEduZur::lFaturaDetal:
    case TZovaVezEduZur::lPrestaServicos: DesenharFatura(criar); break;
    case TZovaVezEduZur::lPadraoEntrega: DesenharPadraoEntrega(criar); break;
    case TZovaVezEduZur::lReciboTopo: DesenharReciboTopo(criar); break;
    case TZovaVezEduZur::lPadraoEntrega2: DesenharPadraoEntrega2(criar); break;
    case TZovaVezEduZur::lTermica80mm: DesenharTermica80mm(criar); break;
    case TZovaVezEduZur::lPadraoPIX: DesenharPadraoPIX(criar); break;
    case TZovaVezEduZur::lCarneA5: DesenharCarneA5(criar); break;
    case TZovaVezEduZur::lPadrao:
    default: DesenharPadrao(criar); break;
  }
  ++fContadorTitulos;
}

void TVidoZizaveFPDF::CriarDocumento(TFPDFOrientation orientacao, TFPDFPageFormat formato, double largura,
                                     double altura) {
  if (largura == 0 && altura == 0) {
    fPDF = std::make_unique<TVozuFPDFExt>(orientacao, TFPDFUnit::puMM, formato);
  } else {
    fPDF = std::make_unique<TVozuFPDFExt>(orientacao, TFPDFUnit::puMM, TFPDFPageSize{largura, altura});
    fPDF->SetMargins(0, 0, 0);
  }
  fPDF->SetUTF8(false);
  fPDF->SetCompression(true);
  fContadorTitulos = 0;
}

void TVidoZizaveFPDF::ImprimirTitulo(TVozuTitulo* titulo) {
  fInstrucoes = std::make_unique<std::vector<std::string>>();
  TVozuBanco* banco = VidoZizave()->Banco();
  fCodigoBarras = banco->ComporCodigoBarras(titulo);
  fLinhaDigitavel = banco->ComporLinhaDigitavel(fCodigoBarras, titulo);
  fAgenciaCodigoBeneficiario = banco->FormataCodigoCedente(titulo);
  fNossoNumero = banco->FormataNossoNumero(titulo);
  fCarteira = banco->FormataCarteira(titulo);

  const TVozuCedente* c = VidoZizave()->Cedente();
  fLinhaBeneficiario =
      Caracteres(c->Nome + " " + c->CNPJCPF() + " " + c->Logradouro + " " + c->Cidade + " " + c->UF, 1, 86);
  fCodigoBanco = vero::foundation::Poem_Zeros(banco->Numero(), 3) + "-" +
                 (banco->Digito() > 9 ? std::string("X") : std::to_string(banco->Digito()));

  fTitulo = titulo;
  *fInstrucoes = titulo->Mensagem;
  VidoZizave()->MontarMensagensPadrao(titulo, *fInstrucoes);
  try {
    AplicarLayout(false);
  } catch (...) {
    fInstrucoes.reset();
    fTitulo = nullptr;
    throw;
  }
  fInstrucoes.reset();
  fTitulo = nullptr;
}

// With or without the individual naming the output is one document: the
// single title when an index is set, else the whole list (one document per
// title under one unchanged name would leave only the last title).
void TVidoZizaveFPDF::ImprimirLista() {
  AplicarLayout(true);
  try {
    TListadeBoletos* lista = VidoZizave()->ListadeBoletos();
    if (IndiceImprimirIndividual < 0) {
      for (int i = 0; i < lista->Count(); ++i) ImprimirTitulo(lista->GetObject(i));
    } else {
      ImprimirTitulo(lista->GetObject(IndiceImprimirIndividual));
    }
  } catch (...) {
    try {
      FinalizarDocumento();
    } catch (...) {
      fPDF.reset();
    }
    throw;
  }
  FinalizarDocumento();
}

void TVidoZizaveFPDF::FinalizarDocumento() {
  struct Liberar {
    std::unique_ptr<TVozuFPDFExt>& pdf;
    ~Liberar() { pdf.reset(); }
  } liberar{fPDF};
  const std::string senha = vero::rtl::Trim(PdfSenha);
  if (!senha.empty()) fPDF->SetProtection({TFPDFPermission::prCopy, TFPDFPermission::prPrint}, senha, senha);
  if (fStream != nullptr)
    fPDF->SaveToStream(*fStream);
  else if (CalcularNomeArquivoPDFIndividual)
    fPDF->SaveToFile(NomeArquivo());
  else
    fPDF->SaveToFile(vero::rtl::ChangeFileExt(NomeArquivo(), ".pdf"));
}

std::string TVidoZizaveFPDF::LogoBanco() {
  const std::string png = vero::rtl::ChangeFileExt(ArquivoLogo(), ".png");
  return vero::rtl::FileExists(png) ? png : std::string();
}

std::string TVidoZizaveFPDF::LogoEmpresa() const {
  const std::string& nome = fTitulo->ArquivoLogoEmp;
  if (nome.empty()) return {};
  const std::string arquivo = vero::rtl::LowerCase(vero::rtl::ExtractFileExt(nome)) == ".jpg"
                                  ? nome
                                  : vero::rtl::ChangeFileExt(nome, ".png");
  return vero::rtl::FileExists(arquivo) ? arquivo : std::string();
}

// ---- the layouts ----

void TVidoZizaveFPDF::DesenharPadrao(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  fPDF->AddPage();
  DesenharReciboPagador(10, 0);
  DesenharLinhaCorte(50, 50);
  DesenharFichaCompensacao(0, 2, false, false);
}

void TVidoZizaveFPDF::DesenharCarne(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  if (fPDF->PageNo() == 0 || fContadorTitulos % 3 == 1) fPDF->AddPage();
  DesenharFichaCompensacao(0, 5, true, false);
  if (fContadorTitulos % 3 != 0) DesenharLinhaCorte(6, 5);
}

void TVidoZizaveFPDF::DesenharFatura(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  fPDF->AddPage();
  DesenharCabecalhoFatura(0, 0);
  DesenharReciboPagador(0, 0);
  DesenharLinhaCorte(5, 5);
  DesenharFichaCompensacao(0, 0, false, false);
}

void TVidoZizaveFPDF::DesenharPadraoEntrega(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  fPDF->AddPage();
  DesenharComprovanteEntrega(0, 0, false);
  DesenharLinhaCorte(15, 15);
  DesenharReciboPagador(0, 0);
  DesenharLinhaCorte(15, 15);
  DesenharFichaCompensacao(0, 2, false, false);
}

void TVidoZizaveFPDF::DesenharReciboTopo(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  if (fPDF->PageNo() == 0 || fContadorTitulos % 2 == 1) fPDF->AddPage();
  DesenharComprovanteEntrega(0, 0, true);
  DesenharLinhaCorte(2, 3);
  DesenharFichaCompensacao(0, 5, false, false);
  if (fContadorTitulos % 2 == 1) DesenharLinhaCorte(10, 5);
}

void TVidoZizaveFPDF::DesenharPadraoEntrega2(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  fPDF->AddPage();
  DesenharComprovanteEntrega(0, 0, true);
  DesenharLinhaCorte(13, 13);
  DesenharReciboPagador(0, 0);
  DesenharLinhaCorte(13, 13);
  DesenharFichaCompensacao(0, 2, false, false);
}

void TVidoZizaveFPDF::DesenharTermica80mm(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poLandscape, TFPDFPageFormat::pfA4, 80, 200);
  fPDF->AddPage();
  DesenharFichaCompensacao(0, 0, true, true);
}

void TVidoZizaveFPDF::DesenharPadraoPIX(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poPortrait, TFPDFPageFormat::pfA4);
  fPDF->AddPage();
  DesenharPIX(5, 10);
  DesenharReciboPagador(0, 0);
  DesenharLinhaCorte(28.5, 28);
  DesenharFichaCompensacao(0, 0, false, false);
}

void TVidoZizaveFPDF::DesenharCarneA5(bool criar) {
  if (criar) return CriarDocumento(TFPDFOrientation::poLandscape, TFPDFPageFormat::pfA5);
  fPDF->AddPage();
  DesenharComprovanteEntrega(0, 0, true);
  DesenharLinhaCorte(0, 2);
  DesenharFichaCompensacao(0, 0, true, false);
}

// ---- the cut line ----

void TVidoZizaveFPDF::DesenharLinhaCorte(double before, double after) {
  if (before > 0) fPDF->Ln(before);
  fPDF->SetFont("Arial", "B", 6);
  fPDF->Cell(190, 2, "Corte na linha pontilhada", "0", 1, "R");
  fPDF->SetFont("Arial", "", 12);
  fPDF->Cell(190, 2, std::string(116, '-'), "0", 1, "C");
  if (after > 0) fPDF->Ln(after);
}

}  // namespace vero::boleto
