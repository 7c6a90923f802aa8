#include "boleto/print/DezeVudezoVezizezazAvu.h"

#include <ostream>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDFTextos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::boleto {

using namespace vero::documents::report;

namespace {

// The printable width of an A4 landscape page within 10 mm margins.
constexpr double kLargura = 1040;

TRLFont Fonte(double pontos, bool negrito = false, bool italico = false) {
  TRLFont f;
  f.Name = "Arial";
  f.Size = pontos;
  f.Bold = negrito;
  f.Italic = italico;
  return f;
}

// "R$ " and the amount with thousands groups and two to four decimals.
std::string ValorRelatorio(Currency valor) { return "R$ " + vero::foundation::FormatFloatBr(valor.ToDouble(), ",0.00##"); }

struct TColuna {
  const char* Legenda;
  double Esquerda, Largura;
};
// The title columns, left to right: the caption band and the title band
// share them.
constexpr TColuna kColunas[] = {
    {"Car", 0, 40},           {"Documento", 42, 120},  {"Nosso Numero", 164, 130}, {"Valor Titulo", 300, 110},
    {"Data Baixa", 414, 80},  {"Valor Pago", 498, 110}, {"Ocorrencia", 612, 200},  {"Motivo Rejeição", 816, 224},
};

}  // namespace

TfrmDezeVudezoVezizezazAvu::TfrmDezeVudezoVezizezazAvu() {
  Name = "ResumoRetornoRemessa";
  Title = "Resumo: Retorno da Remessa";
  PageSetup.PaperSize = TRLPaperSize::fpA4;
  PageSetup.Orientation = TRLOrientation::poLandscape;
  Font = Fonte(8);
  OnDataRecord = Handler(&TfrmDezeVudezoVezizezazAvu::ResumoRetornoRemessaDataRecord);

  rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 118);
  rlbCabecalho->BeforePrint = Handler(&TfrmDezeVudezoVezizezazAvu::rlbCabecalhoBeforePrint);
  rliBanco = &rlbCabecalho->Add<TRLImage>("rliBanco", 0, 0, 160, 44);
  rliBanco->Scaled = true;
  TRLLabel& titulo = AddText<TRLLabel>(*rlbCabecalho, "RLLabel1", 170, 2, 600, 20);
  titulo.Caption = "Resumo: Retorno da Remessa";
  titulo.Font = Fonte(12, true);
  AddText<TRLLabel>(*rlbCabecalho, "RLLabel2", 170, 26, 90, 14).Caption = "Arquivo retorno:";
  rllArquivoRetorno = &AddText<TRLLabel>(*rlbCabecalho, "rllArquivoRetorno", 262, 26, 600, 14);
  rliLogo = &rlbCabecalho->Add<TRLImage>("rliLogo", kLargura - 160, 0, 160, 118);
  rliLogo->Scaled = true;
  rliLogo->Center = true;

  // Cells of a caption over a value, divided by rules.
  auto celula = [this](const std::string& nome, const char* legenda, double esquerda, double topo, double largura) {
    rlbCabecalho->Add<TRLDraw>("RLDraw" + nome, esquerda, topo, largura, 34);
    TRLLabel& l = AddText<TRLLabel>(*rlbCabecalho, "RLLegenda" + nome, esquerda + 3, topo + 2, largura - 6, 11);
    l.Caption = legenda;
    l.Font = Fonte(6);
    TRLLabel& v = AddText<TRLLabel>(*rlbCabecalho, nome, esquerda + 3, topo + 15, largura - 6, 16);
    v.Font = Fonte(9);
    return &v;
  };
  const double celulas = kLargura - 170;
  rllNomeCedente = celula("rllNomeCedente", "Beneficiário", 0, 46, celulas * 0.65);
  rllCNPJ = celula("rllCNPJ", "CNPJ", celulas * 0.65, 46, celulas * 0.35);
  rllBanco = celula("rllBanco", "Banco", 0, 80, celulas * 0.34);
  rllAgencia = celula("rllAgencia", "Agência", celulas * 0.34, 80, celulas * 0.18);
  rllCodigoCedende = celula("rllCodigoCedende", "Código Cendete", celulas * 0.52, 80, celulas * 0.26);
  rllConta = celula("rllConta", "Conta", celulas * 0.78, 80, celulas * 0.22);
  TRLDraw& pe = rlbCabecalho->Add<TRLDraw>("RLDraw9", 0, 116, kLargura, 2);
  pe.DrawKind = TRLDrawKind::dkLine;

  rlbRodape = &AddBand("rlbRodape", TRLBandType::btFooter, 22);
  TRLDraw& regua = rlbRodape->Add<TRLDraw>("RLDraw10", 0, 0, kLargura, 2);
  regua.DrawKind = TRLDrawKind::dkLine;
  AddText<TRLLabel>(*rlbRodape, "RLLabel8", 0, 5, 40, 14).Caption = "Página: ";
  rllNumeroPagina = &AddText<TRLLabel>(*rlbRodape, "rllNumeroPagina", 40, 5, 60, 14);
  rllNumeroPagina->BeforeText = Handler(&TfrmDezeVudezoVezizezazAvu::rllNumeroPaginaBeforePrint);
  RLLabel9 = &AddText<TRLLabel>(*rlbRodape, "RLLabel9", kLargura - 500, 5, 500, 14);
  RLLabel9->Alignment = TRLAlignment::taRightJustify;
  RLLabel9->Font = Fonte(8, false, true);
  RLLabel9->BeforeText = Handler(&TfrmDezeVudezoVezizezazAvu::RLLabel9BeforePrint);

  rlbCabecalhoTitulos = &AddBand("rlbCabecalhoTitulos", TRLBandType::btColumnHeader, 18);
  for (const TColuna& c : kColunas) {
    TRLLabel& l = AddText<TRLLabel>(*rlbCabecalhoTitulos, std::string("RLLabel") + c.Legenda, c.Esquerda, 2, c.Largura, 14);
    l.Caption = c.Legenda;
    l.Font = Fonte(8, true);
  }

  RLSubDetail1 = &AddSubDetail("RLSubDetail1");
  RLSubDetail1->OnDataRecord = Handler(&TfrmDezeVudezoVezizezazAvu::RLSubDetail1DataRecord);
  RLBand1 = &RLSubDetail1->AddBand("RLBand1", TRLBandType::btDetail, 18);
  RLBand1->AutoExpand = true;
  RLBand1->BeforePrint = Handler(&TfrmDezeVudezoVezizezazAvu::RLBand1BeforePrint);
  TRLLabel** campos[] = {&rllTituloCarteira, &rllTituloDocumento, &rllTituloNossoNumero, &rllTituloValor,
                         &rllTituloDataPago, &rllTituloValorPago, &rllTituloOcorrencia};
  const char* nomes[] = {"rllTituloCarteira",  "rllTituloDocumento",  "rllTituloNossoNumero", "rllTituloValor",
                         "rllTituloDataPago", "rllTituloValorPago", "rllTituloOcorrencia"};
  for (int i = 0; i < 7; ++i)
    *campos[i] = &AddText<TRLLabel>(*RLBand1, nomes[i], kColunas[i].Esquerda, 2, kColunas[i].Largura, 14);
  rllTituloNossoNumero->Alignment = TRLAlignment::taRightJustify;
  rlmTituloRejeicao = &AddText<TRLMemo>(*RLBand1, "rlmTituloRejeicao", kColunas[7].Esquerda, 2, kColunas[7].Largura, 14);
  rlmTituloRejeicao->AutoSize = true;
  TRLDraw& linha = RLBand1->Add<TRLDraw>("RLDraw11", 0, 17, kLargura, 1);
  linha.DrawKind = TRLDrawKind::dkLine;
}

std::string TfrmDezeVudezoVezizezazAvu::ArquivoLogoBanco() const {
  const int numero = VidoZizave != nullptr ? VidoZizave->Banco()->Numero() : 0;
  const std::string arquivo = vero::foundation::IntToStrZero(numero, 3) + ".bmp";
  return DirLogo.empty() ? arquivo : vero::rtl::IncludeTrailingPathDelimiter(DirLogo) + arquivo;
}

void TfrmDezeVudezoVezizezazAvu::ResumoRetornoRemessaDataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

void TfrmDezeVudezoVezizezazAvu::rlbCabecalhoBeforePrint(TRLBand&, bool&) {
  // A missing bank logo leaves its box empty.
  rliBanco->Clear();
  if (vero::rtl::FileExists(ArquivoLogoBanco())) rliBanco->LoadFromFile(ArquivoLogoBanco());
  rliLogo->Clear();
  if (!LogoEmpresa.empty() && vero::rtl::FileExists(LogoEmpresa)) rliLogo->LoadFromFile(LogoEmpresa);
  rllArquivoRetorno->Caption = ArquivoRetorno;
  const TVozuCedente& c = *VidoZizave->Cedente();
  rllNomeCedente->Caption = c.Nome;
  rllCNPJ->Caption = c.CNPJCPF();
  rllBanco->Caption = vero::foundation::IntToStrZero(VidoZizave->Banco()->Numero(), 3) + " - " + VidoZizave->Banco()->Nome();
  rllAgencia->Caption = c.Agencia() + "-" + c.AgenciaDigito;
  rllCodigoCedende->Caption = c.CodigoCedente;
  rllConta->Caption = c.Conta() + "-" + c.ContaDigito;
}

void TfrmDezeVudezoVezizezazAvu::RLLabel9BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = VidoZizave->Cedente()->Nome;
}

void TfrmDezeVudezoVezizezazAvu::rllNumeroPaginaBeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = vero::rtl::IntToStr(PageNumber());
}

void TfrmDezeVudezoVezizezazAvu::RLSubDetail1DataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  fTituloAtual = RecNo - 1;
  Eof = RecNo > VidoZizave->ListadeBoletos()->Count();
}

void TfrmDezeVudezoVezizezazAvu::RLBand1BeforePrint(TRLBand&, bool&) {
  TVozuTitulo& t = *VidoZizave->ListadeBoletos()->GetObject(fTituloAtual);
  rllTituloCarteira->Caption = t.Carteira();
  rllTituloDocumento->Caption = t.NumeroDocumento;
  rllTituloNossoNumero->Caption = t.NossoNumero();
  rllTituloValor->Caption = ValorRelatorio(t.ValorDocumento());
  // The credit date, under the caption the bank statements use.
  rllTituloDataPago->Caption = t.DataCredito > 0 ? DataImpressa(t.DataCredito) : std::string();
  rllTituloValorPago->Caption = ValorRelatorio(t.ValorRecebido);
  rllTituloOcorrencia->Caption = t.OcorrenciaOriginal()->Descricao();
  std::string rejeicoes;
  for (const std::string& r : t.DescricaoMotivoRejeicaoComando) rejeicoes += r + "\n";
  rlmTituloRejeicao->Lines.clear();
  rlmTituloRejeicao->SetText(rejeicoes);
}

void TfrmDezeVudezoVezizezazAvu::SalvarPDF(const std::string& AArquivo) {
  RLPDFFilter1.FileName = AArquivo;
  RLPDFFilter1.FilterPages(Prepare());
}

void TfrmDezeVudezoVezizezazAvu::SalvarPDF(std::ostream& AStream) { RLPDFFilter1.FilterPages(Prepare(), AStream); }

void TfrmDezeVudezoVezizezazAvu::Imprimir(TRLPrinter& APrinter, bool APreview) {
  APrinter.MostraPreview = APreview;
  APrinter.Print(*this);
}

}  // namespace vero::boleto
