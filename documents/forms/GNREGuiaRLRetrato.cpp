/*
 * Lays out and fills the portrait GNRE guide, with three copies stacked in one tall band. The
 * constructor creates the controls of each copy and keeps their addresses in Vias. Before the band
 * prints, RLBand1BeforePrint formats the guide's data into the first copy, carries the results
 * over to the other two and sets a few fields directly on all three. The two record handlers let a
 * single record through, so the band prints once per guide. The free functions turn raw periods,
 * dates and documents into the text shown.
 */
#include "documents/forms/GNREGuiaRLRetrato.h"

#include <string_view>

#include "documents/report/RLConstrutores.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

namespace {

// The copies start 343 apart, and the lowest control of a copy, the barcode, ends 320 below its
// start, which leaves 23 free before the next. Anything added lower than that runs into the
// following copy.
constexpr double kAlturaBanda = 1030;
// Where each copy starts in the band: top, a third and two thirds.
constexpr double kTopoVia[3] = {0, 343, 686};
// The left column is 560 wide, so a gap of 4 separates it from this one.
constexpr double kColunaDireita = 564;
constexpr double kLarguraDireita = 136;
constexpr double kLarguraEsquerda = 560;
constexpr TRLColor clSilver = 0xC0C0C0;
constexpr const char* kVias[3] = {"1ª via - Banco", "2ª via - Contribuinte", "3ª via - Contribuinte/Fisco"};

// Adds a bold caption whose height follows the font: 8 pixels give 11, and the title's 13 give 16.
TRLLabel& Legenda(TRLBand& B, const std::string& ANome, double AL, double AT, double AW, const std::string& ATexto,
                  double APx = 8) {
  TRLLabel& l = B.Add<TRLLabel>(ANome, AL, AT, AW, APx + 3);
  l.Font = FontePx(APx, true, "Arial");
  l.Caption = ATexto;
  return l;
}

// Adds an empty value label, 9 pixels and not bold. Its text comes later, when the band is about
// to print.
TRLLabel& Valor(TRLBand& B, const std::string& ANome, double AL, double AT, double AW,
                TRLAlignment AAlign = TRLAlignment::taLeftJustify) {
  TRLLabel& l = B.Add<TRLLabel>(ANome, AL, AT, AW, 12);
  l.Font = FontePx(9, false, "Arial");
  l.Alignment = AAlign;
  return l;
}

TRLDraw& Quadro(TRLBand& B, const std::string& ANome, double AL, double AT, double AW, double AH) {
  return B.Add<TRLDraw>(ANome, AL, AT, AW, AH);
}

// A box of the right column: caption on top, value right-aligned below.
TRLLabel& CaixaDireita(TRLBand& B, const std::string& ANome, const std::string& ALegenda, double AL, double AT,
                       double AW) {
  // Boxes are 22 high and their rows are spaced 22 apart, so they touch without overlapping. The
  // value starts 10 down and is 12 high, ending exactly on the box's lower edge.
  Quadro(B, "rld" + ANome, AL, AT, AW, 22);
  Legenda(B, "rll" + ANome, AL + 2, AT + 1, AW - 4, ALegenda);
  return Valor(B, ANome, AL + 2, AT + 10, AW - 4, TRLAlignment::taRightJustify);
}

// The edit mask of the form: '0' takes the next character of the text (a
// blank once it runs out), '\' writes the next mask character, anything
// else is written as it stands; ";0" means the text holds no literals.
std::string AplicarMascara(std::string_view ATexto, std::string_view AMascara) {
  // Drops the suffix from the last semicolon on, so "00;0" is applied as "00".
  const std::size_t fim = AMascara.rfind(';');
  if (fim != std::string_view::npos) AMascara = AMascara.substr(0, fim);
  std::string r;
  std::size_t k = 0;
  for (std::size_t i = 0; i < AMascara.size(); ++i) {
    const char c = AMascara[i];
    // The index moves past the escaped character, which keeps an escaped '0' from consuming text.
    // A lone backslash at the end of the mask is written as it is.
    if (c == '\\' && i + 1 < AMascara.size()) {
      r += AMascara[++i];
    } else if (c == '0') {
      // Text beyond the mask's last '0' is dropped, while short text is filled out: "1234" under
      // "000\.000" gives "123.4" and two blanks.
      r += k < ATexto.size() ? ATexto[k++] : ' ';
    } else {
      r += c;
    }
  }
  return r;
}

// The comma in the format asks for thousands separators, and two decimals are shown even for whole
// amounts.
std::string Moeda(vero::rtl::Currency AValor) { return vero::rtl::FormatFloat("R$ ,0.00", AValor.ToDouble()); }

// AParte alone decides whether the box is filled, and ATotal is what it shows. With a part of 10
// and a total of 12 the text is the amount 12; with a part of zero it is empty, whatever the
// total.
std::string MoedaOuVazio(vero::rtl::Currency AParte, vero::rtl::Currency ATotal) {
  return AParte == vero::rtl::Currency() ? "" : Moeda(ATotal);
}

}  // namespace

// Joins the period name and the reference month. "0" with "052024" gives "Mensal-05/2024"; an
// empty or non-numeric period also falls back to 0. A code outside 0 to 5 leaves the name empty,
// and an empty month leaves out the dash and what follows.
std::string PeriodoReferenciaGuia(const std::string& APeriodo, const std::string& AMesAno) {
  static const char* const kPeriodos[] = {"Mensal", "1a Quinzena", "2a Quinzena",
                                          "1o Decêndio", "2o Decêndio", "3o Decêndio"};
  const int codigo = vero::rtl::StrToIntDef(APeriodo, 0);
  std::string r = codigo >= 0 && codigo <= 5 ? kPeriodos[codigo] : "";
  if (!AMesAno.empty()) {
    // The last four characters are taken as the year and whatever precedes them as the month. The
    // length test keeps the subtraction from wrapping around on a shorter text.
    const std::size_t corte = AMesAno.size() >= 4 ? AMesAno.size() - 4 : 0;
    r += "-" + AMesAno.substr(0, corte) + "/" + AMesAno.substr(corte);
  }
  return r;
}

// Cuts by position without checking the date: "05062024" becomes "05/06/2024".
std::string DataGuia(const std::string& AData) {
  if (AData.find('/') != std::string::npos) return AData;
  // Tests the start first because substr throws when it lies beyond the end. A short text leaves
  // later parts empty, so "0506" gives "05/06/".
  auto parte = [&](std::size_t AInicio, std::size_t ATamanho) {
    return AInicio < AData.size() ? AData.substr(AInicio, ATamanho) : std::string();
  };
  return parte(0, 2) + "/" + parte(2, 2) + "/" + parte(4, 4);
}

// Formats the emitter's document. Kind 2 turns "12345678000195" into "12.345.678/0001-95". A kind
// given explicitly is followed without checking the length, so a short number comes out filled
// with blanks.
std::string DocumentoEmitenteGuia(int AKind, const std::string& ADoc) {
  // Must run before the switch, where a 0 would reach the default branch. Eleven characters select
  // the CPF mask, fourteen the CNPJ mask, and any other length is treated as a state registration.
  if (AKind == 0) AKind = ADoc.size() == 11 ? 1 : ADoc.size() == 14 ? 2 : 3;
  switch (AKind) {
    case 1:
      return AplicarMascara(ADoc, "000\\.000\\.000\\-00;0");
    case 2:
      return AplicarMascara(ADoc, "00\\.000\\.000\\/0000\\-00;0");
    case 3: {
      const std::string t = vero::rtl::Trim(ADoc);
      // Leading zeros are padding here: "000123" shows as "123", and a text of zeros alone shows
      // as empty.
      const std::size_t p = t.find_first_not_of('0');
      return p == std::string::npos ? "" : t.substr(p);
    }
    default:
      // Only a malformed layout-1 line carries another kind: shown as read.
      return ADoc;
  }
}

// Builds the whole page once, with fixed captions in place and value labels still empty. Vias
// keeps plain pointers to the controls the band creates, and RLBand1BeforePrint relies on each of
// them being set here.
TfrlGuiaRLRetrato::TfrlGuiaRLRetrato() {
  PageSetup.PaperSize = TRLPaperSize::fpA4;
  PageSetup.Orientation = TRLOrientation::poPortrait;
  OnDataRecord = Handler(&TfrlGuiaRLRetrato::RLGNReDataRecord);
  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = Handler(&TfrlGuiaRLRetrato::subItensDataRecord);
  RLBand1 = &subItens->AddBand("RLBand1", TRLBandType::btDetail, kAlturaBanda);
  RLBand1->BeforePrint = Handler(&TfrlGuiaRLRetrato::RLBand1BeforePrint);

  TRLBand& B = *RLBand1;
  for (int v = 0; v < 3; ++v) {
    // Keeps control names distinct within the shared band.
    const std::string s = v == 0 ? "" : std::to_string(v + 1);
    const double y = kTopoVia[v];
    const double xd = kColunaDireita;
    TViaGuiaRL& via = Vias[v];

    // Behind everything else of the copy.
    via.rlmMarcaDagua = &B.Add<TRLMemo>("rlmMarcaDagua" + s, 0, y + 40, kLarguraEsquerda, 190);
    via.rlmMarcaDagua->Font = FontePx(44, true, "Arial");
    via.rlmMarcaDagua->Font.Color = clSilver;
    via.rlmMarcaDagua->Alignment = TRLAlignment::taCenter;
    via.rlmMarcaDagua->WordWrap = false;
    // The empty first line moves the two text lines down.
    via.rlmMarcaDagua->Lines = {"", "Guia Inválida ", "para Pagamento"};

    Quadro(B, "rldTitulo" + s, 0, y, kLarguraEsquerda, 30);
    Legenda(B, "rllTitulo" + s, 4, y + 8, kLarguraEsquerda - 8,
            "Guia Nacional de Recolhimento de Tributos Estaduais - GNRE ", 13);
    Quadro(B, "rldUFFavorecida" + s, xd, y, 80, 30);
    Legenda(B, "rllUFFavorecida" + s, xd + 2, y + 2, 76, "UF Favorecida");
    via.UFFavorecida = &Valor(B, "UFFavorecida" + s, xd + 2, y + 15, 76);
    Quadro(B, "rldCodReceita" + s, xd + 82, y, 102, 30);
    Legenda(B, "rllCodReceita" + s, xd + 84, y + 2, 98, "Código da Receita");
    via.CodReceita = &Valor(B, "CodReceita" + s, xd + 84, y + 15, 98);

    Quadro(B, "rldEmitente" + s, 0, y + 32, kLarguraEsquerda, 84);
    Legenda(B, "rllEmitente" + s, 4, y + 34, 300, "Dados do Contribuinte Emitente");
    Legenda(B, "rllRazaoSocial" + s, 4, y + 48, 100, "Razão Social");
    via.RazaoSocialEmitente = &Valor(B, "RazaoSocialEmitente" + s, 110, y + 47, 446);
    Legenda(B, "rllDocEmitente" + s, 4, y + 61, 104, "CNPJ/CPF/Insc. Est.:");
    via.DocEmitente = &Valor(B, "DocEmitente" + s, 110, y + 60, 446);
    Legenda(B, "rllEndereco" + s, 4, y + 74, 100, "Endereço:");
    via.EnderecoEmitente = &Valor(B, "EnderecoEmitente" + s, 110, y + 73, 446);
    Legenda(B, "rllMunicipio" + s, 4, y + 87, 100, "Município:");
    via.MunicipioEmitente = &Valor(B, "MunicipioEmitente" + s, 110, y + 86, 250);
    Legenda(B, "rllUF" + s, 370, y + 87, 20, "UF:");
    via.UFEmitente = &Valor(B, "UFEmitente" + s, 392, y + 86, 40);
    Legenda(B, "rllCEP" + s, 4, y + 100, 100, "CEP:");
    via.CEPEmitente = &Valor(B, "CEPEmitente" + s, 110, y + 99, 120);
    Legenda(B, "rllTelefone" + s, 250, y + 100, 50, "Telefone:");
    via.TelefoneEmitente = &Valor(B, "TelefoneEmitente" + s, 302, y + 99, 150);

    Quadro(B, "rldDestinatario" + s, 0, y + 118, kLarguraEsquerda, 34);
    Legenda(B, "rllDestinatario" + s, 4, y + 120, 300, "Dados do Destinatário");
    Legenda(B, "rllDocDestinatario" + s, 4, y + 135, 104, "CNPJ/CPF/Insc. Est:");
    via.DocDestinatario = &Valor(B, "lblDocDestinatario" + s, 110, y + 134, 170);
    Legenda(B, "rllMunicipioDestinatario" + s, 290, y + 135, 55, "Município:");
    via.MunicipioDestinatario = &Valor(B, "MunicipioDestinatario" + s, 347, y + 134, 209);

    Quadro(B, "rldFiscalizacao" + s, 0, y + 154, kLarguraEsquerda, 34);
    Legenda(B, "rllFiscalizacao" + s, 4, y + 156, 300, "Reservado à Fiscalização");
    Legenda(B, "rllConvenio" + s, 4, y + 171, 104, "Convênio/Protocolo:");
    via.Convenio = &Valor(B, "Convenio" + s, 110, y + 170, 170);
    Legenda(B, "rllProduto" + s, 290, y + 171, 55, "Produto:");
    via.Produto = &Valor(B, "Produto" + s, 347, y + 170, 209);

    Quadro(B, "rldInfo" + s, 0, y + 190, kLarguraEsquerda, 48);
    Legenda(B, "rllInfo" + s, 4, y + 192, 300, "Informações Complementares:");
    via.InfoComplementares = &B.Add<TRLMemo>("InfoComplementares" + s, 4, y + 204, kLarguraEsquerda - 8, 32);
    via.InfoComplementares->Font = FontePx(9, false, "Arial");

    Quadro(B, "rldDataLimite" + s, 0, y + 240, kLarguraEsquerda, 18);
    Legenda(B, "rllDataLimite" + s, 4, y + 243, 200, "Documento Válido para pagamento até:");
    via.DataLimitePagamento = &Valor(B, "DataLimitePagamento" + s, 210, y + 242, 150);

    via.RepresentacaoNumerica =
        &Valor(B, "RepresentacaoNumerica" + s, 0, y + 262, kLarguraEsquerda, TRLAlignment::taCenter);
    // Replaces the font Valor gave the label; the larger bold text also needs the height raised
    // from 12 to 14.
    via.RepresentacaoNumerica->Font = FontePx(10, true, "Arial");
    via.RepresentacaoNumerica->Height = 14;
    via.CodigoBarras = &B.Add<TRLBarcode>("CodigoBarras" + s, 0, y + 280, kLarguraEsquerda, 40);
    via.CodigoBarras->BarcodeType = TRLBarcodeType::bcInterleaved2of5;
    // The width calculation before printing multiplies by this value, so the barcode stays centred
    // if it changes.
    via.CodigoBarras->Module = 1;

    via.NumeroControle = &CaixaDireita(B, "NumeroControle" + s, "N° de Controle", xd, y + 32, kLarguraDireita);
    via.DataVencimento = &CaixaDireita(B, "DataVencimento" + s, "Data de Vencimento", xd, y + 54, kLarguraDireita);
    via.NumDocOrigem = &CaixaDireita(B, "NumDocOrigem" + s, "N° Documento de Origem", xd, y + 76, kLarguraDireita);
    // Shares its row with the instalment box: 88 wide here and the remaining 48 there make up the
    // column's 136.
    via.PerMesAnoRef = &CaixaDireita(B, "PerMesAnoRef" + s, "Período de Referência", xd, y + 98, 88);
    via.Parcela = &CaixaDireita(B, "lblParcela" + s, "Parcela", xd + 88, y + 98, kLarguraDireita - 88);
    via.ValorPrincipal = &CaixaDireita(B, "lblValorPrincipal" + s, "Valor Principal", xd, y + 120, kLarguraDireita);
    via.AtualizacaoMonetaria =
        &CaixaDireita(B, "lblAtualizacaoMonetaria" + s, "Atualização Monetária", xd, y + 142, kLarguraDireita);
    via.Juros = &CaixaDireita(B, "lblJuros" + s, "Juros", xd, y + 164, kLarguraDireita);
    via.Multa = &CaixaDireita(B, "lblMulta" + s, "Multa", xd, y + 186, kLarguraDireita);
    via.TotalRecolher = &CaixaDireita(B, "lblTotalRecolher" + s, "Total a Recolher", xd, y + 208, kLarguraDireita);

    // Centred in the right column: (136 - 52) / 2 puts it 42 from the column's left edge.
    via.imgQrCodePIX = &B.Add<TRLQRCode>(v == 0 ? "imgQrCodePIX" : "imgQrCodePIX" + s,
                                         xd + (kLarguraDireita - 52) / 2, y + 236, 52, 52);
    via.imgQrCodePIX->EncodingMode = 0;
    // Lies across the QR code's area, from 248 to 276 against 236 to 288, so the message and the
    // code must not be visible together. The message starts hidden, and the choice is made before
    // printing.
    via.pnlMsgPIX = &Quadro(B, "pnlMsgPIX" + s, xd + 4, y + 248, kLarguraDireita - 8, 28);
    via.pnlMsgPIX->Visible = false;
    via.lblMsgPIX = &Valor(B, "lblMsgPIX" + s, xd + 6, y + 256, kLarguraDireita - 12, TRLAlignment::taCenter);
    via.lblMsgPIX->Font = FontePx(8, false, "Arial");
    via.lblMsgPIX->Caption = "UF não emite QR Code PIX";
    via.lblMsgPIX->Visible = false;

    // Vertical text, one letter per line: the word has twelve letters, hence twelve lines of 10.
    TRLMemo& autenticacao = B.Add<TRLMemo>("rlmAutenticacao" + s, xd + kLarguraDireita + 14, y + 40, 20, 12 * 10);
    autenticacao.Font = FontePx(7, false, "Arial");
    autenticacao.Alignment = TRLAlignment::taCenter;
    // Walks bytes, not letters. In UTF-8 "ç" and "ã" take two bytes each, and a continuation byte
    // (binary 10xxxxxx) joins the line of its lead byte; otherwise the letter would be split over
    // two lines. The word begins with a plain "A", so a line exists before back() is first used.
    for (char c : std::string("Autenticação"))
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
        autenticacao.Lines.back() += c;
      else
        autenticacao.Lines.push_back(std::string(1, c));

    // Legenda makes its text bold, which is undone for this small note.
    Legenda(B, "rllVia" + s, xd, y + 292, 184, kVias[v], 7).Font.Bold = false;
  }
}

// Record 1 is accepted and record 2 ends the data. The detail below follows the same rule, and
// more records at either level would repeat the page.
void TfrlGuiaRLRetrato::RLGNReDataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

void TfrlGuiaRLRetrato::subItensDataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  FNumItem = RecNo - 1;
  Eof = RecNo > 1;
}

// Fills the labels just before the band is drawn. The first copy must be complete, barcode size
// included, before the loop at the end reads from it. Without a guide the labels keep the captions
// they already have.
void TfrlGuiaRLRetrato::RLBand1BeforePrint(TRLBand&, bool&) {
  if (fpGNRE == nullptr) return;
  const TGNRERetorno& g = *fpGNRE;
  TViaGuiaRL& p = Vias[0];

  p.DocDestinatario->Caption = g.DocDestinatario;
  // Padded to three digits, so instalment 1 reads "001".
  p.Parcela->Caption = foundation::PadLeft(std::to_string(g.Parcela), 3, '0');
  p.ValorPrincipal->Caption = Moeda(g.ValorPrincipal);
  p.AtualizacaoMonetaria->Caption = MoedaOuVazio(g.AtualMonetICMS, g.AtualMonetICMS);
  // Interest and fine each show the ICMS and FECP amounts added together, but only when the ICMS
  // amount is not zero.
  p.Juros->Caption = MoedaOuVazio(g.JurosICMS, g.JurosICMS + g.JurosFECP);
  p.Multa->Caption = MoedaOuVazio(g.MultaICMS, g.MultaICMS + g.MultaFECP);
  p.TotalRecolher->Caption = Moeda(g.ValorGNRE);
  // Hides the watermark text for a guide with any other indicator.
  p.rlmMarcaDagua->Visible = g.InfoCabec.IndicadorCabecalho == 9;

  p.UFFavorecida->Caption = g.UFFavorecida;
  p.CodReceita->Caption = std::to_string(g.CodReceita);
  p.RazaoSocialEmitente->Caption = g.RazaoSocialEmitente;
  p.DocEmitente->Caption = DocumentoEmitenteGuia(g.TipoDocEmitente, g.DocEmitente);
  p.EnderecoEmitente->Caption = g.EnderecoEmitente;
  p.CEPEmitente->Caption = g.CEPEmitente;
  p.MunicipioEmitente->Caption = g.NomeMunicipioEmitente;
  p.UFEmitente->Caption = g.UFEmitente;
  p.NumDocOrigem->Caption = g.NumDocOrigem;
  p.MunicipioDestinatario->Caption = g.NomeMunicipioDestinatario;
  p.Convenio->Caption = g.Convenio;
  p.Produto->Caption = g.Produto;
  p.PerMesAnoRef->Caption = PeriodoReferenciaGuia(g.PeriodoReferencia, g.MesAnoReferencia);
  p.DataVencimento->Caption = DataGuia(g.DataVencimento);
  // Eight zeros are taken as no limit date, and the due date is shown in its place.
  p.DataLimitePagamento->Caption =
      DataGuia(g.DataLimitePagamento == "00000000" ? g.DataVencimento : g.DataLimitePagamento);
  // The mask splits 48 digits into four blocks of eleven, each followed by its single digit. Blank
  // text leaves the label untouched.
  if (!vero::rtl::Trim(g.RepresentacaoNumerica).empty())
    p.RepresentacaoNumerica->Caption = AplicarMascara(
        g.RepresentacaoNumerica, "00000000000 0 00000000000 0 00000000000 0 00000000000 0;0");
  p.CodigoBarras->Caption = foundation::OnlyNumber(g.CodigoBarras);
  // Centred under the left column: nine modules a digit, nine for the
  // start and stop patterns.
  const std::size_t digitos = p.CodigoBarras->Caption.size() + p.CodigoBarras->Caption.size() % 2;
  // Interleaved 2 of 5 encodes digits in pairs, so an odd count is rounded up first. For 44 digits
  // the width is 44 * 9 + 9 = 405 at module 1, and the left edge falls at (560 - 405) / 2 = 77.5.
  // A barcode as wide as the column or wider starts at 0.
  const double largura = static_cast<double>(digitos * 9 + 9) * p.CodigoBarras->Module;
  p.CodigoBarras->Width = largura;
  p.CodigoBarras->Left = largura < kLarguraEsquerda ? (kLarguraEsquerda - largura) / 2 : 0;
  p.InfoComplementares->SetText(g.InfoComplementares);

  for (int v = 0; v < 3; ++v) {
    TViaGuiaRL& via = Vias[v];
    if (v > 0) {
      // The pairs hold pointers, so the assignment below writes to the labels themselves. A label
      // newly filled on the first copy has to be listed here too, or copies two and three print it
      // empty.
      for (auto [de, para] : {std::pair{p.DocDestinatario, via.DocDestinatario}, {p.Parcela, via.Parcela},
                              {p.ValorPrincipal, via.ValorPrincipal},
                              {p.AtualizacaoMonetaria, via.AtualizacaoMonetaria}, {p.Juros, via.Juros},
                              {p.Multa, via.Multa}, {p.TotalRecolher, via.TotalRecolher},
                              {p.UFFavorecida, via.UFFavorecida}, {p.CodReceita, via.CodReceita},
                              {p.RazaoSocialEmitente, via.RazaoSocialEmitente}, {p.DocEmitente, via.DocEmitente},
                              {p.EnderecoEmitente, via.EnderecoEmitente}, {p.CEPEmitente, via.CEPEmitente},
                              {p.MunicipioEmitente, via.MunicipioEmitente}, {p.UFEmitente, via.UFEmitente},
                              {p.NumDocOrigem, via.NumDocOrigem},
                              {p.MunicipioDestinatario, via.MunicipioDestinatario}, {p.Convenio, via.Convenio},
                              {p.Produto, via.Produto}, {p.PerMesAnoRef, via.PerMesAnoRef},
                              {p.DataVencimento, via.DataVencimento},
                              {p.DataLimitePagamento, via.DataLimitePagamento},
                              {p.RepresentacaoNumerica, via.RepresentacaoNumerica}})
        para->Caption = de->Caption;
      via.rlmMarcaDagua->Visible = p.rlmMarcaDagua->Visible;
      via.CodigoBarras->Caption = p.CodigoBarras->Caption;
      via.CodigoBarras->Width = p.CodigoBarras->Width;
      via.CodigoBarras->Left = p.CodigoBarras->Left;
      // Takes over the lines SetText produced for the first copy, so the three memos hold the same
      // text.
      via.InfoComplementares->Lines = p.InfoComplementares->Lines;
    }
    // From here on the fields are set straight from the guide on every pass, the first copy
    // included.
    via.TelefoneEmitente->Caption = g.TelefoneEmitente;
    via.NumeroControle->Caption = g.NumeroControle;
    const bool pix = !g.QRCodePayload.empty();
    via.imgQrCodePIX->Visible = pix;
    // Cleared when there is no payload, so the hidden control does not keep an earlier code.
    via.imgQrCodePIX->Text = pix ? g.QRCodePayload : "";
    via.pnlMsgPIX->Visible = !pix;
    via.lblMsgPIX->Visible = !pix;
  }
}

}  // namespace vero::documents::forms
