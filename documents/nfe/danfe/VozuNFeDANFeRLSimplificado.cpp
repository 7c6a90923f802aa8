/*
 * Lays out the simplified invoice printout on a narrow custom page and fills it from one invoice.
 * The constructor creates the bands with their fixed captions and positions and hooks up the
 * events. Before printing, ConfigurarFormulario chooses between the normal form and the label form
 * and fills the billing bands, and the band handlers then write the remaining data as their band
 * comes up. The item subreport advances fpIndiceItem, which the item handler uses to find its
 * product. The handlers read fpNFe and fpDANFe without testing them, so both must be set before
 * printing starts.
 */
#include "documents/nfe/danfe/VozuNFeDANFeRLSimplificado.h"

#include <algorithm>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLCanvas.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
namespace conv = vero::documents::vknConversao;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

// The bands' width inside the printer's usual margins.
constexpr double kLargura = 288;
// The first instalment row starts at 26, just under the column titles, which end at 24. Rows
// follow every 13 pixels. The constructor places the labels with these values and
// PreencherDuplicatas derives the band height from them, so both stay in step.
constexpr double kLinhaDuplicata = 13, kTopoDuplicatas = 26;

// Shared money format of the totals, the invoice block and the instalments. The conversion to
// double is for display; no sums are made from the result.
std::string Moeda(const rtl::Currency& AValor) { return foundation::FormatFloatBr(AValor.ToDouble()); }
// Turns the enumeration's position into the numeric emission code: the first member gives 1, the
// second 2. This holds only while the members stand in code order without gaps up to the codes
// tested below, the highest being 5.
int CodigoTpEmis(TVozuTipoEmissao ATipo) { return static_cast<int>(ATipo) + 1; }

}  // namespace

// Creates a label and also records it under its name in fRotulos, so that numbered labels without
// a member of their own can be found again through Rotulo. Names must be unique in the report: a
// second label with the same name would replace the first one in the map.
TRLLabel& TfrlDANFeRLSimplificado::Texto(TRLBand& ABand, const std::string& ANome, const std::string& ACaption,
                                         double ALeft, double ATop, double AWidth, double AHeight, double APx,
                                         bool ABold) {
  TRLLabel& l = AddText<TRLLabel>(ABand, ANome, ALeft, ATop, AWidth, AHeight);
  l.Caption = ACaption;
  l.Font = FontePx(APx, ABold);
  fRotulos[ANome] = &l;
  return l;
}

// Creates a memo that grows with its text. The bands that hold such memos set AutoExpand as well,
// so a long description or address makes the band taller instead of running out of it. Unlike
// labels, memos are not entered in fRotulos, so Rotulo can't find them.
TRLMemo& TfrlDANFeRLSimplificado::Memo(TRLBand& ABand, const std::string& ANome, double ALeft, double ATop,
                                       double AWidth, double AHeight) {
  TRLMemo& m = AddText<TRLMemo>(ABand, ANome, ALeft, ATop, AWidth, AHeight);
  m.AutoSize = true;
  return m;
}

// Returns null for a name that Texto never registered. PreencherDuplicatas uses the result without
// a test, so the names it puts together must match those given out in the constructor.
TRLLabel* TfrlDANFeRLSimplificado::Rotulo(const std::string& ANome) const {
  const auto it = fRotulos.find(ANome);
  return it == fRotulos.end() ? nullptr : it->second;
}

// Builds the form without touching the invoice, so an instance can be created before any data is
// assigned. Positions and sizes are in pixels; only the page measures are converted to
// millimetres. Captions left empty here are filled before printing, and some of the others are
// defaults that a handler replaces only in certain cases.
TfrlDANFeRLSimplificado::TfrlDANFeRLSimplificado() {
  Name = "RLNFe";
  Title = "DANFe Simplificado";
  PageSetup.PaperSize = TRLPaperSize::fpCustom;
  PageSetup.RollWidth = PxToMm(kLarguraPagina);
  PageSetup.CustomHeight = PxToMm(kAlturaPagina);
  Font = FontePx(8, false);
  BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLNFeBeforePrint);
  OnDataRecord = Handler(&TfrlDANFeRLSimplificado::RLNFeDataRecord);
  const double W = kLargura;
  // Hands the label back by reference, so a call to Texto can be wrapped in it and the address
  // still taken in the same statement.
  const auto centro = [](TRLLabel& l) -> TRLLabel& {
    l.Alignment = TRLAlignment::taCenter;
    return l;
  };

  rlb01_Chave = &AddBand("rlb01_Chave", TRLBandType::btTitle, 106);
  rlb01_Chave->BeforePrint = Handler(&TfrlDANFeRLSimplificado::rlb01_ChaveBeforePrint);
  RLLabel17 = &centro(Texto(*rlb01_Chave, "RLLabel17", "DANFE Simplificado da NF-e", 0, 2, W, 14, 11, true));
  // Narrower than the band: the quiet zones the readers need.
  RLBarcode1 = &rlb01_Chave->Add<TRLBarcode>("RLBarcode1", 14, 18, W - 28, 40);
  RLBarcode1->AutoFit = true;
  centro(Texto(*rlb01_Chave, "RLLabel2", "CHAVE DE ACESSO", 0, 60, W, 10, 7, false));
  rllChave = &centro(Texto(*rlb01_Chave, "rllChave", "", 0, 70, W, 12, 8, true));
  // This caption is a default: rlb01_ChaveBeforePrint replaces it only for the emission codes and
  // status values it knows.
  rllDescricao = &centro(Texto(*rlb01_Chave, "rllDescricao", "Protocolo de Autorização:", 0, 83, W, 10, 8, false));
  rllProtocolo = &centro(Texto(*rlb01_Chave, "rllProtocolo", "", 0, 93, W, 10, 8, true));

  rlb02_Emitente = &AddBand("rlb02_Emitente", TRLBandType::btTitle, 110);
  rlb02_Emitente->AutoExpand = true;
  rlb02_Emitente->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLb02_EmitenteBeforePrint);
  rliLogo = &rlb02_Emitente->Add<TRLImage>("rliLogo", (W - 88) / 2, 0, 88, 65);
  rliLogo->Center = rliLogo->Stretch = true;
  rlmEmitente = &Memo(*rlb02_Emitente, "rlmEmitente", 0, 68, W, 36);
  rlmEmitente->Alignment = TRLAlignment::taCenter;

  rlb03_DadosGerais = &AddBand("rlb03_DadosGerais", TRLBandType::btColumnHeader, 50);
  rlb03_DadosGerais->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLb03_DadosGeraisBeforePrint);
  // Stays as it is unless RLb03_DadosGeraisBeforePrint finds emission code 2 or 5.
  rllTipoEmissao = &centro(Texto(*rlb03_DadosGerais, "rllTipoEmissao", "EMISSÃO NORMAL", 0, 2, W, 10, 8, true));
  rlb03_DadosGerais->Add<TRLDraw>("rliEntradaSaida", 4, 13, 14, 13);
  rllEntradaSaida = &centro(Texto(*rlb03_DadosGerais, "rllEntradaSaida", "", 4, 14, 14, 11, 9, true));
  Texto(*rlb03_DadosGerais, "RLLabel7", "0 - ENTRADA / 1 - SAÍDA", 22, 15, 200, 10, 8, false);
  lblNumero = &Texto(*rlb03_DadosGerais, "lblNumero", "", 0, 28, W, 10, 8, true);
  rllEmissao = &Texto(*rlb03_DadosGerais, "rllEmissao", "", 0, 38, W, 10, 8, false);

  rlb04_Destinatario = &AddBand("rlb04_Destinatario", TRLBandType::btColumnHeader, 60);
  rlb04_Destinatario->AutoExpand = true;
  rlb04_Destinatario->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLb04_DestinatarioBeforePrint);
  Texto(*rlb04_Destinatario, "RLLabel8", "DESTINATÁRIO", 0, 2, W, 10, 8, true);
  rllMsgTipoEmissao = &centro(Texto(*rlb04_Destinatario, "rllMsgTipoEmissao", "", 0, 13, W, 10, 8, true));
  rllMsgTipoEmissao->Visible = false;
  rlmDestinatario = &Memo(*rlb04_Destinatario, "rlmDestinatario", 0, 24, W, 30);

  // The titles stand in two rows because an item prints as two bands. The left edges 0, 26 and 82
  // of the first row and 0, 32, 74, 128, 158 and 220 of the second are repeated by the item memos
  // below; move a column in both places.
  rlb05a_Cab_Itens = &AddBand("rlb05a_Cab_Itens", TRLBandType::btColumnHeader, 26);
  TRLBand& cab = *rlb05a_Cab_Itens;
  Texto(cab, "RLLabel1", "Item", 0, 2, 24, 10, 8, true);
  Texto(cab, "RLLabel3", "Codigo", 26, 2, 54, 10, 8, true);
  RLLabel4 = &Texto(cab, "RLLabel4", "Descrição do Produto", 82, 2, W - 82, 10, 8, true);
  Texto(cab, "RLLabel5", "Cfop", 0, 13, 30, 10, 8, true);
  rlCST = &Texto(cab, "rlCST", "Cst", 32, 13, 40, 10, 8, true);
  Texto(cab, "RLLabel6", "Qtd", 74, 13, 50, 10, 8, true).Alignment = TRLAlignment::taRightJustify;
  Texto(cab, "RLLabel9", "Und", 128, 13, 28, 10, 8, true);
  Texto(cab, "RLLabel10", "V.Unit. (R$)", 158, 13, 60, 10, 8, true).Alignment = TRLAlignment::taRightJustify;
  Texto(cab, "RLLabel11", "V.Item (R$)", 220, 13, W - 220, 10, 8, true).Alignment = TRLAlignment::taRightJustify;
  auto& linhaCab = cab.Add<TRLDraw>("RLDraw2", 0, 25, W, 1);
  linhaCab.DrawKind = TRLDrawKind::dkLine;

  // Both detail bands belong to the same subreport record, so one item yields the code and
  // description first and the quantities and values under them. Only the first band has a
  // BeforePrint handler, and that handler fills the memos of both.
  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = Handler(&TfrlDANFeRLSimplificado::subItensDataRecord);
  rlb05b_Desc_Itens = &subItens->AddBand("rlb05b_Desc_Itens", TRLBandType::btDetail, 12);
  rlb05b_Desc_Itens->AutoExpand = true;
  rlb05b_Desc_Itens->BeforePrint = Handler(&TfrlDANFeRLSimplificado::rlb05b_Desc_ItensBeforePrint);
  rlmProdutoItem = &Memo(*rlb05b_Desc_Itens, "rlmProdutoItem", 0, 1, 24, 10);
  rlmProdutoCodigo = &Memo(*rlb05b_Desc_Itens, "rlmProdutoCodigo", 26, 1, 54, 10);
  rlmProdutoDescricao = &Memo(*rlb05b_Desc_Itens, "rlmProdutoDescricao", 82, 1, W - 82, 10);
  rlb05b_Desc_Itens_Cont = &subItens->AddBand("rlb05b_Desc_Itens_Cont", TRLBandType::btDetail, 13);
  rlb05b_Desc_Itens_Cont->AutoExpand = true;
  TRLBand& cont = *rlb05b_Desc_Itens_Cont;
  rlmProdutoCFOP = &Memo(cont, "rlmProdutoCFOP", 0, 1, 30, 10);
  rlmProdutoCST = &Memo(cont, "rlmProdutoCST", 32, 1, 40, 10);
  rlmProdutoQTDE = &Memo(cont, "rlmProdutoQTDE", 74, 1, 50, 10);
  rlmProdutoUnidade = &Memo(cont, "rlmProdutoUnidade", 128, 1, 28, 10);
  rlmProdutoValor = &Memo(cont, "rlmProdutoValor", 158, 1, 60, 10);
  rlmProdutoTotal = &Memo(cont, "rlmProdutoTotal", 220, 1, W - 220, 10);
  for (TRLMemo* m : {rlmProdutoQTDE, rlmProdutoValor, rlmProdutoTotal}) m->Alignment = TRLAlignment::taRightJustify;
  auto& linhaItem = cont.Add<TRLDraw>("RLDraw3", 0, 12, W, 1);
  linhaItem.DrawKind = TRLDrawKind::dkLine;
  linhaItem.Pen.Color = 0xC0C0C0;

  rlb06a_Totais = &AddBand("rlb06a_Totais", TRLBandType::btSummary, 40);
  rlb06a_Totais->AutoExpand = true;
  rlb06a_Totais->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLb06a_TotaisBeforePrint);
  // Descriptions and values are two separate memos side by side, matched only by line position.
  // They therefore need the same top, the same font size and lines that don't wrap.
  rlmPagDesc = &Memo(*rlb06a_Totais, "rlmPagDesc", 0, 3, 150, 33);
  rlmPagValor = &Memo(*rlb06a_Totais, "rlmPagValor", 150, 3, W - 150, 33);
  rlmPagDesc->Font.Bold = true;
  rlmPagValor->Alignment = TRLAlignment::taRightJustify;

  // Holds one row of titles and one row of data, filled by PreencherFatura before printing, which
  // is why the band has no handler of its own.
  rlbFaturaReal = &AddBand("rlbFaturaReal", TRLBandType::btSummary, 40);
  TRLBand& fr = *rlbFaturaReal;
  Texto(fr, "RLLabel12", "FATURA", 0, 2, W, 10, 8, true);
  RLLabelPag = &Texto(fr, "RLLabelPag", "PAGAMENTO", 0, 14, 80, 10, 7, true);
  RLLabelNUmero = &Texto(fr, "RLLabelNUmero", "NÚMERO", 82, 14, 56, 10, 7, true);
  RLLabelValor = &Texto(fr, "RLLabelValor", "Valor", 140, 14, 48, 10, 7, true);
  RLLabelDesconto = &Texto(fr, "RLLabelDesconto", "Desconto", 190, 14, 46, 10, 7, true);
  RLLabelLIQ = &Texto(fr, "RLLabelLIQ", "Valor Liquido", 238, 14, W - 238, 10, 7, true);
  RlbDadoPagamento = &Texto(fr, "RlbDadoPagamento", "", 0, 26, 80, 10, 7, false);
  RlbDadoNumero = &Texto(fr, "RlbDadoNumero", "", 82, 26, 56, 10, 7, false);
  RlbDadoValorOriginal = &Texto(fr, "RlbDadoValorOriginal", "", 140, 26, 48, 10, 7, false);
  RlbDadoValorDesconto = &Texto(fr, "RlbDadoValorDesconto", "", 190, 26, 46, 10, 7, false);
  RlbDadoValorLiquido = &Texto(fr, "RlbDadoValorLiquido", "", 238, 26, W - 238, 10, 7, false);
  for (TRLLabel* l : {RLLabelValor, RLLabelDesconto, RLLabelLIQ, RlbDadoValorOriginal, RlbDadoValorDesconto,
                      RlbDadoValorLiquido})
    l->Alignment = TRLAlignment::taRightJustify;

  rlbFatura = &AddBand("rlbFatura", TRLBandType::btSummary, 230);
  TRLBand& fa = *rlbFatura;
  Texto(fa, "RLLabel13", "DUPLICATAS", 0, 2, W, 10, 8, true);
  Texto(fa, "RLLabel14", "Nº DUPLICATA", 0, 14, 100, 10, 7, true);
  Texto(fa, "RLLabel15", "VENC.", 102, 14, 80, 10, 7, true);
  Texto(fa, "RLLabel16", "VALOR", 184, 14, W - 184, 10, 7, true).Alignment = TRLAlignment::taRightJustify;
  // Fifteen rows of three labels, named with a suffix from 1 to 15 for lookup through Rotulo. Row
  // 1 sits at 26 and row 15 at 26 + 14 * 13 = 208, ending at 220, inside the band's initial 230.
  for (int n = 1; n <= 15; ++n) {
    const double y = kTopoDuplicatas + (n - 1) * kLinhaDuplicata;
    Texto(fa, "rllFatNum" + std::to_string(n), "", 0, y, 100, 12, 8, false);
    Texto(fa, "rllFatData" + std::to_string(n), "", 102, y, 80, 12, 8, false);
    Texto(fa, "rllFatValor" + std::to_string(n), "", 184, y, W - 184, 12, 8, false).Alignment =
        TRLAlignment::taRightJustify;
  }

  rlb06b_Tributos = &AddBand("rlb06b_Tributos", TRLBandType::btSummary, 14);
  rlb06b_Tributos->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLb06b_TributosBeforePrint);
  rllTributos = &Texto(*rlb06b_Tributos, "rllTributos", "", 0, 2, W, 10, 7, false);

  rlb06a_Totais_Etiqueta = &AddBand("rlb06a_Totais_Etiqueta", TRLBandType::btSummary, 16);
  rlb06a_Totais_Etiqueta->BeforePrint = Handler(&TfrlDANFeRLSimplificado::rlb06a_Totais_EtiquetaBeforePrint);
  Texto(*rlb06a_Totais_Etiqueta, "RLLabel18", "VALOR TOTAL DA NOTA FISCAL:", 0, 2, 180, 12, 9, true);
  rllValorTotalNotaFiscal = &Texto(*rlb06a_Totais_Etiqueta, "rllValorTotalNotaFiscal", "", 180, 2, W - 180, 12, 9, true);
  rllValorTotalNotaFiscal->Alignment = TRLAlignment::taRightJustify;

  RLBand1 = &AddBand("RLBand1", TRLBandType::btSummary, 40);
  RLBand1->AutoExpand = true;
  RLBand1->BeforePrint = Handler(&TfrlDANFeRLSimplificado::RLBand1BeforePrint);
  // Created without the Memo helper, so AutoSize isn't switched on here: RLBand1BeforePrint
  // decides it by the kind of form.
  rlmDadosAdicionais = &AddText<TRLMemo>(*RLBand1, "rlmDadosAdicionais", 0, 4, W, 36);

  rlb05c_Lin_Itens = &AddBand("rlb05c_Lin_Itens", TRLBandType::btFooter, 1);
  auto& rodape = rlb05c_Lin_Itens->Add<TRLDraw>("RLDraw4", 0, 0, W, 1);
  rodape.DrawKind = TRLDrawKind::dkLine;
}

std::string TfrlDANFeRLSimplificado::TextoNumero() const {
  return TextoNumeroNota(*fpNFe, fpDANFe->FormatarNumeroDocumento);
}

// Joins the address into one line, leaving out a number of "0" and an empty complement or
// district. "Rua A", "10", "", "Centro", "Campinas", "SP" gives "Rua A, 10, Centro, Campinas/ SP".
// Issuer and recipient both use it.
std::string TfrlDANFeRLSimplificado::Endereco(const std::string& AxLgr, const std::string& Anro,
                                             const std::string& AxCpl, const std::string& AxBairro,
                                             const std::string& AxMun, const std::string& AUF) {
  std::string s = AxLgr;
  if (Anro != "0") s += ", " + Anro;
  if (!AxCpl.empty()) s += ", " + AxCpl;
  if (!AxBairro.empty()) s += ", " + AxBairro;
  return s + ", " + AxMun + "/ " + AUF;
}

// ---------------------------------------------------------------------------
// Report

void TfrlDANFeRLSimplificado::RLNFeBeforePrint(TRLReport&, bool&) {
  // The title can't be set in the constructor, as the invoice number isn't known there.
  // ConfigurarFormulario runs here too because band visibility and column widths have to be
  // settled before the first band prints.
  Title = "NF-e: " + TextoNumero();
  TDFeReportFortes::AjustarMargem(*this, *fpDANFe);
  ConfigurarFormulario();
}

// Record numbers start at 1, so the report body runs exactly once: one report prints one invoice,
// and only the subreport repeats.
void TfrlDANFeRLSimplificado::RLNFeDataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

// Moves the shared item index along with the subreport. With three items, records 1 to 3 give
// indexes 0 to 2; record 4 sets index 3 and ends the loop. After the last item the index therefore
// points past the list and must not be used to read det.
void TfrlDANFeRLSimplificado::subItensDataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  fpIndiceItem = RecNo - 1;
  Eof = RecNo > fpNFe->det.Count();
}

void TfrlDANFeRLSimplificado::ConfigurarFormulario() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  // The item header prints before the first item sets its caption: it
  // takes the issuer's regime here already.
  const bool simples = fpNFe->emit.CRT == TvknCRT::crtSimplesNacional || fpNFe->emit.CRT == TvknCRT::crtMEI;
  rlCST->Caption = simples ? "Csosn/Cst" : "Cst";
  // The code column has a configurable width and the description takes what is left. A width of 54
  // puts the description at 26 + 54 + 2 = 82 with 288 - 82 = 206 pixels. A wider code column
  // narrows the description by the same amount, and its title follows so that header and rows stay
  // aligned.
  rlmProdutoCodigo->Width = d.LarguraCodProd;
  rlmProdutoDescricao->Left = rlmProdutoCodigo->Left + rlmProdutoCodigo->Width + 2;
  rlmProdutoDescricao->Width = kLargura - rlmProdutoDescricao->Left;
  RLLabel4->Left = rlmProdutoDescricao->Left;
  RLLabel4->Width = rlmProdutoDescricao->Width;
  const bool etiqueta = d.Etiqueta;
  // The label form keeps the key, issuer, general data, recipient and additional information, and
  // shows a single total line in place of the totals block. Items, billing and taxes are left out.
  // The two totals bands are switched as opposites, so exactly one of them prints.
  if (etiqueta) RLLabel17->Caption = "DANFE Simplificado - Etiqueta";
  rlb06a_Totais->Visible = !etiqueta;
  rlb06a_Totais_Etiqueta->Visible = etiqueta;
  rlb05a_Cab_Itens->Visible = subItens->Visible = rlb05c_Lin_Itens->Visible = !etiqueta;
  PreencherFatura();
  PreencherDuplicatas();
  rlb06b_Tributos->Visible = !etiqueta;
}

// Fills the invoice block and decides whether it shows. In either layout version it needs the
// setting turned on, the normal form and a non-empty invoice number. The version changes just the
// first column: from 4.00 on it reads "Fatura", below that it names the payment mode taken from
// indPag.
void TfrlDANFeRLSimplificado::PreencherFatura() {
  const TNFe& n = *fpNFe;
  TVozuNFeDANFeRL& d = *fpDANFe;
  const bool temFat = !n.cobr.fat.nFat.empty();
  rlbFaturaReal->Visible = d.ExibeCampoFatura && !d.Etiqueta;
  if (n.infNFe.versao >= 4.00) {
    RlbDadoPagamento->Caption = "Fatura";
    rlbFaturaReal->Visible = rlbFaturaReal->Visible && temFat;
  } else {
    switch (n.ide.indPag) {
      case TvknIndicadorPagamento::ipVista: RlbDadoPagamento->Caption = "PAGAMENTO A VISTA"; break;
      case TvknIndicadorPagamento::ipPrazo: RlbDadoPagamento->Caption = "PAGAMENTO A PRAZO"; break;
      default: RlbDadoPagamento->Caption = "OUTROS"; break;
    }
    rlbFaturaReal->Visible = rlbFaturaReal->Visible && temFat;
  }
  if (temFat) {
    RlbDadoNumero->Caption = n.cobr.fat.nFat;
    RlbDadoValorOriginal->Caption = Moeda(n.cobr.fat.vOrig);
    RlbDadoValorDesconto->Caption = Moeda(n.cobr.fat.vDesc);
    RlbDadoValorLiquido->Caption = Moeda(n.cobr.fat.vLiq);
  } else {
    for (TRLLabel* l : {RLLabelNUmero, RLLabelValor, RLLabelDesconto, RLLabelLIQ, RlbDadoNumero, RlbDadoValorOriginal,
                        RlbDadoValorDesconto, RlbDadoValorLiquido})
      l->Caption = "";
  }
}

// Fills the instalment grid from the first 15 entries and fits the band to them. The band shows
// only if there are instalments, the setting asks for them and the form isn't a label. With no
// instalments the method ends right after hiding the band.
void TfrlDANFeRLSimplificado::PreencherDuplicatas() {
  const TDupCollection& dup = fpNFe->cobr.dup;
  TVozuNFeDANFeRL& d = *fpDANFe;
  rlbFatura->Visible = dup.Count() > 0 && !d.Etiqueta && d.ExibeCampoDuplicata;
  if (dup.Count() == 0) return;
  // Clears all rows first, so that captions from an earlier run don't remain under a shorter list.
  for (int i = 1; i <= 15; ++i)
    for (const char* p : {"rllFatNum", "rllFatData", "rllFatValor"}) Rotulo(p + std::to_string(i))->Caption = "";
  Rotulo("rllFatNum1")->AutoSize = true;
  // The grid has 15 rows; a higher count would make Rotulo return null for row 16. Entries are
  // read from index 0 while label names count from 1.
  const int n = std::min(dup.Count(), 15);
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i + 1);
    Rotulo("rllFatNum" + k)->Caption = dup[i]->nDup;
    Rotulo("rllFatData" + k)->Caption = foundation::FormatDateBr(dup[i]->dVenc);
    Rotulo("rllFatValor" + k)->Caption = Moeda(dup[i]->vDup);
  }
  // 28 pixels a filled row, but never shorter than its rows: with one or
  // two instalments that height would cut through the grid.
  rlbFatura->Height = std::max(28.0 * n, kTopoDuplicatas + n * kLinhaDuplicata + 2);
}

// ---------------------------------------------------------------------------
// Bands

void TfrlDANFeRLSimplificado::rlb01_ChaveBeforePrint(TRLBand&, bool& PrintIt) {
  // The key block prints on page 1 alone; on later pages the handler leaves before doing any work.
  PrintIt = PageNumber() == 1;
  if (!PrintIt) return;
  const TNFe& n = *fpNFe;
  // Bars and printed digits are both derived from infNFe.Id, so they can't show different keys.
  RLBarcode1->Caption = ExtrairChaveAcesso(n.infNFe.Id);
  rllChave->Caption = FormatarChaveAcesso(n.infNFe.Id);
  const int tpEmis = CodigoTpEmis(n.ide.tpEmis);
  const int cStat = n.procNFe.cStat;
  // The protocol title depends on the status: 100 is an authorization, 101, 151 and 155 a
  // cancellation, 110 a denial. With another status or emission code the current caption stays.
  if (tpEmis == 1 || tpEmis == 3) {
    if (cStat == 100)
      rllDescricao->Caption = "Protocolo de Autorização";
    else if (cStat == 101 || cStat == 151 || cStat == 155)
      rllDescricao->Caption = "Protocolo de Homologação de Cancelamento";
    else if (cStat == 110)
      rllDescricao->Caption = "Protocolo de Denegação de Uso";
  }
  // A protocol text supplied through the settings replaces the invoice's own. Otherwise the
  // protocol number is followed by the time of receipt, which is left out when it is zero, so that
  // an unset date isn't printed.
  if (!fpDANFe->Protocolo.empty()) {
    rllProtocolo->Caption = fpDANFe->Protocolo;
  } else {
    rllProtocolo->Caption = n.procNFe.nProt + " ";
    if (n.procNFe.dhRecbto != 0) rllProtocolo->Caption += foundation::FormatDateTimeBr(n.procNFe.dhRecbto);
  }
}

void TfrlDANFeRLSimplificado::RLb02_EmitenteBeforePrint(TRLBand&, bool&) {
  TVozuNFeDANFeRL& d = *fpDANFe;
  const TEmit& e = fpNFe->emit;
  if (d.ExpandeLogoMarca()) {
    rliLogo->Top = 13;
    rliLogo->Left = 2;
    rliLogo->Height = 108;
    rliLogo->Width = 284;
    TDFeReportFortes::AjustarLogo(*rliLogo, d.ExpandeLogoMarcaConfig());
    rlmEmitente->Visible = false;
    rlb02_Emitente->Height = 188;
    rlmEmitente->Top = rliLogo->Bottom() + 3;
  }
  // Without a loaded logo the issuer's text moves up to where the picture would begin, and the
  // band starts from 80 pixels, so no empty space remains. AutoExpand still lets it grow for a
  // long address.
  if (!TDFeReportFortes::CarregarLogo(*rliLogo, d.Logo())) {
    rlb02_Emitente->Height = 80;
    rlmEmitente->Top = rliLogo->Top;
  }
  rlmEmitente->Visible = true;
  const TenderEmit& en = e.enderEmit;
  rlmEmitente->Lines = {d.ManterNomeImpresso(e.xNome, e.xFant),
                        Endereco(en.xLgr, en.nro, en.xCpl, en.xBairro, en.xMun, en.UF),
                        "CNPJ: " + foundation::FormatarCNPJouCPF(e.CNPJCPF) + " IE: " + e.IE};
}

void TfrlDANFeRLSimplificado::RLb03_DadosGeraisBeforePrint(TRLBand&, bool&) {
  const TNFe& n = *fpNFe;
  const int tpEmis = CodigoTpEmis(n.ide.tpEmis);
  if (tpEmis == 2 || tpEmis == 5) rllTipoEmissao->Caption = "CONTINGENCIA FS-DA";
  rllEntradaSaida->Caption = conv::TpNFToStr(n.ide.tpNF);
  // The series is padded to three digits, so 1 prints as 001.
  lblNumero->Caption = "Número: " + TextoNumero() + " - Série: " + foundation::FormatFloatBr(n.ide.serie, "000");
  rllEmissao->Caption = "Emissão: " + foundation::FormatDateTimeBr(n.ide.dEmi);
}

// Writes the recipient and one status line above it. As a column header the band can print on
// several pages, so the message is hidden and worked out afresh each time.
void TfrlDANFeRLSimplificado::RLb04_DestinatarioBeforePrint(TRLBand&, bool&) {
  const TNFe& n = *fpNFe;
  const TDest& t = n.dest;
  const TEnderDest& en = t.enderDest;
  rlmDestinatario->Lines = {t.xNome, Endereco(en.xLgr, en.nro, en.xCpl, en.xBairro, en.xMun, en.UF),
                            "CPF/CNPJ: " + foundation::FormatarCNPJouCPF(t.CNPJCPF) + " IE: " + t.IE};
  rlmDestinatario->AutoSize = true;
  // Each later rule overrides the text of the one before.
  rllMsgTipoEmissao->Visible = false;
  const auto mensagem = [&](const std::string& ATexto) {
    rllMsgTipoEmissao->Caption = ATexto;
    rllMsgTipoEmissao->Visible = true;
  };
  // The order of these tests sets the priority: test environment first, then the status, then
  // contingency, which wins over both. A cancelled invoice from the test environment shows the
  // cancellation; with emission code 2 or 5 it shows the contingency text.
  if (n.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) mensagem("HOMOLOGAÇÂO - SEM VALOR FISCAL");
  const int cStat = n.procNFe.cStat;
  // A status of zero skips this whole group, including the Cancelada flag. Status 100 sets no
  // text, so a test environment message stays visible. A status not listed here shows the reason
  // that came with it.
  if (cStat > 0) {
    if (fpDANFe->Cancelada || cStat == 101 || cStat == 151 || cStat == 155)
      mensagem("NF-e CANCELADA");
    else if (cStat == 110)
      mensagem("NF-e DENEGADA");
    else if (cStat != 100)
      mensagem(n.procNFe.xMotivo);
  }
  const int tpEmis = CodigoTpEmis(n.ide.tpEmis);
  if (tpEmis == 2 || tpEmis == 5) mensagem("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos");
}

// Fills both bands of the current item from the event of the first one, so that band has to stay
// ahead of the continuation band. It relies on subItensDataRecord having set fpIndiceItem for this
// record.
void TfrlDANFeRLSimplificado::rlb05b_Desc_ItensBeforePrint(TRLBand&, bool&) {
  TVozuNFeDANFeRL& d = *fpDANFe;
  const TDetCollectionItem& item = *fpNFe->det[fpIndiceItem];
  const TProd& p = item.prod;
  rlmProdutoItem->SetText(foundation::FormatFloatBr(fpIndiceItem + 1, "000"));
  rlmProdutoCodigo->SetText(d.ManterCodigo(p.cEAN, p.cProd));
  const std::string infAd = d.ManterInfAdProduto(*fpNFe, fpIndiceItem);
  // Additional product information goes into the same memo after a blank line, so it grows the
  // description's band; without it the description stands alone.
  rlmProdutoDescricao->SetText(infAd.empty() ? p.xProd : p.xProd + "\r\n\r\n InfAd: " + infAd);
  rlmProdutoQTDE->SetText(d.FormatarQuantidade(p.qCom.ToDouble(), true));
  rlmProdutoCFOP->SetText(p.CFOP);
  const TICMS& icms = item.imposto.ICMS;
  // The issuer's tax regime decides which code is valid: CST for the normal regime and for Simples
  // above its revenue limit, CSOSN for Simples and MEI. The goods' origin goes in front, so origin
  // 0 with CST 00 prints 000 and with CSOSN 102 prints 0102. The column title is set to match.
  switch (fpNFe->emit.CRT) {
    case TvknCRT::crtSimplesExcessoReceita:
    case TvknCRT::crtRegimeNormal:
      rlmProdutoCST->SetText(conv::OrigToStr(icms.orig) + VozuDFeConversao::CSTICMSToStr(icms.CST));
      rlCST->Caption = "Cst";
      break;
    case TvknCRT::crtSimplesNacional:
    case TvknCRT::crtMEI:
      rlmProdutoCST->SetText(conv::OrigToStr(icms.orig) + VozuDFeConversao::CSOSNIcmsToStr(icms.CSOSN));
      rlCST->Caption = "Csosn/Cst";
      break;
  }
  rlmProdutoValor->SetText(d.FormatarValorUnitario(p.vUnCom));
  rlmProdutoUnidade->SetText(p.uCom);
  rlmProdutoTotal->SetText(Moeda(p.vProd));
}

void TfrlDANFeRLSimplificado::RLb06a_TotaisBeforePrint(TRLBand&, bool&) {
  const TICMSTot& t = fpNFe->total.ICMSTot;
  // Both lists must keep the same length and order, as the line number alone links a value to its
  // description. The first value counts item lines, not the units sold.
  rlmPagDesc->Lines = {"Qtde Total de Itens", "Desconto", "Valor Total"};
  rlmPagValor->Lines = {std::to_string(fpNFe->det.Count()), Moeda(t.vDesc), Moeda(t.vNF)};
}

void TfrlDANFeRLSimplificado::rlb06a_Totais_EtiquetaBeforePrint(TRLBand&, bool&) {
  rllValorTotalNotaFiscal->Caption = Moeda(fpNFe->total.ICMSTot.vNF);
}

void TfrlDANFeRLSimplificado::RLb06b_TributosBeforePrint(TRLBand&, bool&) {
  const TICMSTot& t = fpNFe->total.ICMSTot;
  const double vNF = t.vNF.ToDouble();
  // Share of the approximate taxes in the invoice total: 25 on a total of 200 gives 12.5. A total
  // of zero yields 0 instead of a division by zero.
  const double percentual = vNF > 0 ? t.vTotTrib.ToDouble() / vNF * 100 : 0;
  rllTributos->Caption = "Valor aprox. dos tributos: " + Moeda(t.vTotTrib) + "(" +
                         foundation::FormatFloatBr(percentual) + "%)(Fonte: IBPT)";
}

void TfrlDANFeRLSimplificado::RLBand1BeforePrint(TRLBand&, bool&) {
  // Across the band, growing with its text; the label keeps its size.
  rlmDadosAdicionais->Left = 0;
  if (!fpDANFe->Etiqueta) {
    rlmDadosAdicionais->AutoSize = true;
    rlmDadosAdicionais->Width = kLargura;
  } else {
    rlmDadosAdicionais->AutoSize = false;
  }
  // Assigning the heading discards the earlier lines, so printing the band again doesn't append
  // the text twice. If the text is empty or only blanks, the heading stands alone.
  rlmDadosAdicionais->Lines = {"Informações Adicionais:"};
  const std::string infCpl = rtl::Trim(fpNFe->infAdic.infCpl);
  if (!infCpl.empty()) {
    // The configured line break mark becomes a real line break, and a temporary memo splits the
    // text into lines that can be added after the heading. Calling SetText on the printed memo
    // itself would replace the heading.
    TRLMemo texto("");
    texto.SetText(rtl::StringReplace(infCpl, fpDANFe->QuebraDeLinha(), "\r\n", rtl::rfReplaceAll));
    rlmDadosAdicionais->Lines.insert(rlmDadosAdicionais->Lines.end(), texto.Lines.begin(), texto.Lines.end());
  }
}

}  // namespace vero::documents::nfe::danfe
