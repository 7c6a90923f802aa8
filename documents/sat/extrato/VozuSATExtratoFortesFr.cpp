/*
 * Builds the two receipt reports, sale and cancellation, as bands of controls and fills them from
 * the CF-e while they print. The constructor settles defaults and the logo; Montar then adds the
 * bands, and must run after the paper width and margins are set because every position derives
 * from them. Nothing of the document is written at that stage: each band gets a BeforePrint
 * handler that reads the CF-e, decides whether the band prints, sets its texts and recomputes its
 * height. Record handlers move the shared indices IndiceItem, IndicePagamento and
 * IndiceObservacao, which the band handlers then read. ModoResumido, fLogo and fCanvas are shared
 * by the handlers in the same way.
 */
#include "documents/sat/extrato/VozuSATExtratoFortesFr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversao.h"
#include "documents/report/RLConstrutores.h"
#include "documents/sat/extrato/VozuSATExtratoFortes.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::sat {

using namespace vero::documents::report;
using vero::foundation::FormatFloatBr;
using vero::rtl::Trim;

namespace {

const std::string CRLF = "\r\n";
// Side of the square QR code in pixels; PreencherBlocoCFe uses it for centring and for the block's
// height, so control and layout must keep the same value.
constexpr double kAlturaQRCode = 135;

// Controls tagged so sit on the row of the control before them.
constexpr int kMesmaLinha = 1;

// Rows are the font's pixels and 4 more.
TRLMemo& Memo(TRLBand& B, const std::string& AName, double W, double APx, bool ABold = false,
              TRLAlignment AAlign = TRLAlignment::taCenter) {
  return MemoPx(B, AName, W, APx + 4, APx, ABold, AAlign);
}

// Follows the same row rule as Memo: a font of 9 pixels gives a row of 13, and one of 11 gives 15.
TRLLabel& Rotulo(TRLBand& B, const std::string& AName, double ALeft, double W, double APx, bool ABold,
                 TRLAlignment AAlign, const std::string& ACaption = "") {
  return RotuloPx(B, AName, ALeft, W, APx + 4, APx, ABold, AAlign, ACaption);
}

TRLDraw& Pontilhado(TRLBand& B, const std::string& AName, double W) {
  TRLDraw& d = B.Add<TRLDraw>(AName, 0, 0, W, 5);
  d.DrawKind = TRLDrawKind::dkLine;
  d.Pen.Style = TRLPenStyle::psDot;
  return d;
}

// A label on the left and its value right-aligned, on one row.
TRLLabel& Par(TRLBand& B, const std::string& ANome, const std::string& ATitulo, double W, double APx = 11,
              bool ANegrito = false) {
  // The row is split 70/30, so on a width of 280 the title gets 196 and the value 84. The value
  // starts without a caption; the band's handler sets it through the returned reference.
  Rotulo(B, ANome + "Titulo", 0, W * 0.7, APx, ANegrito, TRLAlignment::taLeftJustify, ATitulo);
  TRLLabel& v = Rotulo(B, ANome, W * 0.7, W * 0.3, APx, ANegrito, TRLAlignment::taRightJustify);
  v.Tag = kMesmaLinha;
  return v;
}

// Visible controls one under the other in the order they were added (those
// tagged kMesmaLinha beside the one before); the band as tall as they are.
void Empilhar(TRLBand& B, const TRLCanvas& C) {
  // topo is the top of the current row and fundo the lowest point reached so far. Heights of 15,
  // 20 (tagged) and 13 give tops of 0, 0 and 20 and a band of 33.
  double topo = 0, fundo = 0;
  for (const auto& c : B.Controls()) {
    // Hidden controls take no room. A tagged control must be hidden together with the one it sits
    // beside; left visible alone, it would land on the row above.
    if (!c->Visible) continue;
    const double h = c->PrintHeight(C);
    if (c->Tag == kMesmaLinha) {
      c->Top = topo;
      fundo = std::max(fundo, topo + h);
    } else {
      topo = fundo;
      c->Top = topo;
      fundo = topo + h;
    }
  }
  // A band whose controls are all hidden still keeps a height of 1.
  B.Height = std::max(fundo, 1.0);
}

std::string Valor(const Money& AValor) { return FormatFloatBr(AValor.ToDouble()); }
// The sign comes from the mask: callers pass a positive amount with "-,0.00" for a discount and
// "+,0.00" for an addition.
std::string Valor(const Money& AValor, const char* AMascara) { return FormatFloatBr(AValor.ToDouble(), AMascara); }
// The mask asks for nine digits in groups of three, so shorter series numbers keep their leading
// zeros.
std::string NumeroSerie(int32_t ASerie) { return FormatFloatBr(ASerie, "000,000,000"); }
std::string DataHora(vero::rtl::TDateTime AValor) {
  return vero::foundation::FormatDateTimeBr(AValor, "DD/MM/YYYY - hh:nn:ss");
}
std::string Substituir(const std::string& ATexto, const std::string& ADe, const std::string& APara) {
  return vero::rtl::StringReplace(ATexto, ADe, APara, vero::rtl::rfReplaceAll);
}

// Decides both whether the test band prints and whether the receipt number is replaced by
// "000000".
bool Homologacao(const TCFe& ACFe) { return ACFe.ide.tpAmb == cnv::TvknTipoAmbiente::taHomologacao; }

std::string MontarEndereco(const TCFe& ACFe) {
  const TenderEmit& e = ACFe.Emit.EnderEmit;
  std::string s = e.xLgr;
  if (!e.nro.empty()) s += ", " + e.nro;
  if (!e.xCpl.empty()) s += " - " + e.xCpl;
  // The line break comes after street, number and complement, so district, city and CEP start the
  // second line of the memo. A CEP of 0 counts as absent.
  s += CRLF;
  if (!e.xBairro.empty()) s += e.xBairro;
  if (!e.xMun.empty()) s += " - " + e.xMun;
  if (e.CEP != 0) s += " - " + vero::foundation::FormatarCEP(e.CEP);
  return s;
}

std::string MontarDocumentos(const TCFe& ACFe) {
  std::string s = "CNPJ:" + ACFe.Emit.CNPJ;
  // IE and IM appear only when filled in, while the CNPJ label is written in every case. All of it
  // stays on one line, which PreencherCliche shrinks to fit.
  if (!ACFe.Emit.IE.empty()) s += " IE:" + ACFe.Emit.IE;
  if (!ACFe.Emit.IM.empty()) s += " IM:" + ACFe.Emit.IM;
  return s;
}

// The texts of the side panel beside a QR code, or below it.
struct TLateral {
  // Consumidor, ConsumidorTexto, MsgApp and Asterisco stay null when MontarBlocoCFe is told to
  // leave them out, so test them before use. Serie and Data are set in every block.
  TRLLabel* Consumidor = nullptr;
  TRLMemo* ConsumidorTexto = nullptr;
  TRLLabel* Serie = nullptr;
  TRLLabel* Data = nullptr;
  TRLMemo* MsgApp = nullptr;
  TRLLabel* Asterisco = nullptr;
};

// The issuer's block, shared by both reports.
struct TCliche {
  // Plain pointers to controls that the band created through Add; they are valid as long as the
  // band is, and nothing here frees them.
  TRLImage* Logo;
  TRLMemo *NomeFantasia, *RazaoSocial, *Endereco, *Documentos;
};

}  // namespace

TVozuSATExtratoFortesFr::TVozuSATExtratoFortesFr(TVozuSATExtratoFortes& AOwner) : Extrato(AOwner) {
  rlVenda.Name = "rlVenda";
  rlCancelamento.Name = "rlCancelamento";
  for (TRLReport* r : {&rlVenda, &rlCancelamento}) {
    r->Font = FontePx(11);
    // Starting values only: GerarRelatorio replaces paper size and roll width before it calls
    // Montar.
    r->PageSetup.PaperSize = TRLPaperSize::fpCustom;
    r->PageSetup.RollWidth = 80;
    // A single record.
    r->OnDataRecord = [](TRLReport&, int ARecNo, bool& AEof) { AEof = ARecNo > 1; };
  }
  // FormCreate: the logo file, when there is one, becomes the picture.
  const TVozuSATExtratoFortes& E = Extrato;
  if (E.LogoVisible) {
    std::error_code ec;
    // The error_code overload answers false for a path that cannot be examined instead of
    // throwing, so a bad logo path falls through to the picture already held.
    if (!E.Logo().empty() && std::filesystem::is_regular_file(E.Logo(), ec)) {
      // Loads into the picture of the owning object, not of this form, so the image outlives this
      // print.
      Extrato.PictureLogo().LoadFromFile(E.Logo());
      fLogo = true;
    } else {
      // A throwaway image tries the picture data first. fLogo becomes true only if the data loads
      // and has some size, so an empty picture reserves no space on the receipt.
      TRLImage prova("prova");
      fLogo = TDFeReportFortes::CarregarLogo(prova, E.PictureLogo().Data) &&
              prova.PictureWidth() + prova.PictureHeight() > 0;
    }
  }
}

const TCFe& TVozuSATExtratoFortesFr::CFe() const { return *Extrato.CFe(); }
// Dereferences without a test, so the cancellation must be set. Montar builds both reports even
// for a sale; for that reason this is called only inside handlers of rlCancelamento, never while
// the bands are being built.
const TCFeCanc& TVozuSATExtratoFortesFr::CFeCanc() const { return *Extrato.CFeCanc(); }

// Answers the largest count of ACaracter that still fits. It measures strings one character longer
// each time, so with characters 2 mm wide and 71 mm of room it stops at 35. The limit of 1000 ends
// the loop even if the font measures as zero.
int TVozuSATExtratoFortesFr::CaracteresQueCabem(double ALargura, const TRLFont& AFonte, char ACaracter) const {
  const double alvo = PxToMm(ALargura);
  int n = 0;
  while (fCanvas.TextWidth(AFonte, std::string(std::size_t(n + 1), ACaracter)) <= alvo && n < 1000) ++n;
  return n;
}

// Finds the first count of "*" that reaches the width, then takes two off as a margin: at 1.5 mm
// each and 60 mm of room, n stops at 40 and the answer is 38. MontarVenda uses it to size the item
// lines.
int TVozuSATExtratoFortesFr::ColunasQueCabem(double ALargura, const TRLFont& AFonte) const {
  const double alvo = PxToMm(ALargura);
  int n = 0;
  while (fCanvas.TextWidth(AFonte, std::string(std::size_t(n), '*')) < alvo && n < 1000) ++n;
  return n - 2;
}

// "= T E S T E =" and three rules of ">" as wide as the roll, for a
// homologation sale.
void TVozuSATExtratoFortesFr::MontarTeste(TRLBand& B, double W, const std::string& ANome) {
  Memo(B, ANome, W, 11, true).SetText("= T E S T E =");
  std::vector<TRLMemo*> regras;
  // The three rules are created empty, because their length depends on the font measured when the
  // band prints.
  for (int i = 1; i <= 3; ++i) regras.push_back(&Memo(B, ANome + std::to_string(i), W, 11));
  // regras and W are copied into the handler, since it runs after this method has returned. The
  // controls behind the pointers belong to the band.
  B.BeforePrint = [this, regras, W](TRLBand& ABand, bool& PrintIt) {
    PrintIt = Homologacao(CFe());
    for (TRLMemo* m : regras) {
      // Without wrapping, a rule that measures slightly too wide stays on one row.
      m->WordWrap = false;
      // At least one character is written, even where the width holds none.
      m->SetText(std::string(std::size_t(std::max(CaracteresQueCabem(W, m->Font, '>'), 1)), '>'));
    }
    Empilhar(ABand, fCanvas);
  };
}

// Needs the final RollWidth and margins, both in millimetres: a roll of 80 with margins of 2 on
// each side leaves 76, converted to pixels for the controls. Call it once per form, because each
// call adds the bands again.
void TVozuSATExtratoFortesFr::Montar() {
  auto largura = [](const TRLReport& r) {
    return MmToPx(r.PageSetup.RollWidth - r.Margins.Left - r.Margins.Right);
  };
  MontarVenda(largura(rlVenda));
  MontarCancelamento(largura(rlCancelamento));
}

namespace {

// ASufixo keeps the control names of the sale and the cancellation apart. The logo is added before
// the memos so that Empilhar puts it on top of them.
TCliche MontarCliche(TRLBand& B, double W, const TVozuSATExtratoFortes& E, bool ALogo, const std::string& ASufixo) {
  TCliche c;
  c.Logo = &B.Add<TRLImage>("imgLogo" + ASufixo, 0, 0, E.LogoWidth, E.LogoHeigth);
  c.Logo->Visible = ALogo;
  if (ALogo) TDFeReportFortes::CarregarLogo(*c.Logo, E.PictureLogo().Data);
  // Stretching takes precedence: with both options on, only Stretch is set.
  c.Logo->Scaled = E.LogoAutoSize && !E.LogoStretch;
  c.Logo->Stretch = E.LogoStretch;
  c.Logo->Center = E.LogoCenter;
  c.NomeFantasia = &Memo(B, "lNomeFantasia" + ASufixo, W, 16, true);
  c.RazaoSocial = &Memo(B, "lRazaoSocial" + ASufixo, W, 11);
  c.Endereco = &Memo(B, "lEndereco" + ASufixo, W, 11);
  c.Documentos = &Memo(B, "lEmitCNPJ_IE_IM" + ASufixo, W, 11);
  // The document line must not wrap, so that shrinking its font is what makes it fit.
  c.Documentos->WordWrap = false;
  return c;
}

// Fills the issuer's memos and places the logo beside or above them.
void PreencherCliche(TCliche& c, TRLBand& B, double W, const TVozuSATExtratoFortes& E, const TCFe& ACFe,
                     const TRLCanvas& C) {
  c.NomeFantasia->SetText(ACFe.Emit.xFant);
  c.RazaoSocial->SetText(ACFe.Emit.xNome);
  c.Endereco->SetText(MontarEndereco(ACFe));
  c.Documentos->SetText(MontarDocumentos(ACFe));
  // A hidden logo gives up its column as well, and the memos take the full width.
  const bool lateral = c.Logo->Visible && E.ImprimeLogoLateral;
  // With a width of 280 and a logo of 77 beside them, the memos start at 77 and are 203 wide;
  // otherwise they start at 0.
  const double esquerda = lateral ? E.LogoWidth : 0;
  for (TRLMemo* m : {c.NomeFantasia, c.RazaoSocial, c.Endereco, c.Documentos}) {
    m->Left = esquerda;
    m->Width = W - esquerda;
  }
  // Back to 11 before shrinking, or a second run would start from the size the last one ended
  // with. The width is set beforehand because the fit depends on it.
  c.Documentos->Font = FontePx(11);
  TDFeReportFortes::ReduzirFonteAteCaber(*c.Documentos, 6);
  if (lateral) {
    c.Logo->SetBounds(0, 0, E.LogoWidth, E.LogoHeigth);
    double y = 0;
    for (TRLMemo* m : {c.NomeFantasia, c.RazaoSocial, c.Endereco, c.Documentos}) {
      m->Top = y;
      y += m->PrintHeight(C);
    }
    // The band takes the taller of the two columns: memos ending at 60 beside a logo of 50 give
    // 60.
    B.Height = std::max<double>(y, E.LogoHeigth);
  } else {
    // Here the logo spans the width above the texts, and Empilhar works out the tops; a hidden
    // logo takes no room.
    c.Logo->SetBounds(0, 0, W, E.LogoHeigth);
    Empilhar(B, C);
  }
}

// The series, date and key of one CF-e, its two barcodes and its QR code
// with the side panel.
struct TBlocoCFe {
  // SAT, Serie and DataHora are the rows above the key. Lado repeats series and date for the side
  // panel, and PreencherBlocoCFe shows one set or the other.
  TRLLabel *SAT, *Serie, *DataHora;
  TRLMemo* Chave;
  TRLBarcode *Barras1, *Barras2;
  TRLQRCode* QRCode;
  TLateral Lado;
};

TBlocoCFe MontarBlocoCFe(TRLBand& B, double W, const std::string& ASufixo, bool AConsumidor, bool AMsgApp,
                         bool AAsterisco) {
  // Only creates the controls and their widths; tops come later from PreencherBlocoCFe. The three
  // flags choose the optional panel texts, whose pointers stay null when left out.
  TBlocoCFe b;
  b.SAT = &Rotulo(B, "lTitSAT" + ASufixo, 0, W / 2, 11, false, TRLAlignment::taRightJustify, "SAT N°: ");
  b.Serie = &Rotulo(B, "lNumSAT" + ASufixo, W / 2, W / 2, 11, true, TRLAlignment::taLeftJustify);
  b.Serie->Tag = kMesmaLinha;
  b.DataHora = &Rotulo(B, "lDataHora" + ASufixo, 0, W, 11, false, TRLAlignment::taCenter);
  b.Chave = &Memo(B, "lChaveAcesso" + ASufixo, W, 9);
  b.Barras1 = &B.Add<TRLBarcode>("bcChaveAcesso1" + ASufixo, 0, 0, W, 30);
  b.Barras2 = &B.Add<TRLBarcode>("bcChaveAcesso2" + ASufixo, 0, 0, W, 30);
  for (TRLBarcode* bc : {b.Barras1, b.Barras2}) {
    // Code 128 C packs digits in pairs, so each barcode needs an even number of them; the key is
    // cut into pieces of 22 for that reason.
    bc->BarcodeType = TRLBarcodeType::bcCode128C;
    bc->Module = 1.2;
  }
  b.QRCode = &B.Add<TRLQRCode>("imgQRCode" + ASufixo, 0, 0, kAlturaQRCode, kAlturaQRCode);
  // The side panel starts at the middle of the width and fills the right half.
  const double metade = W / 2;
  if (AConsumidor) {
    b.Lado.Consumidor = &Rotulo(B, "lTitConsumidor" + ASufixo, metade, metade, 7, true,
                                TRLAlignment::taLeftJustify, "Consumidor");
    b.Lado.ConsumidorTexto = &Memo(B, "mConsumidor" + ASufixo, metade, 7, false, TRLAlignment::taLeftJustify);
    b.Lado.ConsumidorTexto->Left = metade;
  }
  b.Lado.Serie = &Rotulo(B, "lNumSATLateral" + ASufixo, metade, metade, 7, true, TRLAlignment::taLeftJustify);
  b.Lado.Data = &Rotulo(B, "lDataHoraLateral" + ASufixo, metade, metade, 7, false, TRLAlignment::taLeftJustify);
  if (AMsgApp) {
    b.Lado.MsgApp = &Memo(B, "mMsgAppQRCodeLateral" + ASufixo, metade, 7, false, TRLAlignment::taLeftJustify);
    b.Lado.MsgApp->Left = metade;
  }
  if (AAsterisco)
    b.Lado.Asterisco = &Rotulo(B, "lAsteriscoLateral" + ASufixo, metade, metade, 7, false,
                               TRLAlignment::taLeftJustify, "* Valor Aproximado dos Tributos dos Itens");
  return b;
}

// Fills a block and lays it out from ATopo down; answers its bottom.
double PreencherBlocoCFe(TBlocoCFe& b, double W, const TRLCanvas& C, double ATopo, const std::string& AID,
                         int32_t ASerie, vero::rtl::TDateTime AData, const std::string& AQRCode, bool AQRVisivel,
                         bool ALateral, const std::string& AConsumidor, const std::string& AMsgApp) {
  b.Serie->Caption = NumeroSerie(ASerie);
  b.DataHora->Caption = DataHora(AData);
  // With the side panel on, series and date are shown there, so the rows above the key disappear.
  b.SAT->Visible = b.Serie->Visible = b.DataHora->Visible = !ALateral;
  b.Chave->SetText(FormatarChaveAcesso(AID));
  b.Barras1->Caption = AID.substr(0, 22);
  // substr throws when its start lies past the end, so a key of 22 characters or fewer leaves the
  // second barcode without text. A key of 44 splits into 22 and 22.
  b.Barras2->Caption = AID.size() > 22 ? AID.substr(22, 22) : std::string();
  b.QRCode->Visible = AQRVisivel;
  b.QRCode->Text = AQRCode;

  double y = ATopo;
  // Places one control at the running position and moves y below it. A hidden control is skipped
  // and leaves y as it is, so the next one closes the gap.
  auto colocar = [&](TRLControl& c, double ALeft) {
    if (!c.Visible) return;
    c.Left = ALeft;
    c.Top = y;
    y += c.PrintHeight(C);
  };
  colocar(*b.SAT, 0);
  b.Serie->Top = b.SAT->Top;
  // Title and series share a row, so y must clear the taller of the two.
  if (b.SAT->Visible) y = std::max(y, b.Serie->Top + b.Serie->Height);
  colocar(*b.DataHora, 0);
  colocar(*b.Chave, 0);
  y += 2;
  colocar(*b.Barras1, (W - 160) / 2);
  y += 2;
  colocar(*b.Barras2, (W - 160) / 2);
  y += 4;

  // The QR code alone, centred, or with the side panel in the right half.
  const double topoQR = y;
  // Collects the panel texts in the order they appear from top to bottom; the pass further down
  // gives tops only to the visible ones.
  std::vector<TRLControl*> lado;
  TLateral& l = b.Lado;
  if (l.Consumidor) {
    // Heading and text are hidden together, so a receipt without consumer data has no lone
    // "Consumidor" heading.
    l.Consumidor->Visible = l.ConsumidorTexto->Visible = ALateral && !AConsumidor.empty();
    l.ConsumidorTexto->SetText(AConsumidor);
    lado.push_back(l.Consumidor);
    lado.push_back(l.ConsumidorTexto);
  }
  l.Serie->Caption = "N° Série SAT " + NumeroSerie(ASerie);
  l.Data->Caption = DataHora(AData);
  lado.push_back(l.Serie);
  lado.push_back(l.Data);
  l.Serie->Visible = l.Data->Visible = ALateral;
  if (l.MsgApp) {
    l.MsgApp->SetText(AMsgApp);
    l.MsgApp->Visible = ALateral && !AMsgApp.empty();
    lado.push_back(l.MsgApp);
  }
  if (l.Asterisco) {
    l.Asterisco->Visible = ALateral;
    lado.push_back(l.Asterisco);
  }
  // On a width of 280 the code sits at 2.5 inside the left half, or at 72.5 when centred alone.
  b.QRCode->Left = ALateral ? (W / 2 - kAlturaQRCode) / 2 : (W - kAlturaQRCode) / 2;
  b.QRCode->Top = topoQR;
  // The panel runs down from the same top as the QR code with its own position, independent of y.
  double yLado = topoQR;
  for (TRLControl* c : lado) {
    if (!c->Visible) continue;
    c->Top = yLado;
    yLado += c->PrintHeight(C);
  }
  const bool algo = b.QRCode->Visible || ALateral;
  // The bottom is that of the longer column plus 2. From a top of 100, a QR code of 135 beside a
  // panel ending at 180 gives 237; with the code hidden, the same panel gives 182. With neither
  // shown, the block ends at topoQR.
  return algo ? std::max(topoQR + (b.QRCode->Visible ? kAlturaQRCode : 0), yLado) + 2 : topoQR;
}

// Answers "document - name", or the one that is present. With both blank it gives the unidentified
// text if ImprimeCPFNaoInformado is on; otherwise an empty string, which makes PreencherBlocoCFe
// hide the consumer lines.
std::string ConsumidorLateral(const TVozuSATExtratoFortes& E, const TCFe& ACFe) {
  const std::string documento = Trim(ACFe.Dest.CNPJCPF);
  std::string nome = Trim(ACFe.Dest.xNome);
  if (nome.empty() && E.ImprimeCPFNaoInformado && documento.empty()) nome = "CONSUMIDOR NÃO IDENTIFICADO";
  if (documento.empty()) return nome;
  return vero::foundation::FormatarCNPJouCPF(documento) + (nome.empty() ? "" : " - " + nome);
}

// Never empty: without a document it answers the unidentified text regardless of
// ImprimeCPFNaoInformado. The callers test that option themselves when they decide whether the
// line shows.
std::string CPFCNPJConsumidor(const TCFe& ACFe) {
  const std::string documento = Trim(ACFe.Dest.CNPJCPF);
  return documento.empty() ? std::string("CONSUMIDOR NÃO IDENTIFICADO")
                           : vero::foundation::FormatarCNPJouCPF(documento);
}

}  // namespace

// Adds the sale's bands in receipt order. The handlers run after this method has returned, so they
// may capture by reference only the controls and E, which live on; plain locals such as W, x and
// bloco are captured by value. Keep to that when adding a handler.
void TVozuSATExtratoFortesFr::MontarVenda(double W) {
  TVozuSATExtratoFortes& E = Extrato;
  TRLReport& R = rlVenda;

  // ---- header ----
  TRLSubDetail& cab = R.AddSubDetail("rlbsCabecalho");
  cab.OnDataRecord = [](TRLSubDetail&, int ARecNo, bool& AEof) { AEof = ARecNo > 1; };
  TRLBand& cliche = cab.AddBand("rlbDadosCliche", TRLBandType::btDetail, 60);
  // Held by a shared_ptr because the handler outlives this scope, and its copy keeps the pointers
  // available.
  auto c = std::make_shared<TCliche>(MontarCliche(cliche, W, E, fLogo, ""));
  cliche.BeforePrint = [=, this, &E](TRLBand& B, bool&) { PreencherCliche(*c, B, W, E, CFe(), fCanvas); };

  TRLBand& numero = R.AddBand("rlbNumExtrato", TRLBandType::btDetail, 14);
  TRLMemo& lNumeroExtrato = Memo(numero, "lNumeroExtrato", W, 9, true);
  // Kept on one line, since the report's BeforePrint shrinks the font until the text fits.
  lNumeroExtrato.WordWrap = false;

  MontarTeste(R.AddBand("rlbTeste", TRLBandType::btDetail, 50), W, "lTeste");

  TRLBand& consumidor = R.AddBand("rlbConsumidor", TRLBandType::btDetail, 30);
  Pontilhado(consumidor, "RLDrawConsumidor1", W);
  TRLMemo& lRazaoSocialNome = Memo(consumidor, "lRazaoSocialNome", W, 9, false, TRLAlignment::taLeftJustify);
  TRLMemo& lCPF_CNPJ = Memo(consumidor, "lCPF_CNPJ", W, 9, false, TRLAlignment::taLeftJustify);
  Pontilhado(consumidor, "RLDrawConsumidor2", W);
  consumidor.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TCFe& cfe = CFe();
    // With the side panel on, the consumer is shown beside the QR code, so this band is dropped.
    // Otherwise it prints when there is a document, or when an unidentified consumer is to be
    // stated.
    PrintIt = !E.ImprimeQRCodeLateral && (!Trim(cfe.Dest.CNPJCPF).empty() || E.ImprimeCPFNaoInformado);
    if (!PrintIt) return;
    lCPF_CNPJ.SetText(Substituir("CPF/CNPJ Consumidor: <CPF_CNPJ>", "<CPF_CNPJ>", CPFCNPJConsumidor(cfe)));
    // A blank name hides the memo, and Empilhar moves the document line up between the two rules.
    lRazaoSocialNome.Visible = !Trim(cfe.Dest.xNome).empty();
    lRazaoSocialNome.SetText(Substituir("Razão Social/Nome: <xNome>", "<xNome>", cfe.Dest.xNome));
    Empilhar(B, fCanvas);
  };

  TRLBand& legenda = R.AddBand("rlbLegenda", TRLBandType::btDetail, 20);
  Pontilhado(legenda, "RLDrawLegenda", W);
  Memo(legenda, "lLegenda", W, 9, true, TRLAlignment::taLeftJustify)
      .SetText("#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$");
  legenda.BeforePrint = [this](TRLBand& B, bool& PrintIt) {
    PrintIt = !ModoResumido;
    Empilhar(B, fCanvas);
  };

  // ---- items ----
  TRLSubDetail& itens = R.AddSubDetail("rlsbDetItem");
  itens.OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    // Records count from 1 and items from 0: three items give indices 0 to 2, and record 4 sets
    // index 3 together with AEof. The index is then past the end, so summary bands must read
    // totals and not Det.Item(IndiceItem).
    IndiceItem = ARecNo - 1;
    AEof = ARecNo > CFe().Det.Count();
  };
  TRLBand& detItem = itens.AddBand("rlbDetItem", TRLBandType::btDetail, 14);
  TRLLabel& lSequencia = Rotulo(detItem, "lSequencia", 0, 22, 9, false, TRLAlignment::taLeftJustify);
  TRLMemo& mLinhaItem = Memo(detItem, "mLinhaItem", W - 22, 9, false, TRLAlignment::taLeftJustify);
  // The first 22 pixels belong to the sequence number, and the memo takes what is left of the
  // width.
  mLinhaItem.Left = 22;
  TRLLabel& lTotalItem = Rotulo(detItem, "lTotalItem", W * 0.7, W * 0.3, 9, false, TRLAlignment::taRightJustify);
  detItem.BeforePrint = [&, this, W](TRLBand& B, bool& PrintIt) {
    PrintIt = !ModoResumido;
    // The summarised receipt leaves before any item text is built.
    if (!PrintIt) return;
    const TDetCollectionItem& det = CFe().Det.Item(IndiceItem);
    const TProd& prod = det.Prod;
    mLinhaItem.Lines.clear();
    const int colunas = ColunasQueCabem(mLinhaItem.Width, mLinhaItem.Font);
    lSequencia.Caption = vero::foundation::IntToStrZero(det.nItem, 3);
    lTotalItem.Caption = Valor(prod.vProd);
    // The EAN replaces the product code only when the option is on and the item has one; a blank
    // EAN falls back to cProd.
    const std::string codigo = E.ImprimeCodigoEan && !Trim(prod.cEAN).empty() ? Trim(prod.cEAN) : Trim(prod.cProd);
    const std::string quantidade = E.FormatarQuantidade(prod.qCom, false);
    // Fuel is shown with three decimals, whatever the configured mask for unit prices says.
    const std::string unitario =
        FormatFloatBr(prod.vUnCom, prod.Combustivel ? ",0.000" : E.CasasDecimais().MaskvUnCom().c_str());
    const std::string tributos =
        det.Imposto.vItem12741 > Money() ? " (" + Valor(det.Imposto.vItem12741) + ") " : std::string();
    if (E.ImprimeEmUmaLinha) {
      const std::string linha =
          codigo + " [DesProd] " + quantidade + " " + Trim(prod.uCom) + " X " + unitario + tributos;
      // The description gets the columns left over: with 48 columns and a line of 30, w is 18. The
      // nine characters of [DesProd] are part of those 30. A line that already fills the width
      // gives 0, not a negative length.
      const int w = std::max(colunas - vero::foundation::LengthNativeString(linha), 0);
      const std::string desc =
          vero::foundation::PadRight(vero::foundation::LeftStrNativeString(Trim(prod.xProd), w), w);
      mLinhaItem.SetText(Substituir(linha, "[DesProd]", desc));
    } else {
      std::string primeira = codigo + " " + Trim(prod.xProd);
      // Each ";" in the item's additional text starts a new line, so the memo can grow well beyond
      // two rows.
      if (!Trim(det.infAdProd).empty()) primeira += "-" + Substituir(det.infAdProd, ";", CRLF);
      mLinhaItem.SetText(primeira);
      // Appended after SetText, which sets the memo's whole content. The "|" marks show PadSpace
      // where the parts separate when it fills the line to colunas.
      mLinhaItem.Lines.push_back(vero::foundation::PadSpace(
          quantidade + "|" + Trim(prod.uCom) + " X " + unitario + "|" + tributos + "|" + "|", colunas, "|"));
    }
    mLinhaItem.Top = 0;
    // Measured only after the texts are in. The total goes on its own row below: a memo of 26 puts
    // it at 26 and, with a label of 13, makes the band 39.
    const double h = mLinhaItem.PrintHeight(fCanvas);
    lSequencia.Top = 0;
    lTotalItem.Top = h;
    B.Height = h + lTotalItem.Height;
  };

  // The per-item extra lines: each a title and a value right-aligned.
  struct TExtra {
    // Campo is a pointer to a member of TProd, so one loop can build the four bands and read a
    // different amount in each. The amounts are held as positive values and Mascara supplies the
    // sign.
    const char* Banda;
    const char* Titulo;
    const char* Mascara;
    Money TProd::*Campo;
  };
  static constexpr TExtra kExtras[] = {
      {"rlbDescItem", "desconto sobre item", "-,0.00", &TProd::vDesc},
      {"rlbAcresItem", "acréscimo sobre item", "+,0.00", &TProd::vOutro},
      {"rlbRatDescSubTot", "rateio de desconto sobre subtotal", "-,0.00", &TProd::vRatDesc},
      {"rlbRatAcresSubTot", "rateio de acréscimo sobre subtotal", "+,0.00", &TProd::vRatAcr},
  };
  for (const TExtra& x : kExtras) {
    TRLBand& b = itens.AddBand(x.Banda, TRLBandType::btDetail, 13);
    TRLLabel& v = Par(b, std::string("l") + x.Banda, x.Titulo, W, 9);
    // x is copied because the handler needs it at print time, while v refers to the label owned by
    // the band.
    b.BeforePrint = [&, this, x](TRLBand&, bool& PrintIt) {
      const Money valor = CFe().Det.Item(IndiceItem).Prod.*(x.Campo);
      // Zero amounts print no line, nor does the summarised receipt.
      PrintIt = E.ImprimeDescAcrescItem && !ModoResumido && valor > Money();
      v.Caption = Valor(valor, x.Mascara);
    };
  }
  TRLBand& deducao = itens.AddBand("rlbDeducISSQN", TRLBandType::btDetail, 26);
  TRLLabel& lDeducISSQN = Par(deducao, "lDeducISSQN", "Dedução para ISSQN", W, 9);
  TRLLabel& lBaseCalcISSQN = Par(deducao, "lBaseCalcISSQN", "Base de cálculo ISSQN", W, 9);
  deducao.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TISSQN& issqn = CFe().Det.Item(IndiceItem).Imposto.ISSQN;
    // Unlike the discount and addition lines, this band does not depend on ImprimeDescAcrescItem.
    PrintIt = !ModoResumido && issqn.vDeducISSQN > Money();
    lDeducISSQN.Caption = Valor(issqn.vDeducISSQN, "-,0.00");
    lBaseCalcISSQN.Caption = Valor(issqn.vBC);
    Empilhar(B, fCanvas);
  };
  TRLBand& gapItem = itens.AddBand("rlbGapDescAcres", TRLBandType::btDetail, 6);
  gapItem.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const TCFe& cfe = CFe();
    const TDetCollectionItem& det = cfe.Det.Item(IndiceItem);
    const TProd& p = det.Prod;
    const Money z;
    const bool extras = E.ImprimeDescAcrescItem && (p.vDesc > z || p.vOutro > z || p.vRatDesc > z || p.vRatAcr > z);
    // A gap follows only an item that had extra lines and is not the last: of three items, index 2
    // gets none, as rlbGapTotItens already separates the totals.
    PrintIt = !ModoResumido && IndiceItem < cfe.Det.Count() - 1 && (extras || det.Imposto.ISSQN.vDeducISSQN > z);
  };

  TRLBand& gapTot = itens.AddBand("rlbGapTotItens", TRLBandType::btSummary, 6);
  gapTot.BeforePrint = [this](TRLBand&, bool& PrintIt) { PrintIt = !ModoResumido; };
  TRLBand& bruto = itens.AddBand("rlbTotalBruto", TRLBandType::btSummary, 15);
  TRLLabel& lTotalBruto = Par(bruto, "lTotalBruto", "Total Bruto de Itens", W);
  bruto.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const TTotal& t = CFe().Total;
    const Money z;
    // The gross total prints only when something stands between it and the final total. Item
    // additions and discounts count by their difference, so 5 of each cancel out and do not bring
    // the line up.
    PrintIt = t.ICMSTot.vOutro - t.ICMSTot.vDesc != z || t.DescAcrEntr.vDescSubtot != z ||
              t.DescAcrEntr.vAcresSubtot != z;
    lTotalBruto.Caption = Valor(t.ICMSTot.vProd);
  };
  TRLBand& subItem = itens.AddBand("rlbSubDescAcresItem", TRLBandType::btSummary, 15);
  TRLLabel& lSubDescAcresItem = Par(subItem, "lSubDescAcresItem", "Total de descontos / acréscimos sobre item", W);
  subItem.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const TICMSTot& t = CFe().Total.ICMSTot;
    const Money d = t.vOutro - t.vDesc;
    const Money z;
    PrintIt = d != z;
    // An addition of 2 against a discount of 5 gives d = -3, which is turned into 3 and printed
    // with the "-" of the mask. The sign must not come from both number and mask.
    lSubDescAcresItem.Caption = d < z ? Valor(z - d, "-,0.00") : Valor(d, "+,0.00");
  };
  TRLBand& descontos = itens.AddBand("rlbDescontos", TRLBandType::btSummary, 15);
  TRLLabel& lDescontos = Par(descontos, "lDescontos", "Desconto sobre subtotal", W);
  descontos.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const Money v = CFe().Total.DescAcrEntr.vDescSubtot;
    PrintIt = v > Money();
    lDescontos.Caption = Valor(v, "-,0.00");
  };
  TRLBand& acrescimos = itens.AddBand("rlbAcrescimos", TRLBandType::btSummary, 15);
  TRLLabel& lAcrescimos = Par(acrescimos, "lAcrescimos", "Acréscimo sobre subtotal", W);
  acrescimos.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const Money v = CFe().Total.DescAcrEntr.vAcresSubtot;
    PrintIt = v > Money();
    lAcrescimos.Caption = Valor(v, "+,0.00");
  };
  TRLBand& total = itens.AddBand("rlbTotal", TRLBandType::btSummary, 18);
  TRLLabel& lTotal = Par(total, "lTotal", "TOTAL R$", W, 13, true);
  // Leaves PrintIt alone, so the final total also appears on the summarised receipt.
  total.BeforePrint = [&, this](TRLBand&, bool&) { lTotal.Caption = Valor(CFe().Total.vCFe); };

  // ---- payments ----
  TRLSubDetail& pagamentos = R.AddSubDetail("rlsbPagamentos");
  pagamentos.OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    // Same counting as for the items: record 1 reads payment 0, and a sale without payments ends
    // at the first record.
    IndicePagamento = ARecNo - 1;
    AEof = ARecNo > CFe().Pagto.Count();
  };
  pagamentos.AddBand("rlbGap1", TRLBandType::btHeader, 6);
  TRLBand& pagamento = pagamentos.AddBand("rlbPagamento", TRLBandType::btDetail, 15);
  TRLLabel& lMeioPagamento = Rotulo(pagamento, "lMeioPagamento", 0, W * 0.7, 11, false, TRLAlignment::taLeftJustify);
  TRLLabel& lPagamento = Rotulo(pagamento, "lPagamento", W * 0.7, W * 0.3, 11, false, TRLAlignment::taRightJustify);
  pagamento.BeforePrint = [&, this](TRLBand&, bool&) {
    const TMPCollectionItem& mp = CFe().Pagto.Item(IndicePagamento);
    lMeioPagamento.Caption = cnv::CodigoMPToDescStr(mp.cMP);
    lPagamento.Caption = Valor(mp.vMP);
  };
  TRLBand& troco = pagamentos.AddBand("rlbTroco", TRLBandType::btSummary, 18);
  TRLLabel& lTroco = Par(troco, "lTroco", "Troco R$", W, 13);
  troco.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    // Change of zero prints no line.
    PrintIt = CFe().Pagto.vTroco > Money();
    lTroco.Caption = Valor(CFe().Pagto.vTroco);
  };

  // ---- fiscal observations ----
  TRLSubDetail& obsFisco = R.AddSubDetail("rlsbObsFisco");
  obsFisco.OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    IndiceObservacao = ARecNo - 1;
    // LinhasObservacao is filled by the report's own BeforePrint. When it is empty, record 1
    // already ends the data, and the band handler never indexes into it.
    AEof = ARecNo > static_cast<int>(LinhasObservacao.size());
  };
  TRLBand& obs = obsFisco.AddBand("rlbObsFisco", TRLBandType::btDetail, 13);
  TRLMemo& mObsFisco = Memo(obs, "mObsFisco", W, 9, false, TRLAlignment::taLeftJustify);
  obs.BeforePrint = [&, this](TRLBand& B, bool&) {
    mObsFisco.SetText(LinhasObservacao[std::size_t(IndiceObservacao)]);
    Empilhar(B, fCanvas);
  };

  // ---- delivery and taxpayer's observations ----
  TRLBand& entrega = R.AddBand("rlDadosEntrega", TRLBandType::btDetail, 20);
  TRLMemo& mEndEnt = Memo(entrega, "mEndEnt", W, 11, false, TRLAlignment::taLeftJustify);
  entrega.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TEntrega& e = CFe().Entrega;
    // One filled field among street, number, complement, district and city is enough to print the
    // band; a state alone is not.
    PrintIt = !(Trim(e.xLgr).empty() && Trim(e.nro).empty() && Trim(e.xCpl).empty() && Trim(e.xBairro).empty() &&
                Trim(e.xMun).empty());
    if (!PrintIt) return;
    std::string t = "ENDEREÇO DE ENTREGA: " + e.xLgr;
    if (!e.nro.empty()) t += ", " + e.nro;
    if (!e.xCpl.empty()) t += " " + e.xCpl;
    if (!e.xBairro.empty()) t += " " + e.xBairro;
    // The state is written only after a city, joined by "-".
    if (!e.xMun.empty()) t += " " + e.xMun + "-" + e.UF;
    mEndEnt.SetText(t);
    Empilhar(B, fCanvas);
    // Empilhar sets the height from scratch, so the space below has to be added after it.
    B.Height += 6;
  };

  TRLBand& contrib = R.AddBand("rlObsContrib", TRLBandType::btDetail, 60);
  Memo(contrib, "lTitObsContrib", W, 11, true, TRLAlignment::taLeftJustify).SetText("OBSERVAÇÕES DO CONTRIBUINTE");
  TRLMemo& mObsContrib = Memo(contrib, "mObsContrib", W, 9, true, TRLAlignment::taLeftJustify);
  mObsContrib.Font.Name = "Courier New";
  TRLMemo& lTitLei12741 = Memo(contrib, "lTitLei12741", W * 0.7, 9, false, TRLAlignment::taLeftJustify);
  lTitLei12741.SetText("Valor aproximado dos Tributos deste Cupom" + CRLF + "(Conforme Lei Fed. 12.741/2012)");
  TRLLabel& lValLei12741 = Rotulo(contrib, "lValLei12741", W * 0.7, W * 0.3, 9, true, TRLAlignment::taRightJustify);
  // Puts the value beside the two-line title. Both are hidden together in the handler, as Empilhar
  // requires of a tagged control.
  lValLei12741.Tag = kMesmaLinha;
  TRLLabel& lAsterisco = Rotulo(contrib, "lAsterisco", 0, W, 9, false, TRLAlignment::taLeftJustify,
                                "* Valor Aproximado dos Tributos dos Itens");
  contrib.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TCFe& cfe = CFe();
    // The band prints for the taxpayer's text, or for the tax total when ImprimeMsgOlhoNoImposto
    // is on and the total is above zero.
    PrintIt = !cfe.InfAdic.infCpl.empty() || (E.ImprimeMsgOlhoNoImposto && cfe.Total.vCFeLei12741 > Money());
    if (!PrintIt) return;
    // Each ";" in the free text becomes a line break.
    mObsContrib.SetText(Substituir(cfe.InfAdic.infCpl, ";", CRLF));
    mObsContrib.Visible = !cfe.InfAdic.infCpl.empty();
    lTitLei12741.Visible = lValLei12741.Visible = cfe.Total.vCFeLei12741 > Money();
    lValLei12741.Caption = Valor(cfe.Total.vCFeLei12741);
    // With the QR code beside the texts the note goes to its side panel.
    lAsterisco.Visible = !ModoResumido && !E.ImprimeQRCodeLateral;
    Empilhar(B, fCanvas);
    B.Height += 6;
  };

  // ---- footer ----
  TRLBand& rodape = R.AddBand("rlbRodape", TRLBandType::btDetail, 300);
  // The sale uses all the optional panel texts: consumer, message and the note on item taxes.
  auto bloco = std::make_shared<TBlocoCFe>(MontarBlocoCFe(rodape, W, "", true, true, true));
  TRLMemo& mMsgAppQRCode = Memo(rodape, "mMsgAppQRCode", W, 9);
  TRLMemo& mSwHouseSite = Memo(rodape, "mSwHouseSite", W, 8);
  mSwHouseSite.Font.Name = "Courier New";
  TRLDraw& fim = Pontilhado(rodape, "RLDrawFinal", W);
  rodape.BeforePrint = [&, this, bloco, W](TRLBand& B, bool&) {
    const TCFe& cfe = CFe();
    const bool lateral = E.ImprimeQRCodeLateral;
    const std::string qrcode = E.CalcularConteudoQRCode(cfe.infCFe.ID, cfe.ide.DataHora, cfe.Total.vCFe.ToDouble(),
                                                        cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE);
    // Lays out key, barcodes and QR code from the top of the band and answers where they end; the
    // remaining controls are placed from that y on. Empilhar is not used here, because the side
    // panel needs two columns.
    double y = PreencherBlocoCFe(*bloco, W, fCanvas, 0, cfe.infCFe.ID, cfe.ide.nserieSAT, cfe.ide.DataHora, qrcode,
                                 E.ImprimeQRCode, lateral, ConsumidorLateral(E, cfe), E.MsgAppQRCode);
    // The message appears once: in the side panel when that is on, otherwise below the QR code.
    mMsgAppQRCode.Visible = !lateral;
    mMsgAppQRCode.SetText(E.MsgAppQRCode);
    std::vector<std::string> sw;
    if (!E.Sistema().empty()) sw.push_back(E.Sistema());
    if (!E.Site().empty()) sw.push_back(E.Site());
    mSwHouseSite.Lines = sw;
    // With neither system nor site given, the memo is hidden and takes no room.
    mSwHouseSite.Visible = !sw.empty();
    for (TRLControl* c : std::initializer_list<TRLControl*>{&mMsgAppQRCode, &mSwHouseSite}) {
      if (!c->Visible) continue;
      c->Top = y;
      y += c->PrintHeight(fCanvas);
    }
    // EspacoFinal adds blank paper before the closing rule, which therefore marks the true end of
    // the receipt.
    y += E.EspacoFinal;
    fim.Top = y;
    B.Height = y + fim.Height;
  };

  // rlVendaBeforePrint: the number and the observation lines.
  R.BeforePrint = [&, this](TRLReport&, bool&) {
    const TCFe& cfe = CFe();
    // Starts each run afresh; together with the clear below, it keeps a second run of the same
    // form from repeating observation lines.
    IndiceItem = IndicePagamento = IndiceObservacao = 0;
    LinhasObservacao.clear();
    // The Simples Nacional notice comes before the observations carried by the CF-e.
    if (cfe.Emit.cRegTrib == cnv::TvknRegTrib::RTSimplesNacional)
      LinhasObservacao.push_back("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
    for (const TobsFiscoCollectionItem* o : cfe.obsFisco) LinhasObservacao.push_back(o->xCampo + "-" + o->xTexto);
    // A sale number of 123 prints as 000123, while a homologation receipt shows zeros instead of
    // its number.
    const std::string n = Homologacao(cfe) ? "000000" : vero::foundation::IntToStrZero(cfe.ide.nCFe, 6);
    lNumeroExtrato.SetText(Substituir("EXTRATO N° <NUMERO> do CUPOM FISCAL ELETRÔNICO - SAT", "<NUMERO>", n));
    // The font is restored before shrinking, since the reduced size stays on the control between
    // runs.
    lNumeroExtrato.Font = FontePx(9, true);
    TDFeReportFortes::ReduzirFonteAteCaber(lNumeroExtrato, 6);
  };
}

// Builds the cancellation from fixed bands without item or payment loops. The header and the
// cancelled receipt's data come from CFe(), the second key block and the receipt number from
// CFeCanc(), so both documents must be present when it prints.
void TVozuSATExtratoFortesFr::MontarCancelamento(double W) {
  TVozuSATExtratoFortes& E = Extrato;
  TRLReport& R = rlCancelamento;

  TRLBand& cabecalho = R.AddBand("rlbCabecalhoCan", TRLBandType::btDetail, 80);
  auto c = std::make_shared<TCliche>(MontarCliche(cabecalho, W, E, fLogo, "Canc"));
  TRLMemo& lNumeroExtratoCanc = Memo(cabecalho, "lNumeroExtratoCanc", W, 9, true);
  lNumeroExtratoCanc.WordWrap = false;
  TRLMemo& lCancelamento = Memo(cabecalho, "lCancelamento", W, 11, true);
  lCancelamento.SetText("CANCELAMENTO");
  cabecalho.BeforePrint = [=, this, &E, &lNumeroExtratoCanc, &lCancelamento](TRLBand& B, bool&) {
    PreencherCliche(*c, B, W, E, CFe(), fCanvas);
    double y = B.Height;
    for (TRLMemo* m : {&lNumeroExtratoCanc, &lCancelamento}) {
      m->Top = y;
      y += m->PrintHeight(fCanvas);
    }
    B.Height = y;
  };

  MontarTeste(R.AddBand("rlbTesteCan", TRLBandType::btDetail, 50), W, "lTesteCan");

  TRLBand& dados = R.AddBand("rlbDadosCupomCancelado", TRLBandType::btDetail, 40);
  Memo(dados, "lTitCancelado", W, 9, true).SetText("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO");
  TRLMemo& lCPF_CNPJCanc = Memo(dados, "lCPF_CNPJCanc", W, 9, false, TRLAlignment::taLeftJustify);
  Rotulo(dados, "lTitTotalCan", 0, W * 0.6, 11, false, TRLAlignment::taLeftJustify, "TOTAL R$   ");
  TRLLabel& lTotalCan = Rotulo(dados, "lTotalCan", W * 0.6, W * 0.4, 11, true, TRLAlignment::taRightJustify);
  lTotalCan.Tag = kMesmaLinha;
  // Only stacks the controls: the texts and the visibility of the consumer line are set in the
  // report's BeforePrint below.
  dados.BeforePrint = [&, this](TRLBand& B, bool&) { Empilhar(B, fCanvas); };

  TRLBand& rodape = R.AddBand("rlbCanRodape", TRLBandType::btDetail, 500);
  // The block of the cancelled sale, with consumer and message in its panel but without the note
  // on item taxes, as no items are listed here.
  auto venda = std::make_shared<TBlocoCFe>(MontarBlocoCFe(rodape, W, "Canc", true, true, false));
  TRLDraw& separador = Pontilhado(rodape, "RLDrawCanc", W);
  TRLMemo& lTitCancelamento = Memo(rodape, "lTitDadosCancelamento", W, 9, true);
  lTitCancelamento.SetText("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO");
  // The cancellation's own block has neither consumer nor message; the suffix Canc2 keeps its
  // names apart from the first block.
  auto canc = std::make_shared<TBlocoCFe>(MontarBlocoCFe(rodape, W, "Canc2", false, false, false));
  TRLDraw& linha = rodape.Add<TRLDraw>("RLDrawCanc2", 0, 0, W, 5);
  linha.DrawKind = TRLDrawKind::dkLine;
  TRLMemo& mMsgAppQRCodeCanc = Memo(rodape, "mMsgAppQRCodeCanc", W, 9);
  TRLMemo& mSwHouseSiteCanc = Memo(rodape, "mSwHouseSiteCanc", W, 8);
  mSwHouseSiteCanc.Font.Name = "Courier New";
  TRLDraw& fim = Pontilhado(rodape, "RLDrawFinalCan", W);
  rodape.BeforePrint = [&, this, venda, canc, W](TRLBand& B, bool&) {
    const TCFe& cfe = CFe();
    const TCFeCanc& cc = CFeCanc();
    const bool lateral = E.ImprimeQRCodeLateral;
    // The footer is one column of parts with y passed from each to the next, so moving a part
    // means moving its step in this chain.
    double y = PreencherBlocoCFe(
        *venda, W, fCanvas, 0, cfe.infCFe.ID, cfe.ide.nserieSAT, cfe.ide.DataHora,
        E.CalcularConteudoQRCode(cfe.infCFe.ID, cfe.ide.DataHora, cfe.Total.vCFe.ToDouble(), cfe.Dest.CNPJCPF,
                                 cfe.ide.assinaturaQRCODE),
        E.ImprimeQRCode, lateral, ConsumidorLateral(E, cfe), E.MsgAppQRCode);
    separador.Top = y;
    y += separador.Height;
    lTitCancelamento.Top = y;
    y += lTitCancelamento.PrintHeight(fCanvas);
    // Starts where the title ended, not at 0. The two empty texts are not used, because this block
    // was built without those controls.
    y = PreencherBlocoCFe(*canc, W, fCanvas, y, cc.infCFe.ID, cc.ide.nserieSAT, cc.ide.DataHora,
                          E.CalcularConteudoQRCode(cc.infCFe.ID, cc.ide.DataHora, cc.Total.vCFe.ToDouble(),
                                                   cc.Dest.CNPJCPF, cc.ide.assinaturaQRCODE),
                          E.ImprimeQRCode, lateral, "", "");
    linha.Top = y;
    y += linha.Height;
    // Same rule as on the sale: the message is in the first block's panel or down here, not in
    // both.
    mMsgAppQRCodeCanc.Visible = !lateral;
    mMsgAppQRCodeCanc.SetText(E.MsgAppQRCode);
    std::vector<std::string> sw;
    if (!E.Sistema().empty()) sw.push_back(E.Sistema());
    if (!E.Site().empty()) sw.push_back(E.Site());
    mSwHouseSiteCanc.Lines = sw;
    mSwHouseSiteCanc.Visible = !sw.empty();
    for (TRLControl* m : std::initializer_list<TRLControl*>{&mMsgAppQRCodeCanc, &mSwHouseSiteCanc}) {
      if (!m->Visible) continue;
      m->Top = y;
      y += m->PrintHeight(fCanvas);
    }
    y += E.EspacoFinal;
    fim.Top = y;
    B.Height = y + fim.Height;
  };

  // rlCancelamentoBeforePrint: the number is the cancellation's, as is.
  R.BeforePrint = [&, this](TRLReport&, bool&) {
    const TCFe& cfe = CFe();
    // The environment is read from the sale, the number from the cancellation. It is not padded:
    // 123 prints as "123", where the sale receipt would show 000123.
    const std::string n = Homologacao(cfe) ? "000000" : std::to_string(CFeCanc().ide.nCFe);
    lNumeroExtratoCanc.SetText(
        Substituir("EXTRATO N° <NUMERO> do CUPOM FISCAL ELETRÔNICO - SAT", "<NUMERO>", n));
    // Restored to 9 before shrinking, as in the sale report, so that repeated runs start from the
    // same size.
    lNumeroExtratoCanc.Font = FontePx(9, true);
    TDFeReportFortes::ReduzirFonteAteCaber(lNumeroExtratoCanc, 6);
    // With the side panel on, the consumer is already beside the QR code; Empilhar then closes the
    // gap in the band.
    lCPF_CNPJCanc.Visible =
        !E.ImprimeQRCodeLateral && (!Trim(cfe.Dest.CNPJCPF).empty() || E.ImprimeCPFNaoInformado);
    lCPF_CNPJCanc.SetText(Substituir("CPF/CNPJ Consumidor: <CPF_CNPJ>", "<CPF_CNPJ>", CPFCNPJConsumidor(cfe)));
    // The amount shown is the total of the cancelled sale.
    lTotalCan.Caption = Valor(cfe.Total.vCFe);
  };
}

}  // namespace vero::documents::sat
