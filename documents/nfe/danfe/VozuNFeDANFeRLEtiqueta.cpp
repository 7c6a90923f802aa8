/*
 * Builds and fills a compact one-page label for an electronic invoice. The constructor lays out
 * the bands, their controls and the handlers, and reads nothing from the invoice. When printing
 * starts, RLNFeBeforePrint formats the number into fpNumero, which the issuer band needs later,
 * and the band handlers then copy their parts of fpNFe and fpDANFe into the controls. Three free
 * functions compose the address, the protocol caption and the status message from their arguments
 * alone.
 */
#include "documents/nfe/danfe/VozuNFeDANFeRLEtiqueta.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

// 416 x 605 pixels less the printer's usual margins.
constexpr double kLarguraPagina = 416;
constexpr double kAlturaPagina = 605;
// Right edge of the content, not of the page. Widths below are written as kLargura less the left
// edge, so a label at 180 is 190 pixels wide.
constexpr double kLargura = 370;

// Turns the enumerator's position into the emission form's code: the first value gives 1, the
// fifth gives 5. Reordering the enumeration would change the codes tested below.
int CodigoTpEmis(TVozuTipoEmissao ATipo) { return static_cast<int>(ATipo) + 1; }

// Codes 2 and 5 are the contingency forms on security paper; both share one caption and one
// message here.
bool EmContingenciaFS(const TNFe& ANFe) {
  const int tpEmis = CodigoTpEmis(ANFe.ide.tpEmis);
  return tpEmis == 2 || tpEmis == 5;
}

// The statuses treated as a registered cancellation. The protocol caption and the recipient band's
// message both rely on this list.
bool Cancelamento(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }

}  // namespace

// Street, city and state are added unconditionally, while an empty complement or district drops
// its comma too. "Rua A", "0", "", "Centro", "Recife", "PE" gives "Rua A, Centro, Recife/ PE".
std::string EnderecoDANFeCompacto(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl,
                                  const std::string& AxBairro, const std::string& AxMun, const std::string& AUF) {
  std::string s = AxLgr;
  if (Anro != "0") s += ", " + Anro;
  if (!AxCpl.empty()) s += ", " + AxCpl;
  if (!AxBairro.empty()) s += ", " + AxBairro;
  return s + ", " + AxMun + "/ " + AUF;
}

// The status counts just for forms 1 and 3: form 5 with status 100 returns AAtual, although 100
// has a caption.
std::string DescricaoProtocoloDANFe(const TNFe& ANFe, const std::string& AAtual) {
  const int tpEmis = CodigoTpEmis(ANFe.ide.tpEmis);
  if (tpEmis != 1 && tpEmis != 3) return AAtual;
  const int cStat = ANFe.procNFe.cStat;
  if (cStat == 100) return "Protocolo de Autorização";
  if (Cancelamento(cStat)) return "Protocolo de Homologação de Cancelamento";
  if (cStat == 110) return "Protocolo de Denegação de Uso";
  return AAtual;
}

std::string MensagemTipoEmissaoDANFe(const TNFe& ANFe, bool ACancelada) {
  std::string msg;
  if (ANFe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) msg = "HOMOLOGAÇÂO - SEM VALOR FISCAL";
  // Status 100 matches no rule below unless ACancelada is set, so a test invoice that was
  // authorised keeps the test text.
  const int cStat = ANFe.procNFe.cStat;
  // Each rule that holds overrides the text of the one before.
  if (cStat > 0) {
    if (ACancelada || Cancelamento(cStat)) msg = "NF-e CANCELADA";
    if (cStat == 110) msg = "NF-e DENEGADA";
    // Other statuses show the reason text received with them; if that is empty, so is the message.
    if (cStat != 100 && cStat != 110 && !Cancelamento(cStat)) msg = ANFe.procNFe.xMotivo;
  }
  // Tested last and outside the status check, so a contingency form replaces even a cancelled or
  // denied text and needs no status.
  if (EmContingenciaFS(ANFe)) msg = "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos";
  return msg;
}

// Positions are pixels inside the band; the issuer's text rows step by 14, at 25, 39, 53 and 67.
// The fields keep the controls the handlers fill later.
TfrlDANFeRLEtiqueta::TfrlDANFeRLEtiqueta() {
  Name = "RLNFe";
  PageSetup.PaperSize = TRLPaperSize::fpCustom;
  PageSetup.RollWidth = PxToMm(kLarguraPagina);
  PageSetup.CustomHeight = PxToMm(kAlturaPagina);
  Font = FontePx(8, false);
  BeforePrint = Handler(&TfrlDANFeRLEtiqueta::RLNFeBeforePrint);
  OnDataRecord = Handler(&TfrlDANFeRLEtiqueta::RLNFeDataRecord);

  auto titulo = [this](TRLBand& B, const std::string& ANome, const std::string& ATexto, double ATop) -> TRLLabel& {
    TRLLabel& l = AddText<TRLLabel>(B, ANome, 5, ATop, kLargura - 5, 20);
    l.Font = FontePx(16, true);
    l.Caption = ATexto;
    return l;
  };
  auto rotulo = [this](TRLBand& B, const std::string& ANome, const std::string& ATexto, double ALeft, double ATop,
                       double AWidth) -> TRLLabel& {
    TRLLabel& l = AddText<TRLLabel>(B, ANome, ALeft, ATop, AWidth, 12);
    l.Caption = ATexto;
    return l;
  };

  rlb02_Emitente = &AddBand("rlb02_Emitente", TRLBandType::btTitle, 150);
  rlb02_Emitente->AutoExpand = true;
  rlb02_Emitente->BeforePrint = Handler(&TfrlDANFeRLEtiqueta::RLb02_EmitenteBeforePrint);
  TRLBand& e = *rlb02_Emitente;
  rliLogo = &e.Add<TRLImage>("rliLogo", 5, 3, 88, 65);
  rliLogo->Center = rliLogo->Stretch = true;
  // titulo places a title at 5 across the band, so the next two lines move this one to the right
  // of the logo.
  RLLabel17 = &titulo(e, "RLLabel17", "DANFE Simplificada", 3);
  RLLabel17->Left = 180;
  RLLabel17->Width = kLargura - 180;
  rllTipoEmissao = &rotulo(e, "rllTipoEmissao", "EMISSÃO NORMAL", 180, 25, kLargura - 180);
  rotulo(e, "RLLabelEntradaSaida", "0 - ENTRADA / 1 - SAÍDA", 180, 39, 125);
  rllEntradaSaida = &rotulo(e, "rllEntradaSaida", "", 296, 39, 20);
  rllEntradaSaida->Font.Bold = true;
  lblNumero = &rotulo(e, "lblNumero", "", 180, 53, kLargura - 180);
  rllEmissao = &rotulo(e, "rllEmissao", "", 180, 67, kLargura - 180);
  rlmEmitente = &AddText<TRLMemo>(e, "rlmEmitente", 5, 71, 170, 36);
  rlmEmitente->AutoSize = true;

  rlb01_Chave = &AddBand("rlb01_Chave", TRLBandType::btTitle, 96);
  rlb01_Chave->BeforePrint = Handler(&TfrlDANFeRLEtiqueta::rlb01_ChaveBeforePrint);
  TRLBand& c = *rlb01_Chave;
  titulo(c, "RLLabelChave", "Chave de Acesso para Consulta", 2).Alignment = TRLAlignment::taCenter;
  RLBarcode1 = &c.Add<TRLBarcode>("RLBarcode1", 25, 24, kLargura - 50, 40);
  RLBarcode1->BarcodeType = TRLBarcodeType::bcCode128C;
  RLBarcode1->AutoFit = true;
  rllChave = &rotulo(c, "rllChave", "", 5, 66, kLargura - 5);
  rllChave->Alignment = TRLAlignment::taCenter;
  rllChave->Font = FontePx(10, true);
  rllDescricao = &rotulo(c, "rllDescricao", "Protocolo de Autorização:", 5, 81, 185);
  rllProtocolo = &rotulo(c, "rllProtocolo", "", 190, 81, kLargura - 190);

  rlb04_Destinatario = &AddBand("rlb04_Destinatario", TRLBandType::btDetail, 82);
  rlb04_Destinatario->BeforePrint = Handler(&TfrlDANFeRLEtiqueta::RLb04_DestinatarioBeforePrint);
  TRLBand& d = *rlb04_Destinatario;
  titulo(d, "RLLabelDestinatario", "Destinatário", 2);
  rllMsgTipoEmissao = &rotulo(d, "rllMsgTipoEmissao", "", 5, 24, kLargura - 5);
  rllMsgTipoEmissao->Font = FontePx(11, true);
  rllMsgTipoEmissao->Height = 14;
  rllMsgTipoEmissao->Alignment = TRLAlignment::taCenter;
  rllMsgTipoEmissao->Visible = false;
  rlmDestinatario = &AddText<TRLMemo>(d, "rlmDestinatario", 5, 40, kLargura - 5, 40);

  RLBand1 = &AddBand("RLBand1", TRLBandType::btDetail, 60);
  RLBand1->AutoExpand = true;
  RLBand1->BeforePrint = Handler(&TfrlDANFeRLEtiqueta::RLBand1BeforePrint);
  titulo(*RLBand1, "RLLabelDadosAdicionais", "Dados Adicionais", 2);
  rlmDadosAdicionais = &AddText<TRLMemo>(*RLBand1, "rlmDadosAdicionais", 5, 24, kLargura - 5, 24);
  rlmDadosAdicionais->AutoSize = true;
  rotulo(*RLBand1, "RLLabelPonto", ".", 5, 48, 10);

  rlb05c_Lin_Itens = &AddBand("rlb05c_Lin_Itens", TRLBandType::btFooter, 1);
  TRLDraw& linha = rlb05c_Lin_Itens->Add<TRLDraw>("RLDrawLinha", 0, 0, kLargura, 1);
  linha.DrawKind = TRLDrawKind::dkLine;
}

// One record: number 1 goes on and number 2 ends the run, so the detail bands print for a single
// invoice.
void TfrlDANFeRLEtiqueta::RLNFeDataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

void TfrlDANFeRLEtiqueta::RLNFeBeforePrint(TRLReport&, bool&) {
  fpNumero = TextoNumeroNota(*fpNFe, fpDANFe->FormatarNumeroDocumento);
  Title = "NF-e: " + fpNumero;
  TDFeReportFortes::AjustarMargem(*this, *fpDANFe);
  if (fpDANFe->Etiqueta) RLLabel17->Caption = "DANFE Etiqueta";
}

void TfrlDANFeRLEtiqueta::RLb02_EmitenteBeforePrint(TRLBand& Sender, bool&) {
  const TNFe& n = *fpNFe;
  rliLogo->SetBounds(5, 3, fpDANFe->TamanhoLogoWidth, fpDANFe->TamanhoLogoHeight);
  TDFeReportFortes::AjustarLogo(*rliLogo, fpDANFe->ExpandeLogoMarcaConfig());
  // Without a logo the band shrinks from 150 to 80 pixels and the issuer text moves up into the
  // logo's place.
  if (!TDFeReportFortes::CarregarLogo(*rliLogo, fpDANFe->Logo())) {
    Sender.Height = 80;
    rlmEmitente->Top = rliLogo->Top;
  }
  // A logo without a size has nowhere to show.
  rliLogo->Visible = rliLogo->Width > 0 && rliLogo->Height > 0;

  const TenderEmit& ee = n.emit.enderEmit;
  rlmEmitente->Lines = {fpDANFe->ManterNomeImpresso(n.emit.xNome, n.emit.xFant),
                        EnderecoDANFeCompacto(ee.xLgr, ee.nro, ee.xCpl, ee.xBairro, ee.xMun, ee.UF),
                        "CNPJ: " + foundation::FormatarCNPJouCPF(n.emit.CNPJCPF) + " IE: " + n.emit.IE};
  PreencherDadosGerais();
}

void TfrlDANFeRLEtiqueta::PreencherDadosGerais() {
  const TNFe& n = *fpNFe;
  // The other emission forms keep the caption set by the constructor.
  if (EmContingenciaFS(n)) rllTipoEmissao->Caption = "CONTINGENCIA FS-DA";
  rllEntradaSaida->Caption = VozuDFeConversao::TipoNFeToStr(n.ide.tpNF);
  lblNumero->Caption = "Número: " + fpNumero + " - Série: " + foundation::FormatFloatBr(n.ide.serie, "000");
  rllEmissao->Caption = "Emissão: " + foundation::FormatDateTimeBr(n.ide.dEmi);
}

void TfrlDANFeRLEtiqueta::rlb01_ChaveBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = PageNumber() == 1;
  if (!PrintIt) return;
  const TNFe& n = *fpNFe;
  const std::string chave = ExtrairChaveAcesso(n.infNFe.Id);
  RLBarcode1->Caption = chave;
  rllChave->Caption = FormatarChaveAcesso(chave);
  // The label's own caption is the fallback, so the constructor's text stays when the status has
  // none.
  rllDescricao->Caption = DescricaoProtocoloDANFe(n, rllDescricao->Caption);
  // A protocol set on fpDANFe wins over the number and date in the invoice. A receipt date of zero
  // counts as absent and prints no date.
  if (!fpDANFe->Protocolo.empty())
    rllProtocolo->Caption = fpDANFe->Protocolo;
  else
    rllProtocolo->Caption =
        n.procNFe.nProt + " " + (n.procNFe.dhRecbto != 0 ? foundation::FormatDateTimeBr(n.procNFe.dhRecbto) : "");
}

void TfrlDANFeRLEtiqueta::RLb04_DestinatarioBeforePrint(TRLBand&, bool&) {
  const TNFe& n = *fpNFe;
  const TEnderDest& ed = n.dest.enderDest;
  rlmDestinatario->Lines = {n.dest.xNome, EnderecoDANFeCompacto(ed.xLgr, ed.nro, ed.xCpl, ed.xBairro, ed.xMun, ed.UF),
                            "CPF/CNPJ: " + foundation::FormatarCNPJouCPF(n.dest.CNPJCPF) + " IE: " + n.dest.IE};
  const std::string msg = MensagemTipoEmissaoDANFe(n, fpDANFe->Cancelada);
  // Set in both directions, because the constructor hides the label.
  rllMsgTipoEmissao->Visible = !msg.empty();
  rllMsgTipoEmissao->Caption = msg;
}

void TfrlDANFeRLEtiqueta::RLBand1BeforePrint(TRLBand& Sender, bool&) {
  rlmDadosAdicionais->Lines = {"Informações Adicionais:", fpNFe->infAdic.infCpl};
  // The dot is placed below the measured end of the text, however many lines it takes; fMedida
  // serves for measuring.
  if (TRLControl* ponto = Sender.FindControl("RLLabelPonto"))
    ponto->Top = rlmDadosAdicionais->Top + rlmDadosAdicionais->PrintHeight(fMedida);
}

}  // namespace vero::documents::nfe::danfe
