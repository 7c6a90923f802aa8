/*
 * Lays out and prints the DANFC-e as an A4 portrait page: receipt stub, issuer, items, totals,
 * payments and a closing block with taxes, messages, consumer and QR code. The constructor builds
 * the bands in print order through the Criar methods and binds handlers to them. While printing,
 * the report calls those handlers, which read the note through NFe() and the settings through
 * fpDANFCe. The OnDataRecord handlers set fpNumItem and fpNumPagamento, the zero-based positions
 * that the cell handlers then use. Bands that stretch with their text have their memo filled first
 * and are then measured by FecharBordas, which resizes the lines kept in fBordas.
 */
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFrA4.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesA4.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFr.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
using vero::foundation::FormatFloatBr;
using vero::rtl::Trim;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

// Width of the layout in the same units as the controls' Left and Width. The horizontal borders,
// the centred labels and the QR code position all derive from it, while the item columns and the
// totals stop at 714, four short of the right border.
constexpr double W = 718;
// Template with a %s mark for the issuer's name. It is filled by plain text replacement in
// rllRecebemosDeBeforePrint, not by a printf-style call, so the mark must stay exactly "%s".
const char* const kRecebemosDe =
    "RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO";
const char* const kMoeda = "R$ ,0.00";
// The part after the semicolon formats negative amounts, putting the minus between the currency
// sign and the digits. The totals rows use this form; item, payment and tax amounts use kMoeda.
const char* const kMoedaComSinal = "R$ ,0.00;R$ -,0.00";
// The trailing blank is needed, because RLLabel50BeforePrint appends the amount directly to this
// text.
const char* const kLei12741 = "Informação dos Tributos Totais (Lei Federal 12.741/2012 ) ";

// Converts for comparing and formatting. Where several amounts form one figure, as in
// RLLabel19BeforePrint or RLLabel50BeforePrint, they are added as Currency first and only the sum
// is converted, which keeps floating-point error out of the addition.
double D(const Currency& v) { return v.ToDouble(); }

bool Homologacao(const TNFe& n) { return n.ide.tpAmb == TVozuTipoAmbiente::taHomologacao; }
// Every emission type other than teNormal counts as contingency, so a new enum value would be
// treated as contingency here without further change.
bool Contingencia(const TNFe& n) { return n.ide.tpEmis != TVozuTipoEmissao::teNormal; }

// The columns of the item table: left edge and width.
struct TColuna {
  double Left, Width;
};
// Heading and cell of a column share one entry, so they stay aligned when it changes. Each column
// must end before the next begins: the description runs from 78 to 308 and the quantity starts at
// 310; the total ends at 640 + 74 = 714, inside the border at 718.
constexpr TColuna kCodigo{4, 70}, kDescricao{78, 230}, kQuantidade{310, 76}, kUnitario{388, 84},
    kDesconto{474, 72}, kAcrescimo{556, 80}, kTotal{640, 74};

}  // namespace

// Keeps a reference to the printer, which must therefore outlive the form. The order of the Criar
// calls is the order in which the bands are declared, and so the order of the sections on paper.
TfrmVozuDANFCeFortesFrA4::TfrmVozuDANFCeFortesFrA4(TVozuNFeDANFCeFortesA4& AOwner) : fpDANFCe(AOwner) {
  Name = "rlReportA4";
  PageSetup.PaperSize = TRLPaperSize::fpA4;
  PageSetup.Orientation = TRLOrientation::poPortrait;
  Font = FontePx(13, false);
  OnDataRecord = Handler(&TfrmVozuDANFCeFortesFrA4::rlReportA4DataRecord);
  RLPDFFilter1.DocumentInfo.Creator = "Doruduv Azuz";
  CriarCanhoto();
  CriarEmitente();
  CriarItens();
  CriarTotais();
  CriarPagamentos();
  CriarRodape();
  // FormCreate.
  TDFeReportFortes::AjustarMargem(*this, fpDANFCe);
  // Saves the caption while it still holds the %s mark. The handler starts from this copy each
  // time, so the issuer's name is put into an untouched template. It has to follow CriarCanhoto,
  // which creates the label.
  fpRecebemosDe = rllRecebemosDe->Caption;
}

// Dereferences the printer's note pointer without a check, so the note must be set before printing
// starts. The constructor itself does not call this; the handlers do.
const TNFe& TfrmVozuDANFCeFortesFrA4::NFe() const { return *fpDANFCe.fpNFe; }

// With FormatarNumeroDocumento on, the number is padded to nine digits: 123 becomes "000000123",
// otherwise it prints as "123". The stub and the fiscal message both call this, so they show the
// same form.
std::string TfrmVozuDANFCeFortesFrA4::Numero() const {
  const TNFe& n = NFe();
  return fpDANFCe.FormatarNumeroDocumento ? foundation::IntToStrZero(n.ide.nNF, 9) : std::to_string(n.ide.nNF);
}

// Turns the printer's line-break marker into the carriage return used as a line break in the
// memos. With ";" as the marker, "A;B" becomes "A" and "B" on two lines.
std::string TfrmVozuDANFCeFortesFrA4::Linha(const std::string& ATexto) const {
  const std::string marcador = fpDANFCe.QuebraDeLinha();
  // An empty marker means that no replacement is configured, so the text goes back unchanged and
  // StringReplace is never given an empty search string.
  if (marcador.empty()) return ATexto;
  return rtl::StringReplace(ATexto, marcador, "\r", rtl::rfReplaceAll);
}

// Creates one text control and returns it, so that the caller can attach a BeforeText handler or
// change its font. The height follows from the font size: a 13 pixel font gives a label 16 high,
// which is why stacked rows are placed 16 or more apart.
TRLLabel& TfrmVozuDANFCeFortesFrA4::Rotulo(TRLBand& ABand, const std::string& ANome, const std::string& ACaption,
                                           double ALeft, double ATop, double AWidth, double APx, bool ABold,
                                           TRLAlignment AAlign) {
  TRLLabel& l = AddText<TRLLabel>(ABand, ANome, ALeft, ATop, AWidth, APx + 3);
  l.Caption = ACaption;
  l.Font = FontePx(APx, ABold);
  l.Alignment = AAlign;
  return l;
}

// A totals row: the caption right-aligned before the value at the right edge.
TRLLabel& TfrmVozuDANFCeFortesFrA4::Valor(TRLBand& ABand, const std::string& ATitulo, const std::string& ANome,
                                          double ATop, bool ABold) {
  // The caption ends at 300 + 296 = 596 and the value starts at 600, leaving a gap of four. The
  // caption's control gets the suffix "Titulo", so the value keeps the plain name; only the value
  // is returned, as it is the one that needs a handler.
  Rotulo(ABand, ANome + "Titulo", ATitulo, 300, ATop, 296, 13, ABold, TRLAlignment::taRightJustify);
  return Rotulo(ABand, ANome, "", 600, ATop, 114, 13, ABold, TRLAlignment::taRightJustify);
}

// Draws the chosen edges of a band as separate line controls. Neighbouring bands share an edge: a
// band without its own top line relies on the base line of the band above, so dropping one flag
// can open two boxes.
void TfrmVozuDANFCeFortesFrA4::Bordas(TRLBand& ABand, bool AEsquerda, bool ATopo, bool ADireita, bool ABase) {
  // A line is a control with zero width or zero height. Its name begins with the band's name, for
  // example "RLBand4BordaB", which keeps the names apart between bands.
  auto linha = [&](const std::string& ANome, double ALeft, double ATop, double AWidth, double AHeight,
                   TRLDrawDirection ADir) {
    TRLDraw& d = ABand.Add<TRLDraw>(ABand.Name + ANome, ALeft, ATop, AWidth, AHeight);
    d.DrawKind = TRLDrawKind::dkLine;
    d.Direction = ADir;
    return &d;
  };
  TBordas b;
  if (AEsquerda) b.Esquerda = linha("BordaE", 0, 0, 0, ABand.Height, TRLDrawDirection::ddVertical);
  if (ATopo) b.Topo = linha("BordaT", 0, 0, W, 0, TRLDrawDirection::ddHorizontal);
  if (ADireita) b.Direita = linha("BordaD", W, 0, 0, ABand.Height, TRLDrawDirection::ddVertical);
  if (ABase) b.Base = linha("BordaB", 0, ABand.Height, W, 0, TRLDrawDirection::ddHorizontal);
  // Remembers the lines by the band's address for FecharBordas and for the last-row rule in
  // RLBand4BeforePrint. Edges not asked for stay null. A second call for the same band would
  // replace this entry, and the earlier lines would no longer follow the band's height.
  fBordas[&ABand] = b;
}

// Fits the band to its visible contents and stretches its borders to match. Call it after the
// texts that can grow have been set, since the heights are measured here from what the controls
// hold at this moment.
void TfrmVozuDANFCeFortesFrA4::FecharBordas(TRLBand& ABand) {
  TBordas& b = fBordas[&ABand];
  double h = 0;
  for (const auto& c : ABand.Controls()) {
    // The borders and the zebra ground are as high as the band was before. If they were measured
    // too, a band that once grew for a long description could not shrink again for the next short
    // one.
    if (!c->Visible || c.get() == b.Esquerda || c.get() == b.Topo || c.get() == b.Direita || c.get() == b.Base ||
        c.get() == fZebra)
      continue;
    h = std::max(h, c->Top + c->PrintHeight(fMedida));
  }
  // Two units are left under the lowest control. If the deepest text ends at 44, the band becomes
  // 46 high, the side lines take height 46 and the base line moves to 46.
  ABand.Height = h + 2;
  // The side lines start at the top of the band, so only their height changes. The top line sits
  // at 0 and needs no update. A band made without some edges has null here.
  for (TRLDraw* v : {b.Esquerda, b.Direita})
    if (v != nullptr) v->Height = ABand.Height;
  if (b.Base != nullptr) b.Base->Top = ABand.Height;
}

// ---- receipt stub ----

void TfrmVozuDANFCeFortesFrA4::CriarCanhoto() {
  // The stub is a grid 57 high, split at x = 602: the receipt text and signature fields on the
  // left, the note's number and series on the right. The texts on the left end at 3 + 596 = 599,
  // just before the dividing line.
  rlbReciboHeader = &AddBand("rlbReciboHeader", TRLBandType::btHeader, 57);
  rlbReciboHeader->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::rlbReciboHeaderBeforePrint);
  TRLBand& b = *rlbReciboHeader;
  Bordas(b, true, true, true, true);
  rllRecebemosDe = &Rotulo(b, "rllRecebemosDe", kRecebemosDe, 3, 2, 596, 7, false);
  rllRecebemosDe->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::rllRecebemosDeBeforePrint);
  rllResumo = &Rotulo(b, "rllResumo", "", 3, 13, 596, 8, false);
  rllResumo->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::rllResumoBeforePrint);
  // Splits the left part at y = 25, with the texts above and the fields to be filled in by hand
  // below. The next line, at x = 120, parts the date from the signature and runs from 25 down to
  // 25 + 32 = 57, the bottom of the band.
  TRLDraw& h = b.Add<TRLDraw>("rliCanhoto1", 0, 25, 602, 0);
  h.DrawKind = TRLDrawKind::dkLine;
  Rotulo(b, "rllDataRecebimento", "DATA DE RECEBIMENTO", 3, 28, 115, 7, false);
  TRLDraw& v1 = b.Add<TRLDraw>("rliCanhoto2", 120, 25, 0, 32);
  v1.DrawKind = TRLDrawKind::dkLine;
  v1.Direction = TRLDrawDirection::ddVertical;
  Rotulo(b, "rllIdentificacao", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 124, 28, 470, 7, false);
  TRLDraw& v2 = b.Add<TRLDraw>("rliCanhoto3", 602, 0, 0, 57);
  v2.DrawKind = TRLDrawKind::dkLine;
  v2.Direction = TRLDrawDirection::ddVertical;
  Rotulo(b, "rllNFCe", "NFC-e", 604, 3, 112, 15, true, TRLAlignment::taCenter);
  rllNumNF0 = &Rotulo(b, "rllNumNF0", "", 604, 21, 112, 13, true, TRLAlignment::taCenter);
  rllNumNF0->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::rllNumNF0BeforePrint);
  rllSERIE0 = &Rotulo(b, "rllSERIE0", "", 604, 38, 112, 13, false, TRLAlignment::taCenter);
  rllSERIE0->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::rllSERIE0BeforePrint);

  // The dotted cutting line has a band of its own, so it needs the same print condition as the
  // stub. If the two conditions differed, a page could show a cut mark without a stub.
  rlbDivisaoRecibo = &AddBand("rlbDivisaoRecibo", TRLBandType::btHeader, 16);
  rlbDivisaoRecibo->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::rlbDivisaoReciboBeforePrint);
  TRLDraw& corte = rlbDivisaoRecibo->Add<TRLDraw>("rliDivisao", 0, 8, W, 0);
  corte.DrawKind = TRLDrawKind::dkLine;
  corte.Pen.Style = TRLPenStyle::psDot;
}

void TfrmVozuDANFCeFortesFrA4::rlbReciboHeaderBeforePrint(TRLBand&, bool& PrintIt) {
  // The stub prints on the first page only, and only when the note names a recipient. The name is
  // trimmed first, so one made of blanks counts as missing.
  PrintIt = PageNumber() == 1 && !Trim(NFe().dest.xNome).empty();
}

void TfrmVozuDANFCeFortesFrA4::rlbDivisaoReciboBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = PageNumber() == 1 && !Trim(NFe().dest.xNome).empty();
}

void TfrmVozuDANFCeFortesFrA4::rllRecebemosDeBeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // Replaces the mark in the saved template, not in the Text passed in, so the result does not
  // depend on what an earlier call left there.
  Text = rtl::StringReplace(fpRecebemosDe, "%s", NFe().emit.xNome, rtl::rfReplaceAll);
}

void TfrmVozuDANFCeFortesFrA4::rllNumNF0BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = "Nº " + Numero();
}

void TfrmVozuDANFCeFortesFrA4::rllSERIE0BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // The series is padded to three digits: 1 prints as "001". RLLabel33BeforePrint uses the same
  // format.
  Text = " Série " + FormatFloatBr(NFe().ide.serie, "000");
}

void TfrmVozuDANFCeFortesFrA4::rllResumoBeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TNFe& n = NFe();
  Text = "EMISSÃO: " + foundation::FormatDateBr(n.ide.dEmi) + "  -  " + "DEST. / REM.: " + n.dest.xNome + "  -  " +
         "VALOR TOTAL: R$ " + FormatFloatBr(D(n.total.ICMSTot.vNF));
}

// ---- issuer ----

std::string TfrmVozuDANFCeFortesFrA4::EnderecoEmitente(const TNFe& ANFe) {
  // Builds one line from the parts that are filled in, each bringing its own separator, so that an
  // absent part leaves no stray dash. The street is the exception: it opens the line and is added
  // without a test.
  const TenderEmit& e = ANFe.emit.enderEmit;
  std::string s = e.xLgr;
  if (!e.nro.empty()) s += ", " + e.nro;
  if (!e.xCpl.empty()) s += " - " + e.xCpl;
  if (!e.xBairro.empty()) s += " - " + e.xBairro;
  if (!e.xMun.empty()) s += " - " + e.xMun;
  if (!e.UF.empty()) s += " - " + e.UF;
  // The postal code is stored as a number, so leading zeros are lost and 0 means none. Padding to
  // eight digits restores them and guarantees that both substr calls have enough characters:
  // 1234567 becomes "01234567" and prints as "01234-567".
  if (e.CEP != 0) {
    const std::string cep = foundation::IntToStrZero(e.CEP, 8);
    s += " - " + cep.substr(0, 5) + "-" + cep.substr(5, 3);
  }
  if (!e.fone.empty()) s += " - TEL: " + foundation::FormatarFone(e.fone);
  return s;
}

// Title bands: the issuer's box and, below it, the document's name. The logo takes the left 79
// units and the texts start at 85 whether or not a logo prints.
void TfrmVozuDANFCeFortesFrA4::CriarEmitente() {
  RLBand1 = &AddBand("RLBand1", TRLBandType::btTitle, 80);
  RLBand1->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand1BeforePrint);
  TRLBand& b = *RLBand1;
  Bordas(b, true, true, true, true);
  imgLogo = &b.Add<TRLImage>("imgLogo", 4, 4, 75, 70);
  imgLogo->Center = imgLogo->Scaled = true;
  imgLogo->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::imgLogoBeforePrint);
  lNomeFantasia = &Rotulo(b, "lNomeFantasia", "", 85, 4, 628, 15, true, TRLAlignment::taCenter);
  lNomeFantasia->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::lNomeFantasiaBeforePrint);
  RLLabel1 = &Rotulo(b, "RLLabel1", "", 85, 23, 628, 13, false, TRLAlignment::taCenter);
  RLLabel1->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel1BeforePrint);
  RLLabel2 = &Rotulo(b, "RLLabel2", "", 85, 40, 200, 13, false);
  RLLabel2->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel2BeforePrint);
  RLLabel4 = &Rotulo(b, "RLLabel4", "", 290, 40, 200, 13, false);
  RLLabel4->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel4BeforePrint);
  RLLabel5 = &Rotulo(b, "RLLabel5", "", 495, 40, 218, 13, false);
  RLLabel5->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel5BeforePrint);
  // The address can need more than one line, so it is an auto-sizing memo and the last control of
  // the band. Nothing stands below it that a longer address could run into.
  RLMemo3 = &AddText<TRLMemo>(b, "RLMemo3", 85, 57, 628, 16);
  RLMemo3->Alignment = TRLAlignment::taCenter;
  RLMemo3->AutoSize = true;

  RLBand2 = &AddBand("RLBand2", TRLBandType::btTitle, 36);
  // No top line here, because the issuer's box above already ends with its base line.
  Bordas(*RLBand2, true, false, true, true);
  Rotulo(*RLBand2, "RLLabel6", "DANFE NFC-e - Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", 0, 2, W,
         13, false, TRLAlignment::taCenter);
  Rotulo(*RLBand2, "RLLabel7", "Não permite aproveitamento de crédito de ICMS", 0, 18, W, 13, true,
         TRLAlignment::taCenter);
}

void TfrmVozuDANFCeFortesFrA4::imgLogoBeforePrint(TRLControl&, bool& PrintIt) {
  // The logo setting holds either a file path or the image's own bytes. If it names an existing
  // file, the file is loaded; otherwise the string is taken as image data. An empty setting
  // suppresses the image.
  const std::string& logo = fpDANFCe.Logo();
  PrintIt = !logo.empty();
  if (!PrintIt) return;
  // The error_code overload of exists reports failure as false instead of throwing. That matters
  // because raw image bytes are tested here as if they were a path.
  std::error_code ec;
  if (std::filesystem::exists(logo, ec))
    imgLogo->LoadFromFile(logo);
  else
    imgLogo->LoadFromBytes(logo);
}

void TfrmVozuDANFCeFortesFrA4::RLBand1BeforePrint(TRLBand& Sender, bool&) {
  // The memo is filled before measuring. In the opposite order, FecharBordas would size the box
  // for the text the memo held before, and a long address would cross the base line.
  RLMemo3BeforePrint(*RLMemo3);
  FecharBordas(Sender);
}

void TfrmVozuDANFCeFortesFrA4::RLMemo3BeforePrint(TRLMemo& Sender) { Sender.Lines = {EnderecoEmitente(NFe())}; }

void TfrmVozuDANFCeFortesFrA4::lNomeFantasiaBeforePrint(TRLCustomText&, std::string& Text, bool& PrintIt) {
  // The trade name depends only on the printer's setting. When it is off the line stays blank, and
  // the legal name below keeps its place.
  PrintIt = fpDANFCe.ImprimeNomeFantasia;
  Text = PrintIt ? NFe().emit.xFant : "";
}

void TfrmVozuDANFCeFortesFrA4::RLLabel1BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = NFe().emit.xNome;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel2BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = "CNPJ: " + foundation::FormatarCNPJ(NFe().emit.CNPJCPF);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel4BeforePrint(TRLCustomText&, std::string& Text, bool& PrintIt) {
  // A blank registration hides the whole label, so no caption is printed without a number.
  // RLLabel5BeforePrint does the same for the state registration.
  PrintIt = !Trim(NFe().emit.IM).empty();
  Text = "Inscrição Municipal: " + NFe().emit.IM;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel5BeforePrint(TRLCustomText&, std::string& Text, bool& PrintIt) {
  PrintIt = !Trim(NFe().emit.IE).empty();
  Text = "Inscrição Estadual: " + NFe().emit.IE;
}

// ---- items ----

void TfrmVozuDANFCeFortesFrA4::CriarItens() {
  // The headings are a column header band of the report, while the rows belong to the sub-detail
  // subItens. Both take their positions from the column constants.
  RLBand3 = &AddBand("RLBand3", TRLBandType::btColumnHeader, 18);
  TRLBand& h = *RLBand3;
  Bordas(h, true, false, true, true);
  Rotulo(h, "RLLabel8", "Produto", kCodigo.Left, 2, kCodigo.Width, 13, true);
  Rotulo(h, "RLLabel9", "Descrição do Produto", kDescricao.Left, 2, kDescricao.Width, 13, true);
  Rotulo(h, "RLLabel10", "Quantidade", kQuantidade.Left, 2, kQuantidade.Width, 13, true,
         TRLAlignment::taRightJustify);
  Rotulo(h, "RLLabel11", "Vlr.Unitário", kUnitario.Left, 2, kUnitario.Width, 13, true, TRLAlignment::taRightJustify);
  RLLabel14 = &Rotulo(h, "RLLabel14", "Desconto", kDesconto.Left, 2, kDesconto.Width, 13, true,
                      TRLAlignment::taRightJustify);
  RLLabel14->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel14BeforePrint);
  RLLabel15 = &Rotulo(h, "RLLabel15", "Acrésc/Frete", kAcrescimo.Left, 2, kAcrescimo.Width, 13, true,
                      TRLAlignment::taRightJustify);
  // Shares the discount heading's handler on purpose: both headings follow the same setting, which
  // the cells in RLLabel18BeforePrint and RLLabel19BeforePrint test as well. Heading and cells
  // must appear or vanish together.
  RLLabel15->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel14BeforePrint);
  Rotulo(h, "RLLabel12", "Valor Total", kTotal.Left, 2, kTotal.Width, 13, true, TRLAlignment::taRightJustify);

  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = Handler(&TfrmVozuDANFCeFortesFrA4::subItensDataRecord);
  RLBand4 = &subItens->AddBand("RLBand4", TRLBandType::btDetail, 16);
  RLBand4->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand4BeforePrint);
  TRLBand& r = *RLBand4;
  // Green-bar printing: every other row on a shaded ground.
  fZebra = &r.Add<TRLDraw>("RLDrawZebra", 0, 0, W, 16);
  fZebra->Pen.Style = TRLPenStyle::psClear;
  // The ground has no outline, only a fill. It is created 16 high like the row, and
  // RLBand4BeforePrint later stretches it to the row's real height.
  fZebra->Brush = {0xEEEEEE, TRLBrushStyle::bsSolid};
  Bordas(r, true, false, true, true);
  // Creates a fixed cell of the row and binds its handler. The handlers take no row argument; they
  // find their item through fpNumItem, so they are valid only while a row is being printed.
  auto celula = [&](const std::string& ANome, const TColuna& ACol, TRLAlignment AAlign,
                    void (TfrmVozuDANFCeFortesFrA4::*AHandler)(TRLCustomText&, std::string&, bool&)) {
    TRLLabel& l = Rotulo(r, ANome, "", ACol.Left, 2, ACol.Width, 11, false, AAlign);
    l.BeforeText = Handler(AHandler);
    return &l;
  };
  RLLabel13 = celula("RLLabel13", kCodigo, TRLAlignment::taLeftJustify, &TfrmVozuDANFCeFortesFrA4::RLLabel13BeforePrint);
  // The description is the one cell that may wrap, so it is an auto-sizing memo instead of a label
  // made by celula. It has no BeforeText handler; RLBand4BeforePrint fills it.
  RLMemo1 = &AddText<TRLMemo>(r, "RLMemo1", kDescricao.Left, 2, kDescricao.Width, 14);
  RLMemo1->Font = FontePx(11, false);
  RLMemo1->AutoSize = true;
  const auto direita = TRLAlignment::taRightJustify;
  RLLabel16 = celula("RLLabel16", kQuantidade, direita, &TfrmVozuDANFCeFortesFrA4::RLLabel16BeforePrint);
  RLLabel17 = celula("RLLabel17", kUnitario, direita, &TfrmVozuDANFCeFortesFrA4::RLLabel17BeforePrint);
  RLLabel18 = celula("RLLabel18", kDesconto, direita, &TfrmVozuDANFCeFortesFrA4::RLLabel18BeforePrint);
  RLLabel19 = celula("RLLabel19", kAcrescimo, direita, &TfrmVozuDANFCeFortesFrA4::RLLabel19BeforePrint);
  RLLabel20 = celula("RLLabel20", kTotal, direita, &TfrmVozuDANFCeFortesFrA4::RLLabel20BeforePrint);
}

void TfrmVozuDANFCeFortesFrA4::subItensDataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  // RecNo counts from 1 and the item list from 0. With three items, records 1 to 3 give positions
  // 0 to 2 and record 4 ends the table. An empty list ends at record 1. At the end fpNumItem
  // equals the item count, which is no valid position, so it must not be used to fetch an item
  // then.
  fpNumItem = RecNo - 1;
  Eof = RecNo > NFe().det.Count();
}

void TfrmVozuDANFCeFortesFrA4::RLBand4BeforePrint(TRLBand& Sender, bool&) {
  // Order matters: fill the description, fit the band to it, then copy the final height to the
  // shaded ground. Taking the height earlier would shade a wrapped row only in part.
  RLMemo1BeforePrint(*RLMemo1);
  FecharBordas(Sender);
  // Positions start at 0, so the first row stays plain and the second, fourth and so on are
  // shaded.
  fZebra->Visible = fpNumItem % 2 == 1;
  fZebra->Height = Sender.Height;
  // The table's bottom rule closes the last row.
  fBordas[&Sender].Base->Visible = fpNumItem == NFe().det.Count() - 1;
}

void TfrmVozuDANFCeFortesFrA4::RLMemo1BeforePrint(TRLMemo& Sender) {
  const TDetCollectionItem& item = *NFe().det.Items(fpNumItem);
  std::string texto = item.prod.xProd;
  // Only the additional information goes through the line-break marker; the product name is
  // printed as the note has it. The separator appears only when there is something to add.
  if (!item.infAdProd.empty()) texto += " - " + Linha(item.infAdProd);
  Sender.Lines = {texto};
}

void TfrmVozuDANFCeFortesFrA4::RLLabel13BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = NFe().det.Items(fpNumItem)->prod.cProd;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel14BeforePrint(TRLCustomText&, std::string&, bool& PrintIt) {
  // Decides visibility alone and leaves Text untouched, which is what lets one handler serve two
  // headings with different captions.
  PrintIt = fpDANFCe.ImprimeDescAcrescItem;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel16BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TProd& prod = NFe().det.Items(fpNumItem)->prod;
  // The unit of measure is joined to the formatted quantity in the same cell, so both share the
  // column's 76 units of width.
  Text = fpDANFCe.FormatarQuantidade(D(prod.qCom), true) + " " + prod.uCom;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel17BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = "R$ " + fpDANFCe.FormatarValorUnitario(NFe().det.Items(fpNumItem)->prod.vUnCom);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel18BeforePrint(TRLCustomText&, std::string& Text, bool& PrintIt) {
  PrintIt = fpDANFCe.ImprimeDescAcrescItem;
  Text = FormatFloatBr(D(NFe().det.Items(fpNumItem)->prod.vDesc), ",0.00");
}

void TfrmVozuDANFCeFortesFrA4::RLLabel19BeforePrint(TRLCustomText&, std::string& Text, bool& PrintIt) {
  PrintIt = fpDANFCe.ImprimeDescAcrescItem;
  const TProd& prod = NFe().det.Items(fpNumItem)->prod;
  // Freight, insurance and other charges of the item share one column: 5.00 + 1.50 + 0.50 prints
  // as "7,00".
  Text = FormatFloatBr(D(prod.vFrete + prod.vSeg + prod.vOutro), ",0.00");
}

void TfrmVozuDANFCeFortesFrA4::RLLabel20BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(NFe().det.Items(fpNumItem)->prod.vProd), kMoeda);
}

// ---- totals ----

void TfrmVozuDANFCeFortesFrA4::CriarTotais() {
  // One record: detail bands declared after the items print where the
  // summary would, ahead of the payment and closing sub-details.
  RLBand5 = &AddBand("RLBand5", TRLBandType::btDetail, 34);
  // The totals have side lines but no base. The box is closed by the top line of RLBand6, the
  // payment header that follows, so that line must stay even if the payment section is rearranged.
  Bordas(*RLBand5, true, false, true, false);
  RLLabel22 = &Valor(*RLBand5, "Quantidade Total de Itens:", "RLLabel22", 2, false);
  RLLabel22->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel22BeforePrint);
  RLLabel23 = &Valor(*RLBand5, "Subtotal :", "RLLabel23", 18, true);
  RLLabel23->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel23BeforePrint);

  // Makes one totals row as a band of its own, so that a row can be left out without leaving a
  // gap. The band pointer is passed by reference because the caller attaches the BeforePrint
  // handler to it afterwards. Rows print in the order of these calls.
  auto linha = [&](TRLBand*& ABand, const std::string& ANome, bool ABordas, const std::string& ATitulo,
                   const std::string& AValor, bool ABold) -> TRLLabel& {
    ABand = &AddBand(ANome, TRLBandType::btDetail, 17);
    if (ABordas) Bordas(*ABand, true, false, true, false);
    return Valor(*ABand, ATitulo, AValor, 1, ABold);
  };
  RLLabel39 = &linha(RLBand12, "RLBand12", true, "Valor Desconto :", "RLLabel39", false);
  RLBand12->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand12BeforePrint);
  RLLabel39->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel39BeforePrint);
  RLLabel3 = &linha(RLBand13, "RLBand13", true, "Valor Acréscimo :", "RLLabel3", false);
  RLBand13->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand13BeforePrint);
  RLLabel3->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel3BeforePrint);
  RLLabel52 = &linha(RLBand17, "RLBand17", false, "Valor Frete :", "RLLabel52", false);
  RLBand17->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand17BeforePrint);
  RLLabel52->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel52BeforePrint);
  RLLabel41 = &linha(RLBand14, "RLBand14", true, "VALOR TOTAL :", "RLLabel41", true);
  RLLabel41->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel41BeforePrint);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel22BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // Counts the note's item lines, not the units sold: two lines of ten units each print as "2".
  Text = FormatFloatBr(NFe().det.Count(), ",0");
}

void TfrmVozuDANFCeFortesFrA4::RLLabel23BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // The sum of the goods as stated in the note, before discount and charges. The totals are read
  // from the note and not added up from the printed rows.
  Text = FormatFloatBr(D(NFe().total.ICMSTot.vProd), kMoedaComSinal);
}

void TfrmVozuDANFCeFortesFrA4::RLBand12BeforePrint(TRLBand&, bool& PrintIt) {
  // The row is dropped when the discount is zero; RLBand17BeforePrint treats the freight in the
  // same way.
  PrintIt = D(NFe().total.ICMSTot.vDesc) > 0;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel39BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(NFe().total.ICMSTot.vDesc), kMoedaComSinal);
}

void TfrmVozuDANFCeFortesFrA4::RLBand13BeforePrint(TRLBand&, bool& PrintIt) {
  const TICMSTot& t = NFe().total.ICMSTot;
  PrintIt = D(t.vFrete + t.vSeg + t.vOutro) > 0;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel3BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TICMSTot& t = NFe().total.ICMSTot;
  Text = FormatFloatBr(D(t.vSeg + t.vOutro), kMoedaComSinal);
}

void TfrmVozuDANFCeFortesFrA4::RLBand17BeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = D(NFe().total.ICMSTot.vFrete) > 0;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel52BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(NFe().total.ICMSTot.vFrete), kMoedaComSinal);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel41BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // The grand total is the note's own vNF, the same figure that the stub shows in its summary
  // line.
  Text = FormatFloatBr(D(NFe().total.ICMSTot.vNF), kMoedaComSinal);
}

// ---- payments ----

void TfrmVozuDANFCeFortesFrA4::CriarPagamentos() {
  // Payments are a sub-detail with a header, one row for each payment and two footers: the change,
  // which may be left out, and a thin closing band that has no print condition.
  RLSubDetail1 = &AddSubDetail("RLSubDetail1");
  RLSubDetail1->OnDataRecord = Handler(&TfrmVozuDANFCeFortesFrA4::RLSubDetail1DataRecord);
  RLBand6 = &RLSubDetail1->AddBand("RLBand6", TRLBandType::btHeader, 18);
  Bordas(*RLBand6, true, true, true, false);
  Rotulo(*RLBand6, "RLLabel25", "Forma de Pagamento", 4, 2, 400, 13, true);
  Rotulo(*RLBand6, "RLLabel26", "Valor Pago", 600, 2, 114, 13, true, TRLAlignment::taRightJustify);
  RLBand7 = &RLSubDetail1->AddBand("RLBand7", TRLBandType::btDetail, 17);
  Bordas(*RLBand7, true, false, true, false);
  RLLabel27 = &Rotulo(*RLBand7, "RLLabel27", "", 4, 1, 500, 13, false);
  RLLabel27->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel27BeforePrint);
  RLLabel28 = &Rotulo(*RLBand7, "RLLabel28", "", 600, 1, 114, 13, false, TRLAlignment::taRightJustify);
  RLLabel28->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel28BeforePrint);
  RLBand8 = &RLSubDetail1->AddBand("RLBand8", TRLBandType::btFooter, 17);
  RLBand8->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand8BeforePrint);
  Bordas(*RLBand8, true, false, true, false);
  RLLabel30 = &Valor(*RLBand8, "Troco :", "RLLabel30", 1, true);
  RLLabel30->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel30BeforePrint);
  // The group's bottom border, also when no change prints.
  TRLBand& fecho = RLSubDetail1->AddBand("RLBand8Fecho", TRLBandType::btFooter, 1);
  // Bordas places the base line at the band's height, here 1. The next statement lifts it to 0, so
  // it lies directly under the last printed row.
  Bordas(fecho, false, false, false, true);
  fBordas[&fecho].Base->Top = 0;
}

void TfrmVozuDANFCeFortesFrA4::RLSubDetail1DataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  // Same counting as for the items: with two payments, records 1 and 2 give positions 0 and 1, and
  // record 3 ends the list. It keeps its own counter, so the two tables do not disturb each other.
  fpNumPagamento = RecNo - 1;
  Eof = RecNo > NFe().pag.Count();
}

void TfrmVozuDANFCeFortesFrA4::RLLabel27BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TpagCollectionItem& p = *NFe().pag.Items(fpNumPagamento);
  // Passes the payment's free text along with its code, so the conversion has both to form the
  // description.
  Text = vknConversaoNFe::FormaPagamentoToDescricao(p.tPag, p.xPag);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel28BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(NFe().pag.Items(fpNumPagamento)->vPag), kMoeda);
}

namespace {

// The note's change comes first, and the printer's value is used only when the note has exactly
// zero. With 0 in the note and 5.00 set on the printer the result is 5.00; with 2.00 in the note
// the printer's value is ignored.
double Troco(const TNFe& ANFe, const Currency& ADoImpressor) {
  const double daNota = ANFe.pag.vTroco.ToDouble();
  return daNota != 0 ? daNota : ADoImpressor.ToDouble();
}

}  // namespace

void TfrmVozuDANFCeFortesFrA4::RLBand8BeforePrint(TRLBand&, bool& PrintIt) {
  // Uses the same function as the value's handler, so the row appears exactly when the amount it
  // would show is above zero.
  PrintIt = Troco(NFe(), fpDANFCe.vTroco) > 0;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel30BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(Troco(NFe(), fpDANFCe.vTroco), kMoeda);
}

// ---- taxes, messages, consumer, QR code ----

void TfrmVozuDANFCeFortesFrA4::CriarRodape() {
  // The closing section is a sub-detail with a single record, so each of its bands prints at most
  // once per note. Being declared after the payments, it follows them on paper.
  RLSubDetail2 = &AddSubDetail("RLSubDetail2");
  RLSubDetail2->OnDataRecord = Handler(&TfrmVozuDANFCeFortesFrA4::RLSubDetail2DataRecord);
  auto banda = [&](TRLBand*& ABand, const std::string& ANome, double AAltura, TRLBandType ATipo) -> TRLBand& {
    ABand = &RLSubDetail2->AddBand(ANome, ATipo, AAltura);
    // Each band gets its sides and a base but no top, so the bands stack into closed boxes. The
    // first relies on the line of the payments' closing band.
    Bordas(*ABand, true, false, true, true);
    return *ABand;
  };
  const auto centro = TRLAlignment::taCenter;

  banda(RLBand9, "RLBand9", 18, TRLBandType::btDetail);
  RLBand9->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand9BeforePrint);
  RLLabel31 = &Rotulo(*RLBand9, "RLLabel31", "", 4, 2, 710, 13, false);
  RLLabel31->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel31BeforePrint);

  banda(RLBand15, "RLBand15", 36, TRLBandType::btDetail);
  RLBand15->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand15BeforePrint);
  // One caption and value pair: the caption is 190 wide and the value, right-aligned, 150. Two
  // pairs fit side by side, from 4 to 344 and from 364 to 704.
  auto par = [&](const std::string& ATitulo, const std::string& ANome, double ALeft, double ATop) -> TRLLabel& {
    Rotulo(*RLBand15, ANome + "Titulo", ATitulo, ALeft, ATop, 190, 13, false);
    return Rotulo(*RLBand15, ANome, "", ALeft + 190, ATop, 150, 13, false, TRLAlignment::taRightJustify);
  };
  RLLabel45 = &par("Tributos Federais :", "RLLabel45", 4, 2);
  RLLabel45->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel45BeforePrint);
  RLLabel47 = &par("Tributos Estaduais :", "RLLabel47", 364, 2);
  RLLabel47->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel47BeforePrint);
  RLLabel49 = &par("Tributos Municipais :", "RLLabel49", 4, 18);
  RLLabel49->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel49BeforePrint);
  // Set up by hand instead of through par, because this caption changes with the taxes present and
  // needs a handler of its own. The positions repeat those par would give for 364: the value
  // starts at 364 + 190 = 554.
  RLLabel51 = &Rotulo(*RLBand15, "RLLabel51", "pelos produtos/serviços :", 364, 18, 190, 13, false);
  RLLabel51->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel51BeforePrint);
  RlPelosProdutos = &Rotulo(*RLBand15, "RlPelosProdutos", "", 554, 18, 150, 13, false, TRLAlignment::taRightJustify);
  RlPelosProdutos->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RlPelosProdutosBeforePrint);

  banda(RLBand16, "RLBand16", 18, TRLBandType::btDetail);
  // RLBand16 has no BeforePrint handler, so nothing here suppresses the band when its text turns
  // out empty; the box then prints blank.
  RLLabel50 = &Rotulo(*RLBand16, "RLLabel50", "", 4, 2, 710, 13, false);
  RLLabel50->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel50BeforePrint);

  banda(RLBand10, "RLBand10", 36, TRLBandType::btDetail);
  RLBand10->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand10BeforePrint);
  Rotulo(*RLBand10, "RLLabel29", "ÁREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", 0, 2, W, 9, true, centro);
  RLMemo2 = &AddText<TRLMemo>(*RLBand10, "RLMemo2", 4, 16, 710, 16);
  RLMemo2->AutoSize = true;

  // This band keeps its fixed height of 112 and is not fitted to its contents. The last line
  // starts at 94 and is 16 high, ending at 110, so another line needs a higher band.
  banda(RLBand11, "RLBand11", 112, TRLBandType::btDetail);
  RLBand11->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::RLBand11BeforePrint);
  RLLabel32 = &Rotulo(*RLBand11, "RLLabel32", "ÁREA DE MENSAGEM FISCAL", 0, 2, W, 9, true, centro);
  RLLabel32->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel32BeforePrint);
  RLLabel33 = &Rotulo(*RLBand11, "RLLabel33", "", 0, 16, W, 13, false, centro);
  RLLabel33->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel33BeforePrint);
  RLLabel35 = &Rotulo(*RLBand11, "RLLabel35", "", 0, 32, W, 13, false, centro);
  RLLabel35->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel35BeforePrint);
  Rotulo(*RLBand11, "RLLabel36", "CHAVE DE ACESSO", 0, 48, W, 9, true, centro);
  RLLabel37 = &Rotulo(*RLBand11, "RLLabel37", "", 0, 62, W, 13, false, centro);
  RLLabel37->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::RLLabel37BeforePrint);
  lCancelada = &Rotulo(*RLBand11, "lCancelada", "", 0, 78, W, 13, true, centro);
  // These two labels have no BeforeText handlers. Their captions are set in RLBand11BeforePrint,
  // and an empty caption leaves its line blank while the others stay in place.
  lCancelada->Font.Color = clRed;
  rllFisco = &Rotulo(*RLBand11, "rllFisco", "", 0, 94, W, 13, false, centro);

  banda(rlbConsumidor, "rlbConsumidor", 50, TRLBandType::btDetail);
  rlbConsumidor->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::rlbConsumidorBeforePrint);
  Rotulo(*rlbConsumidor, "RLLabel38", "CONSUMIDOR", 0, 2, W, 9, true, centro);
  lCPF_CNPJ_ID = &Rotulo(*rlbConsumidor, "lCPF_CNPJ_ID", "", 0, 16, W, 13, false, centro);
  lEnderecoConsumidor = &Rotulo(*rlbConsumidor, "lEnderecoConsumidor", "", 0, 32, W, 13, false, centro);

  banda(rlbRodape, "rlbRodape", 204, TRLBandType::btSummary);
  rlbRodape->BeforePrint = Handler(&TfrmVozuDANFCeFortesFrA4::rlbRodapeBeforePrint);
  Rotulo(*rlbRodape, "RLLabel40", "Consulta via leitor de QR Code", 0, 2, W, 13, false, centro);
  // Centred: (718 - 150) / 2 puts the left edge at 284. The code spans 20 to 170 in height, and
  // the protocol line starts just below, at 172.
  imgQRCode = &rlbRodape->Add<TRLQRCode>("imgQRCode", (W - 150) / 2, 20, 150, 150);
  // UTF-8 bytes alone: the mode that writes a byte-order mark first would
  // hand it to the phone's browser as part of the address.
  imgQRCode->EncodingMode = 5;
  lProtocolo = &Rotulo(*rlbRodape, "lProtocolo", "", 0, 172, W, 8, true, centro);
  lSistema = &Rotulo(*rlbRodape, "lSistema", "Doruduv Azuz", 0, 186, W - 4, 8, true, TRLAlignment::taRightJustify);
  lSistema->Font.Italic = true;
  lSistema->BeforeText = Handler(&TfrmVozuDANFCeFortesFrA4::lSistemaBeforePrint);
}

// The report itself has one record, the note. Its own detail bands, the totals, therefore print
// once, while the repetition of items and payments comes from the sub-details.
void TfrmVozuDANFCeFortesFrA4::rlReportA4DataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

void TfrmVozuDANFCeFortesFrA4::RLSubDetail2DataRecord(TRLSubDetail&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

std::string TfrmVozuDANFCeFortesFrA4::TextoEsferas(double AFederal, double AEstadual, double AMunicipal) {
  // Without any tax there is no sentence at all, not even its opening words.
  if (AFederal + AEstadual + AMunicipal <= 0) return "";
  // Looks at the state and municipal shares only, since they decide how the list is joined. With
  // 10, 5 and 2 the federal part ends in a comma and the state part in "e", giving 10,00 Federal,
  // 5,00 Estadual e 2,00 municipal.
  const bool tres = AEstadual > 0 && AMunicipal > 0;
  std::string s = "Tributos aproxidamente R$:";
  if (AFederal > 0) s += " " + FormatFloatBr(AFederal, ",0.00") + (tres ? " Federal, " : " Federal e ");
  if (AEstadual > 0) s += " " + FormatFloatBr(AEstadual, ",0.00") + (tres ? " Estadual e " : " Estadual");
  if (AMunicipal > 0) s += " " + FormatFloatBr(AMunicipal, ",0.00") + " municipal";
  return s;
}

void TfrmVozuDANFCeFortesFrA4::RLBand9BeforePrint(TRLBand&, bool& PrintIt) {
  // Hides the line when taxes are not to be shown. In the other two modes it carries either the
  // whole sentence or only the lead-in to the table below.
  PrintIt = fpDANFCe.ImprimeTributos != TvknTributos::trbNenhum;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel31BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TVozuNFeDANFCeFortesA4& P = fpDANFCe;
  switch (P.ImprimeTributos) {
    case TvknTributos::trbNenhum: Text.clear(); break;
    // Only the opening words, because in this mode RLBand15 prints right below with one amount for
    // each level of government.
    case TvknTributos::trbSeparadamente: Text = "Você pagou aproximadamente : "; break;
    case TvknTributos::trbNormal: Text = TextoEsferas(D(P.vTribFed), D(P.vTribEst), D(P.vTribMun)); break;
  }
}

void TfrmVozuDANFCeFortesFrA4::RLBand15BeforePrint(TRLBand&, bool& PrintIt) {
  // The table belongs to the itemised mode alone; in the normal mode RLLabel31 already gives the
  // amounts in a sentence.
  PrintIt = fpDANFCe.ImprimeTributos == TvknTributos::trbSeparadamente;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel45BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(fpDANFCe.vTribFed), kMoeda);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel47BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(fpDANFCe.vTribEst), kMoeda);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel49BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  Text = FormatFloatBr(D(fpDANFCe.vTribMun), kMoeda);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel51BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const double fed = D(fpDANFCe.vTribFed), est = D(fpDANFCe.vTribEst), mun = D(fpDANFCe.vTribMun);
  // The wording follows the taxes present: state tax points to goods, municipal tax to services,
  // and both to goods and services. Federal tax is required in each case. Any other mix leaves
  // Text as it came in.
  if (fed > 0 && est > 0 && mun > 0)
    Text = "pelos produtos/serviços :";
  else if (fed > 0 && mun > 0 && est == 0)
    Text = "pelos serviços :";
  else if (fed > 0 && est > 0 && mun == 0)
    Text = "pelos produtos :";
}

void TfrmVozuDANFCeFortesFrA4::RlPelosProdutosBeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TICMSTot& t = NFe().total.ICMSTot;
  const double soma = D(fpDANFCe.vTribFed + fpDANFCe.vTribEst + fpDANFCe.vTribMun);
  // What remains for the goods or services once the taxes are taken out. With goods 100, other
  // charges 5, freight 10 and discount 15 the base is 100; with taxes of 18 the label shows 82.
  Text = FormatFloatBr(D(t.vProd + t.vOutro + t.vFrete - t.vDesc) - soma, kMoeda);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel50BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TVozuNFeDANFCeFortesA4& P = fpDANFCe;
  const double soma = D(P.vTribFed + P.vTribEst + P.vTribMun);
  const double vTotTrib = D(NFe().total.ICMSTot.vTotTrib);
  Text.clear();
  // In the itemised mode the printer's three amounts are used, so this total agrees with the table
  // above it. In other modes, or when they add up to nothing, the note's own vTotTrib is taken if
  // it is above zero.
  if (P.ImprimeTributos == TvknTributos::trbSeparadamente && soma > 0)
    Text = kLei12741 + FormatFloatBr(soma, kMoeda);
  else if (vTotTrib > 0)
    Text = kLei12741 + FormatFloatBr(vTotTrib, kMoeda);
  // Added independently of the amount, so the source and its key can appear even when no total was
  // printed. A source made of blanks counts as none.
  if (!Trim(P.FonteTributos).empty()) Text += "Fonte : " + P.FonteTributos + "  " + P.ChaveTributos + " ";
}

void TfrmVozuDANFCeFortesFrA4::RLBand10BeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = !Trim(Linha(NFe().infAdic.infCpl)).empty();
  // Leaves before the memo is touched, so a band that will not print is neither filled nor
  // measured.
  if (!PrintIt) return;
  RLMemo2BeforePrint(*RLMemo2);
  FecharBordas(Sender);
}

void TfrmVozuDANFCeFortesFrA4::RLMemo2BeforePrint(TRLMemo& Sender) {
  const TNFe& n = NFe();
  // Begins with the text the memo already holds and appends to it. This relies on the form serving
  // a single print, as a second run would add the same lines again.
  std::string texto = Sender.GetText();
  if (fpDANFCe.ImprimeInfContr)
    for (int i = 0; i < n.infAdic.obsCont.Count(); ++i) {
      const auto& o = *n.infAdic.obsCont.Items(i);
      // One line for each observation, name and text, closed by a carriage return so that the
      // complementary information starts on a new line.
      texto += o.xCampo + ": " + Linha(o.xTexto) + "\r";
    }
  texto += Linha(n.infAdic.infCpl) + "\r";
  // The delivery block depends on the street being filled in. The text before it ends with a
  // carriage return and the heading starts with another, which leaves a blank line between them.
  if (!n.entrega.xLgr.empty()) {
    texto += "\rINFORMAÇÕES SOBRE A ENTREGA";
    if (!n.entrega.xNome.empty()) texto += "\r" + n.entrega.xNome;
    const std::string endereco = EnderecoEntregaDANFCe(n);
    if (!endereco.empty()) texto += "\r" + endereco;
  }
  Sender.Lines = {texto};
}

void TfrmVozuDANFCeFortesFrA4::RLBand11BeforePrint(TRLBand&, bool&) {
  // The caption is written in both cases, so the label does not rely on an earlier value when the
  // note is not cancelled.
  lCancelada->Caption = fpDANFCe.Cancelada ? "NF-e CANCELADA" : "";
  rllFisco->Caption = NFe().procNFe.xMsg;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel32BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TNFe& n = NFe();
  // The test environment is checked first and contingency inside it, so a note that is both gets a
  // message naming both. In normal production emission Text is left as it was passed in.
  if (Homologacao(n))
    Text = Contingencia(n) ? "EMITIDA EM CONTINGÊNCIA - AMBIENTE DE HOMOLOGAÇÃO -  SEM VALOR FISCAL"
                           : "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  else if (Contingencia(n))
    Text = "EMITIDA EM CONTINGÊNCIA";
}

void TfrmVozuDANFCeFortesFrA4::RLLabel33BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TNFe& n = NFe();
  Text = "Número " + Numero() + " Série " + FormatFloatBr(n.ide.serie, "000") + " Emissão " +
         foundation::FormatDateTimeBr(n.ide.dEmi);
}

void TfrmVozuDANFCeFortesFrA4::RLLabel35BeforePrint(TRLCustomText&, std::string& Text, bool&) {
  const TNFe& n = NFe();
  std::string url = n.infNFeSupl.urlChave;
  // The address carried by the note wins. Only when it is missing is the component asked, by
  // state, environment and layout version, and only then does a missing component raise an
  // exception here.
  if (url.empty()) {
    if (fpDANFCe.VozuNFe() == nullptr) throw vero::rtl::Exception(kSemComponenteA4);
    url = fpDANFCe.VozuNFe()->ObterURLConsultaNFCe(n.ide.cUF, n.ide.tpAmb, n.infNFe.versao);
  }
  Text = "Consulte pela Chave de Acesso em " + url;
}

void TfrmVozuDANFCeFortesFrA4::RLLabel37BeforePrint(TRLCustomText& Sender, std::string& Text, bool&) {
  const TNFe& n = NFe();
  // A status of 0 in normal emission means that no answer has been recorded, so a warning replaces
  // the key. A contingency note shows its key even with status 0, since it is printed before being
  // sent.
  const bool naoEnviada = !Contingencia(n) && n.procNFe.cStat == 0;
  Text = naoEnviada ? "NFC-E NÃO ENVIADA PARA SEFAZ" : FormatarChaveAcesso(ExtrairChaveAcesso(n.infNFe.Id));
  // The colour is set on both branches, so the key prints in black whatever colour the label had
  // before.
  Sender.Font.Color = naoEnviada ? clRed : clBlack;
}

void TfrmVozuDANFCeFortesFrA4::rlbConsumidorBeforePrint(TRLBand&, bool&) {
  const TDest& dest = NFe().dest;
  // A foreign identification takes precedence over CNPJCPF when both are filled in; with neither,
  // the consumer is printed as unidentified. Otherwise the length picks the format: up to 11
  // characters is treated as a CPF, anything longer as a CNPJ.
  if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty())
    lCPF_CNPJ_ID->Caption = "CONSUMIDOR NÃO IDENTIFICADO";
  else if (!dest.idEstrangeiro.empty())
    lCPF_CNPJ_ID->Caption = "CNPJ/CPF/ID Estrangeiro -" + dest.idEstrangeiro + " " + dest.xNome;
  else
    lCPF_CNPJ_ID->Caption = "CNPJ/CPF/ID Estrangeiro -" +
                            (Trim(dest.CNPJCPF).size() <= 11 ? foundation::FormatarCPF(dest.CNPJCPF)
                                                             : foundation::FormatarCNPJ(dest.CNPJCPF)) +
                            " " + dest.xNome;
  const TEnderDest& e = dest.enderDest;
  lEnderecoConsumidor->Caption =
      Trim(e.xLgr) + " " + Trim(e.nro) + " " + Trim(e.xCpl) + " " + Trim(e.xBairro) + " " + Trim(e.xMun);
}

void TfrmVozuDANFCeFortesFrA4::rlbRodapeBeforePrint(TRLBand&, bool&) {
  const TNFe& n = NFe();
  // Always the component's text for the note, never the note's own.
  if (fpDANFCe.VozuNFe() == nullptr) throw vero::rtl::Exception(kSemComponenteA4);
  // The text is reduced to the bare address before it is encoded. Unlike the consultation address
  // in RLLabel35BeforePrint, this always needs the component, hence the exception above when there
  // is none.
  imgQRCode->Text = SomenteURLQRCode(fpDANFCe.VozuNFe()->ObterURLQRCode(n));
  // A receipt time of 0 means that none is recorded; the date is then left blank and not printed
  // as the zero date.
  lProtocolo->Caption = "Protocolo de Autorização: " + n.procNFe.nProt + " " +
                        (n.procNFe.dhRecbto != 0 ? foundation::FormatDateTimeBr(n.procNFe.dhRecbto) : "");
}

void TfrmVozuDANFCeFortesFrA4::lSistemaBeforePrint(TRLCustomText&, std::string& Text, bool&) {
  // The printer's system name replaces the default caption only when it has something other than
  // blanks; otherwise the text passed in stays.
  if (!Trim(fpDANFCe.Sistema()).empty()) Text = fpDANFCe.Sistema();
}

}  // namespace vero::documents::nfe::danfe
