#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"

#include <cmath>
#include <ostream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFr.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

TVozuNFeDANFCeFortes::TVozuNFeDANFCeFortes(vero::rtl::TComponent* AOwner)
    : TVozuNFeDANFCEClass(AOwner), fFonteLinhaItem(std::make_unique<TRLFont>()) {
  fFonteLinhaItem->Name = "Lucida Console";
  fFonteLinhaItem->Size = 7;
}

TVozuNFeDANFCeFortes::~TVozuNFeDANFCeFortes() { fFonteLinhaItem.reset(); }

int TVozuNFeDANFCeFortes::LarguraPapelMm(int ALargura) {
  return static_cast<int>(std::lround(ALargura / (96.0 / 25.4)));
}

std::string TVozuNFeDANFCeFortes::TituloDoTrabalho(const TNFe& ANFe, bool ACancelado) const {
  if (!NomeDocumento().empty()) return NomeDocumento();
  return ExtrairChaveAcesso(ANFe.infNFe.Id) + (ACancelado ? "-cancelado" : "") + "-nfe.xml";
}

void TVozuNFeDANFCeFortes::EscolherNota(const TNFe* ANFe) {
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    return;
  }
  if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  fpNFe = &VozuNFe()->NotasFiscais().Items(0).NFe();
}

void TVozuNFeDANFCeFortes::ImprimirRelatorio(bool ACancelado, bool AResumido, bool AGerarPDF, std::ostream* AStream,
                                             int APosicao) {
  auto form = std::make_unique<TVozuNFeDANFCeFortesFr>(*this);
  form->fpGerarPDF = AGerarPDF;
  form->fpResumido = AResumido || !ImprimeItens;
  TRLReport& relatorio = ACancelado ? form->rlCancelamento : form->rlVenda;
  // One printer object for this job alone, so its settings never reach the next.
  TRLPrinter printer(Spooler);
  TDFeReportFortes::AjustarReport(printer, *this);
  relatorio.Title = TituloDoTrabalho(*fpNFe, ACancelado);
  relatorio.Margins.Left = MargemEsquerda();
  relatorio.Margins.Right = MargemDireita();
  relatorio.Margins.Top = MargemSuperior();
  relatorio.Margins.Bottom = MargemInferior();
  relatorio.PageSetup.RollWidth = LarguraPapelMm(LarguraBobina);
  // A continuous roll takes the receipt as one page of any length.
  relatorio.PageSetup.PaperSize = FormularioContinuo ? TRLPaperSize::fpRoll : TRLPaperSize::fpCustom;
  form->Montar();

  if (!AGerarPDF) {
    printer.MostraPreview = MostraPreview();
    printer.Print(relatorio);
    return;
  }
  TRLDisplayList paginas;
  try {
    paginas = relatorio.Prepare();
  } catch (const ERLReportError&) {
    return;  // a report that cannot be laid out exports nothing
  }
  if (AStream != nullptr) {
    form->RLPDFFilter1.FilterPages(paginas, *AStream);
    if (!*AStream) throw vero::rtl::Exception("Erro ao gravar o PDF no stream");
    return;
  }
  const std::string nome = NomeDaVez(vero::foundation::DefinirNomeArquivo(
                                         PathPDF(), ExtrairChaveAcesso(fpNFe->infNFe.Id) + "-nfe.pdf", NomeDocumento(),
                                         "pdf"),
                                     APosicao, !NomeDocumento().empty());
  TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, *this, nome);
  form->RLPDFFilter1.FilterPages(paginas);
  SetArquivoPDF(form->RLPDFFilter1.FileName);
}

std::ostream* StreamPDF(std::ostream& AStream) { return AStream.rdbuf() == nullptr ? nullptr : &AStream; }

void TVozuNFeDANFCeFortes::ImprimirDANFE(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, false, false, nullptr);
}

void TVozuNFeDANFCeFortes::ImprimirDANFECancelado(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, true, false, nullptr);
}

void TVozuNFeDANFCeFortes::ImprimirDANFEResumido(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, true, false, nullptr);
}

void TVozuNFeDANFCeFortes::ImprimirDANFEPDF(const TNFe* ANFe) {
  SetArquivoPDF("");
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    ImprimirRelatorio(false, false, true, nullptr);
    return;
  }
  if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  TNotasFiscais& notas = VozuNFe()->NotasFiscais();
  try {
    for (int i = 0; i < notas.Count(); ++i) {
      IndiceImpressao = i + 1;
      fpNFe = &notas.Items(i).NFe();
      ImprimirRelatorio(false, false, true, nullptr, i + 1);
    }
  } catch (...) {
    IndiceImpressao = 0;
    throw;
  }
  IndiceImpressao = 0;
}

void TVozuNFeDANFCeFortes::ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, false, true, StreamPDF(AStream));
}

void TVozuNFeDANFCeFortes::ImprimirDANFEResumidoPDF(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, true, true, nullptr);
}

void TVozuNFeDANFCeFortes::ImprimirDANFEResumidoPDF(std::ostream& AStream, const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, true, true, StreamPDF(AStream));
}

void TVozuNFeDANFCeFortes::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TVozuNFeDANFCeFortes::ImprimirEVENTOPDF(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, true, true, nullptr);
}

void TVozuNFeDANFCeFortes::ImprimirEVENTOPDF(std::ostream& AStream, const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, true, true, StreamPDF(AStream));
}

}  // namespace vero::documents::nfe::danfe
