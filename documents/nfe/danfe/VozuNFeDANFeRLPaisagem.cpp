/*
 * Lays out and fills the landscape form of the printed invoice: a turned receipt stub and a
 * cutting line beside bands for issuer, recipient, totals, items and footers. The constructor
 * creates the controls at design positions through the Criar methods. RLNFeBeforePrint then calls
 * InicializarDados, which applies settings, fonts and row heights and fills the blocks, while
 * rlbItensBeforePrint fills the item rows one at a time. TPainel groups controls with a common
 * left edge, so the strips and the halves of the item table move as units. Page 1's last footer
 * hides the strips and widens the layout for the pages after it.
 */
#include "documents/nfe/danfe/VozuNFeDANFeRLPaisagem.h"

#include <algorithm>
#include <cmath>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLCanvas.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
namespace conv = vero::documents::vknConversao;

namespace {

// Literal cell positions in the Criar methods assume this width, and rlbDadosAdicionaisBeforePrint
// compares right edges with it to find the cells to widen. A change here has to be carried into
// those numbers.
constexpr double kLargura = TfrlDANFeRLPaisagem::kLarguraBandas;
// The column of the turned block titles; the cells start after it.
constexpr double kTitulo = 20;
// In pixels from edge to edge. The strips get this height less the top and bottom margins, which
// are kept in millimetres and converted first.
constexpr double kAlturaPagina = 794;
constexpr TRLColor kCinzaClaro = 0xDDDDDD;
const char* const kRecebemosDe =
    "RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO";
const char* const kPortal = "www.nfe.fazenda.gov.br/portal";
// The top of the item table's halves in the header band.
constexpr double kTopoPainel = 11;

// A column measured from the left edge of its half of the table, not of the band, so the same
// numbers serve the header and the rows wherever the half stands.
struct TColuna {
  double Left, Width;
};
// The left half of the item table: code, EAN, description.
constexpr TColuna kColunas1[] = {{0, 54}, {54, 72}, {126, 236}};
// The end of the last column above: 126 + 236 = 362. It places the divider before NCM and, one
// pixel further on, the right half.
constexpr double kLarguraPainel1 = 362;
// The right half, from NCM to the IPI rate.
constexpr TColuna kColunas2[] = {{0, 45},   {45, 26},   {71, 24},   {95, 29},   {124, 56},
                                 {180, 64}, {244, 48},  {292, 57},  {349, 59},  {408, 40},
                                 {448, 52}, {500, 42},  {542, 39},  {581, 25},  {606, 27}};
// The columns join without gaps: 581 + 25 = 606 and 606 + 27 = 633. A changed width has to be
// carried through the lefts that follow and into this total.
constexpr double kLarguraPainel2 = 633;
// Indexes kColunas2, so both lists must keep the same order and length.
enum EColuna2 { cNCM, cCST, cCFOP, cUnidade, cQuant, cVUnit, cTotal, cDesc, cBase, cICMS, cBaseST, cICMSST, cIPI,
                cAliqICMS, cAliqIPI };

// The direction comes from the width: up to 1 pixel makes a vertical line, more makes a horizontal
// one.
TRLDraw& Linha(TRLBand& ABand, const std::string& ANome, double ALeft, double ATop, double AWidth, double AHeight) {
  TRLDraw& d = ABand.Add<TRLDraw>(ANome, ALeft, ATop, AWidth, AHeight);
  d.DrawKind = TRLDrawKind::dkLine;
  d.Direction = AWidth <= 1 ? TRLDrawDirection::ddVertical : TRLDrawDirection::ddHorizontal;
  return d;
}

}  // namespace

// Shifts by the difference from the stored edge, so each control keeps its offset: one at 56 in a
// half at 0 lands on 419 when the half moves to 363. Moving to the present edge changes nothing.
void TfrlDANFeRLPaisagem::TPainel::MoverPara(double ALeft) {
  const double dx = ALeft - Left;
  for (TRLControl* c : Controles) c->Left += dx;
  Left = ALeft;
}

// Visivel is kept beside the controls' own flags because RLMemoInfAdAfterPrint asks it whether the
// strips still print. Showing a panel shows each control in it, also one that was hidden
// separately.
void TfrlDANFeRLPaisagem::TPainel::Mostrar(bool AVisivel) {
  Visivel = AVisivel;
  for (TRLControl* c : Controles) c->Visible = AVisivel;
}

template <typename T>
T& TfrlDANFeRLPaisagem::NoPainel(TPainel& P, TRLBand& ABand, const std::string& ANome, double ALeft, double ATop,
                                 double AWidth, double AHeight) {
  // ALeft counts from the panel, the control's own Left from the band. P.Left therefore has to be
  // set before the first control is added.
  T& c = ABand.Add<T>(ANome, P.Left + ALeft, ATop, AWidth, AHeight);
  // Lines and other drawings have no text font and skip this at compile time. For texts the
  // report's font is a starting value that callers replace.
  if constexpr (std::is_base_of_v<TRLCustomText, T>) c.Font = Font;
  // A plain pointer for moving and hiding; the band holds the control itself.
  P.Controles.push_back(&c);
  return c;
}

// Draws a frame and one turned label per line of text. The lines share 18 of the column's 20
// pixels: two lines get 9 each, at 1 and 10, and a single line gets all 18. The title is recorded
// in fTitulos together with its band, by which later steps find it and fit its height.
TfrlDANFeRLPaisagem::TTitulo& TfrlDANFeRLPaisagem::Titulo(TRLBand& ABand, std::vector<std::string> ALinhas,
                                                           double AAltura) {
  TTitulo t{&ABand, &ABand.Add<TRLDraw>(ABand.Name + "TituloQuadro", 0, 0, kTitulo, AAltura), {}};
  const double largura = (kTitulo - 2) / static_cast<double>(ALinhas.size());
  for (std::size_t i = 0; i < ALinhas.size(); ++i) {
    TRLLabel& l = Texto(ABand, ABand.Name + "Titulo" + std::to_string(i + 1), ALinhas[i], 1 + i * largura, 1,
                        largura, AAltura - 3, 7, true, 30);
    l.SetAngle(90);
    l.Alignment = TRLAlignment::taCenter;
    t.Linhas.push_back(&l);
  }
  fTitulos.push_back(t);
  return fTitulos.back();
}

// Keeps the insets Titulo used, so a 91-pixel frame gets 88-pixel labels. The labels are turned,
// so their height is the room for the length of the text.
void TfrlDANFeRLPaisagem::AjustarTitulo(TTitulo& T, double AAltura) {
  T.Quadro->Height = AAltura;
  for (TRLLabel* l : T.Linhas) {
    l->Top = 1;
    l->Height = AAltura - 3;
  }
}

// Puts the label on the page background, where it can stand beside the bands. Tag 1 matches none
// of the size rules in AplicarFontes, so the face changes there but the size stays; callers set
// Tag 0 where Courier should take one off the size.
TRLLabel& TfrlDANFeRLPaisagem::Girado(TPainel& P, const std::string& ANome, const std::string& ACaption,
                                      double ALeft, double ATop, double AWidth, double AHeight, double APx,
                                      bool ABold) {
  TRLLabel& l = AddBackground<TRLLabel>(ANome, P.Left + ALeft, ATop, AWidth, AHeight);
  l.Caption = ACaption;
  l.Font = FontePx(APx, ABold);
  l.Tag = 1;
  l.SetAngle(90);
  l.Alignment = TRLAlignment::taCenter;
  fRotulos[ANome] = &l;
  P.Controles.push_back(&l);
  return l;
}

TfrlDANFeRLPaisagem::TfrlDANFeRLPaisagem() {
  Name = "RLNFe";
  Title = "Danfe Paisagem";
  PageSetup.Orientation = TRLOrientation::poLandscape;
  Margins = {7, 7, 7, 7};
  BeforePrint = Handler(&TfrlDANFeRLPaisagem::RLNFeBeforePrint);
  // Stepping through the records is left to the A4 form, here and for the items; the handlers that
  // fill and place the controls are this class's own.
  OnDataRecord = Handler(&TfrlDANFeRLA4::RLNFeDataRecord);
  // Titulo returns a reference into this vector. Reserving 16 places keeps such references valid
  // while no more titles than that are added.
  fTitulos.reserve(16);
  // CriarPartes also tags the cells that CriarEmitente put into fIdent, so it has to come after
  // it.
  CriarCanhoto();
  CriarEmitente();
  CriarPartes();
  CriarTotais();
  CriarItens();
  CriarRodape();
  // The title frames of these three bands are fitted to the band less 2 pixels: a 92-pixel band
  // gets a 90-pixel frame.
  for (TBloco* b : {&fRetirada, &fEntrega, &fISSQN}) PosicionarBloco(*b, 30);
  for (TTitulo& t : fTitulos)
    if (t.Band == rlbQuandoRetirada || t.Band == rlbQuandoEntrega || t.Band == rlbISSQN) AjustarTitulo(t, t.Band->Height - 2);
  rliMarcaDagua1 = &AddBackground<TRLImage>("rliMarcaDagua1", 0, 300, 336, 234);
  rliMarcaDagua1->Center = rliMarcaDagua1->Scaled = true;
  // The high-quality drawing of turned labels is the writer's own: its
  // text runs turn without a bitmap.
}

void TfrlDANFeRLPaisagem::CriarCanhoto() {
  // Both strips run the height of the page's printable area beside the
  // bands; designed at the far left.
  const double altura = kAlturaPagina - MmToPx(Margins.Top + Margins.Bottom);
  // Remembered so that InicializarDados can tell which controls reach the strips' foot and by how
  // much to stretch them once the configured margins are known.
  fAlturaFaixas = altura;
  fCanhoto.Left = 0;
  fCanhoto.Width = kLarguraCanhoto;
  fDivisao.Left = kLarguraCanhoto;
  fDivisao.Width = kLarguraDivisao;
  // The bands start to the right of both strips. InicializarDados sets this again for a stub on
  // the right, and page 1's last footer sets it to 0.
  BandsIndent = kLarguraCanhoto + kLarguraDivisao;

  // AddBackground does not enter a drawing in a panel. Without this step it would stay put when
  // the strip moves and still print once the strip is hidden.
  const auto fundo = [&](TPainel& P, TRLControl& c) { P.Controles.push_back(&c); };
  TRLDraw& moldura = AddBackground<TRLDraw>("rliCanhoto", 0, 0, kLarguraCanhoto, altura);
  fundo(fCanhoto, moldura);
  Girado(fCanhoto, "rllNFe", "NF-e", 2, 0, 16, 130, 12, true).Tag = 0;
  rllNumNF0 = &Girado(fCanhoto, "rllNumNF0", "", 19, 0, 17, 130, 11, true);
  rllSERIE0 = &Girado(fCanhoto, "rllSERIE0", "", 37, 0, 17, 130, 11, false);
  TRLDraw& l3 = AddBackground<TRLDraw>("rliCanhoto3", 0, 130, kLarguraCanhoto, 1);
  l3.DrawKind = TRLDrawKind::dkLine;
  fundo(fCanhoto, l3);
  rllRecebemosDe = &Girado(fCanhoto, "rllRecebemosDe", kRecebemosDe, 2, 132, 10, altura - 134, 7, false);
  rllResumo = &Girado(fCanhoto, "rllResumo", "", 13, 132, 10, altura - 134, 7, false);
  rllResumo->Tag = 0;
  TRLDraw& l1 = AddBackground<TRLDraw>("rliCanhoto1", 25, 130, 1, altura - 130);
  l1.DrawKind = TRLDrawKind::dkLine;
  l1.Direction = TRLDrawDirection::ddVertical;
  fundo(fCanhoto, l1);
  TRLDraw& l2 = AddBackground<TRLDraw>("rliCanhoto2", 25, 560, kLarguraCanhoto - 25, 1);
  l2.DrawKind = TRLDrawKind::dkLine;
  fundo(fCanhoto, l2);
  Girado(fCanhoto, "rllIdentificacao", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 28, 132, 10, 426, 7, false).Tag =
      10;
  Girado(fCanhoto, "rllDataRecebimento", "DATA DE RECEBIMENTO", 28, 562, 10, altura - 564, 7, false).Tag = 10;
  // Girado centres its text; these four are aligned left instead, so they start at one end of
  // their field.
  for (const char* n : {"rllRecebemosDe", "rllResumo", "rllIdentificacao", "rllDataRecebimento"})
    Rotulo(n)->Alignment = TRLAlignment::taLeftJustify;

  TRLDraw& d = AddBackground<TRLDraw>("rliDivisao", fDivisao.Left + 8, 0, 1, altura);
  d.DrawKind = TRLDrawKind::dkLine;
  d.Direction = TRLDrawDirection::ddVertical;
  d.Pen.Style = TRLPenStyle::psDot;
  fundo(fDivisao, d);
}

void TfrlDANFeRLPaisagem::CriarEmitente() {
  rlbEmitente = &AddBand("rlbEmitente", TRLBandType::btHeader, 1);
  rlbEmitente->BeforePrint = Handler(&TfrlDANFeRLPaisagem::rlbEmitenteBeforePrint);
  TRLBand& b = *rlbEmitente;
  // Three frames fill the row, 450 + 150 + 398 = 998, and each is 117 high. The cells of fIdent
  // start at that height, so a change here also concerns fIdent.Topo.
  rliEmitente = &b.Add<TRLDraw>("rliEmitente", 0, 0, 450, 117);
  Texto(b, "rllEmitente", "IDENTIFICAÇAO DO EMITENTE", 3, 2, 444, 9, 7, false, 10);
  rliLogo = &b.Add<TRLImage>("rliLogo", 4, 14, 100, 90);
  rliLogo->Center = rliLogo->Scaled = true;
  rlmEmitente = &AddText<TRLMemo>(b, "rlmEmitente", 108, 14, 338, 28);
  rlmEmitente->Font = FontePx(11, true);
  rlmEmitente->Alignment = TRLAlignment::taCenter;
  // Tag 4 lies outside the size rules of AplicarFontes, so the size set there for the issuer's
  // name before the walk survives it.
  rlmEmitente->Tag = 4;
  rlmEndereco = &AddText<TRLMemo>(b, "rlmEndereco", 108, 42, 338, 60);
  rlmEndereco->Font = FontePx(9, true);
  rlmEndereco->Tag = 3;

  b.Add<TRLDraw>("rliTipoEntrada", 450, 0, 150, 117);
  Texto(b, "rllDANFE", "DANFE", 452, 3, 146, 20, 19, true, 0).Alignment = TRLAlignment::taCenter;
  Texto(b, "rllDocumento1", "DOCUMENTO AUXILIAR DA", 452, 24, 146, 10, 8, false, 0).Alignment =
      TRLAlignment::taCenter;
  Texto(b, "rllDocumento2", "NOTA FISCAL ELETRÔNICA", 452, 34, 146, 10, 8, false, 0).Alignment =
      TRLAlignment::taCenter;
  Texto(b, "rllTipoEntrada", "0 - ENTRADA", 460, 50, 90, 10, 8, false, 0);
  Texto(b, "rllTipoSaida", "1 - SAÍDA", 460, 61, 90, 10, 8, false, 0);
  b.Add<TRLDraw>("rliEntradaSaida", 565, 49, 22, 22);
  rllEntradaSaida = &Texto(b, "rllEntradaSaida", "", 566, 51, 20, 18, 16, true, 0);
  rllEntradaSaida->Alignment = TRLAlignment::taCenter;
  rllNumNF1 = &Texto(b, "rllNumNF1", "", 452, 76, 146, 13, 11, true, 0);
  rllSERIE1 = &Texto(b, "rllSERIE1", "", 452, 89, 146, 12, 10, false, 0);
  rllNumNF1->Alignment = rllSERIE1->Alignment = TRLAlignment::taCenter;
  auto& fl = AddText<TRLSystemInfo>(b, "rliFolha", 452, 102, 146, 12);
  fl.Info = TRLInfoType::itFullPageNumber;
  fl.Text = "FL. ";
  fl.Font = FontePx(9, false);
  fl.Alignment = TRLAlignment::taCenter;

  rliChave = &b.Add<TRLDraw>("rliChave", 600, 0, 398, 117);
  rllXmotivo = &Texto(b, "rllXmotivo", "", 602, 10, 394, 22, 19, true, 0);
  rllXmotivo->Font.Color = clRed;
  rllXmotivo->Alignment = TRLAlignment::taCenter;
  rlbCodigoBarras = &b.Add<TRLBarcode>("rlbCodigoBarras", 640, 3, 318, 40);
  rlbCodigoBarras->AutoFit = true;
  Texto(b, "rllChaveAcesso", "CHAVE DE ACESSO", 603, 46, 390, 9, 7, false, 10);
  rllChave = &Texto(b, "rllChave", "", 603, 56, 392, 14, 11, true, 70);
  rllChave->Alignment = TRLAlignment::taCenter;
  rllDadosVariaveis1a = &Texto(b, "rllDadosVariaveis1a", "Consulta de autenticidade no portal nacional da NF-e",
                               603, 76, 392, 11, 9, false, 704);
  rllDadosVariaveis1b = &Texto(b, "rllDadosVariaveis1b", std::string(kPortal) + " ou no site da Sefaz autorizadora",
                               603, 89, 392, 11, 9, true, 704);
  rllDadosVariaveis1a->Alignment = rllDadosVariaveis1b->Alignment = TRLAlignment::taCenter;
  // Lies over the two consultation lines at 76 and 89, and so starts hidden.
  rlbCodigoBarrasFS = &b.Add<TRLBarcode>("rlbCodigoBarrasFS", 640, 74, 318, 40);
  rlbCodigoBarrasFS->AutoFit = true;
  rlbCodigoBarrasFS->Visible = false;

  fIdent.Band = &b;
  fIdent.Topo = 117;
  rllNatOperacao = Celula(fIdent, 0, "rllNatOperacao", "NATUREZA DE OPERAÇÃO", 0, 600);
  rllDadosVariaveis3 = Celula(fIdent, 0, "rllDadosVariaveis3", "PROTOCOLO DE AUTORIZAÇÃO DE USO", 600, 398);
  // Taken from the end of the list, so this has to follow the creation of the protocol cell
  // directly. Another Celula call in between would hand over the wrong caption.
  rllDadosVariaveis3_Descricao = fIdent.Celulas.back().Legenda;
  rllInscricaoEstadual = Celula(fIdent, 1, "rllInscricaoEstadual", "INSCRIÇÃO ESTADUAL", 0, 333);
  rllInscrEstSubst = Celula(fIdent, 1, "rllInscrEstSubst", "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.", 333, 333);
  rllCNPJ = Celula(fIdent, 1, "rllCNPJ", "CNPJ", 666, 332);
}

void TfrlDANFeRLPaisagem::CriarPartes() {
  rlbDestinatario = &AddBand("rlbDestinatario", TRLBandType::btTitle, 1);
  Titulo(*rlbDestinatario, {"DESTINATÁRIO", "/ REMETENTE"}, 91);
  // Assigning the block empties its cell list, so this comes before the first Celula call. The 0
  // is the top of the first row inside the band.
  fDest = {rlbDestinatario, 0, {}};
  const double T = kTitulo;
  // The second argument is the row. Cells of a row join up to the right edge: 20 + 540 = 560, 560
  // + 220 = 780, 780 + 218 = 998.
  Celula(fDest, 0, "rllDestNome", "NOME / RAZÃO SOCIAL", T, 540);
  Celula(fDest, 0, "rllDestCNPJ", "CNPJ / CPF", 560, 220);
  Celula(fDest, 0, "rllEmissao", "DATA DA EMISSÃO", 780, 218);
  Celula(fDest, 1, "rllDestEndereco", "ENDEREÇO", T, 440);
  Celula(fDest, 1, "rllDestBairro", "BAIRRO / DISTRITO", 460, 240);
  Celula(fDest, 1, "rllDestCEP", "CEP", 700, 80);
  Celula(fDest, 1, "rllSaida", "DATA SAÍDA / ENTRADA", 780, 218);
  Celula(fDest, 2, "rllDestCidade", "MUNICÍPIO", T, 360);
  Celula(fDest, 2, "rllDestFone", "FONE / FAX", 380, 180);
  Celula(fDest, 2, "rllDestUF", "UF", 560, 60);
  Celula(fDest, 2, "rllDestIE", "INSCRIÇÃO ESTADUAL", 620, 160);
  Celula(fDest, 2, "rllHoraSaida", "HORA DA SAÍDA", 780, 218);

  // Builds the collection and the delivery band on one plan, with P as the prefix of the cell
  // names. The postal code's name is passed whole because the two places spell its ending
  // differently.
  const auto local = [&](TRLBand*& ABand, TBloco& B, const std::string& ANome, const std::string& ATitulo,
                         const std::string& P, const std::string& ACep) {
    ABand = &AddBand(ANome, TRLBandType::btTitle, 92);
    Titulo(*ABand, {"INFORMAÇÕES", ATitulo}, 90);
    B = {ABand, 0, {}};
    Celula(B, 0, P + "Nome", "NOME / RAZÃO SOCIAL", T, 540);
    Celula(B, 0, P + "Documento", "CNPJ / CPF", 560, 220);
    Celula(B, 0, P + "IE", "INSCRIÇÃO ESTADUAL", 780, 218);
    Celula(B, 1, P + "Endereco", "ENDEREÇO", T, 540);
    Celula(B, 1, P + "Bairro", "BAIRRO / DISTRITO", 560, 300);
    Celula(B, 1, ACep, "CEP", 860, 138);
    Celula(B, 2, P + "Municipio", "MUNICÍPIO", T, 540);
    Celula(B, 2, P + "UF", "UF", 560, 60);
    Celula(B, 2, P + "Telefone", "TELEFONE / FAX", 620, 378);
  };
  local(rlbQuandoRetirada, fRetirada, "rlbQuandoRetirada", "DE RETIRADA", "RLLquadroRetirada",
        "RLLquadroRetiradaCEP");
  local(rlbQuandoEntrega, fEntrega, "rlbQuandoEntrega", "DE ENTREGA", "RLLquadroEntrega", "RLLquadroEntregaCep");
  // The header values of the blocks go bold by Negrito; the places' values
  // take the recipient's font later.
  for (TBloco* b : {&fIdent, &fDest})
    for (TCelula& c : b->Celulas) c.Valor->Tag = 70;
}

void TfrlDANFeRLPaisagem::CriarTotais() {
  const double T = kTitulo;
  rlbFaturaReal = &AddBand("RLBFaturaReal", TRLBandType::btTitle, 36);
  Titulo(*rlbFaturaReal, {"FATURA"}, 34);
  fFaturaReal = {rlbFaturaReal, 0, {}};
  // The grey strip behind the captions. Its 10 pixels are provisional: AplicarAlturaLinhas sets
  // the height again from where the captions end.
  rlbFaturaReal->Add<TRLDraw>("RLDraw12Cinza", T, 0, kLargura - T, 10).Brush = {kCinzaClaro,
                                                                               TRLBrushStyle::bsSolid};
  Celula(fFaturaReal, 0, "RlbDadoPagamento", "PAGAMENTO", T, 340);
  Celula(fFaturaReal, 0, "RlbDadoNumero", "NÚMERO", 360, 200);
  Celula(fFaturaReal, 0, "RlbDadoValorOriginal", "VALOR ORIGINAL", 560, 146);
  Celula(fFaturaReal, 0, "RlbDadoValorDesconto", "VALOR DESCONTO", 706, 146);
  Celula(fFaturaReal, 0, "RlbDadoValorLiquido", "VALOR LÍQUIDO", 852, 146);
  for (TCelula& c : fFaturaReal.Celulas) {
    c.Valor->Font = FontePx(9, false);
    c.Valor->Height = 12;
    c.Valor->Tag = 70;
    // The three money amounts align right. The number is centred below, and the payment stays as
    // created.
    if (c.Valor->Name != "RlbDadoPagamento" && c.Valor->Name != "RlbDadoNumero")
      c.Valor->Alignment = TRLAlignment::taRightJustify;
  }
  Rotulo("RlbDadoNumero")->Alignment = TRLAlignment::taCenter;
  Rotulo("RlbDadoPagamento")->Caption = "01";

  // The five columns share the width left by the turned title; the duplicates and the payments use
  // the same step.
  const double coluna = (kLargura - T) / 5;
  // Makes what both grids have in common: the band, its turned title and the outer frame. The
  // heights fit one row of values; PreencherDuplicatas and PreencherPagamentos deal with further
  // rows.
  const auto grade = [&](TRLBand*& ABand, const std::string& ANome, const std::string& AQuadro,
                         TRLLabel*& ATitulo, const std::string& ATexto) {
    ABand = &AddBand(ANome, TRLBandType::btTitle, 28);
    ATitulo = &Texto(*ABand, ANome == "rlbFatura" ? "rllFatura" : "rllPagamento", ATexto, 4, 1, 12, 25, 7, true, 30);
    ATitulo->SetAngle(90);
    ATitulo->AutoSize = true;
    ABand->Add<TRLDraw>(AQuadro, 0, 0, kLargura, 27);
  };
  grade(rlbFatura, "rlbFatura", "rliFatura", rllFatura, "DUPLICATA");
  for (int c = 0; c < 5; ++c) {
    const double x = T + c * coluna;
    Linha(*rlbFatura, "rliFatura" + std::to_string(c + 1), x, 0, 1, 27);
    // Captions are numbered in threes: 1 to 3 in the first column, 4 to 6 in the second. The
    // dividers run from 1 to 5, the range PreencherDuplicatas hands to CalcularAlturaQuadro.
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 1), "Nº DUPLICATA", x + 3, 1, 70, 9, 7, true, 10);
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 2), "VENC.", x + 75, 1, 55, 9, 7, true, 10);
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 3), "VALOR", x + 130, 1, coluna - 133, 9, 7, true, 10)
        .Alignment = TRLAlignment::taRightJustify;
  }
  for (int n = 1; n <= 15; ++n) {
    // Cells fill row by row, five across. Number 7 falls in column 6 % 5 = 1 and row 6 / 5 = 1, so
    // its top is 12 + 12 = 24; the row relies on integer division.
    const double x = T + ((n - 1) % 5) * coluna, y = 12 + ((n - 1) / 5) * 12;
    Texto(*rlbFatura, "rllFatNum" + std::to_string(n), "", x + 3, y, 70, 12, 9, false, 0);
    Texto(*rlbFatura, "rllFatData" + std::to_string(n), "", x + 75, y, 55, 12, 9, false, 0);
    Texto(*rlbFatura, "rllFatValor" + std::to_string(n), "", x + 130, y, coluna - 133, 12, 9, false, 0).Alignment =
        TRLAlignment::taRightJustify;
  }

  grade(rlbPagamentoReal, "rlbPagamentoReal", "rliPagamentoReal", rllPagamento, "PAGAMENTO");
  // Dividers and cells count from 0 here, unlike those of the duplicates, and PreencherPagamentos
  // passes 0 to 4 to match.
  for (int c = 0; c < 5; ++c) {
    const double x = T + c * coluna;
    Linha(*rlbPagamentoReal, "rliPagamentoReal" + std::to_string(c), x, 0, 1, 27);
    Texto(*rlbPagamentoReal, "RLPagCabDescricao" + std::to_string(c), "DESCRIÇÃO", x + 3, 1, 120, 9, 7, true, 10);
    Texto(*rlbPagamentoReal, "RLPagCabValor" + std::to_string(c), "VALOR", x + 125, 1, coluna - 128, 9, 7, true, 10)
        .Alignment = TRLAlignment::taRightJustify;
  }
  for (int n = 0; n < 15; ++n) {
    const double x = T + (n % 5) * coluna, y = 12 + (n / 5) * 12;
    Texto(*rlbPagamentoReal, "RLPagDescricao" + std::to_string(n), "", x + 3, y, 120, 12, 9, false, 0);
    Texto(*rlbPagamentoReal, "RLPagValor" + std::to_string(n), "", x + 125, y, coluna - 128, 12, 9, false, 0)
        .Alignment = TRLAlignment::taRightJustify;
  }

  rlbImposto = &AddBand("rlbImposto", TRLBandType::btTitle, 62);
  Titulo(*rlbImposto, {"CÁLCULO", "DO IMPOSTO"}, 61);
  fImposto = {rlbImposto, 0, {}};
  const char* const linha1[][2] = {{"rllBaseICMS", "BASE DE CÁLCULO DO ICMS"},
                                   {"rllValorICMS", "VALOR DO ICMS"},
                                   {"rllBaseICMSST", "BASE CÁLC. ICMS SUBSTITUIÇÃO"},
                                   {"rllValorICMSST", "VALOR DO ICMS SUBSTITUIÇÃO"},
                                   {"rllTotalTributos", "VALOR APROXIMADO DOS TRIBUTOS"},
                                   {"rllTotalProdutos", "VALOR TOTAL DOS PRODUTOS"}};
  const char* const linha2[][2] = {{"rllValorFrete", "VALOR DO FRETE"},
                                   {"rllValorSeguro", "VALOR DO SEGURO"},
                                   {"rllDescontos", "DESCONTO"},
                                   {"rllAcessorias", "OUTRAS DESPESAS ACESSÓRIAS"},
                                   {"rllValorIPI", "VALOR DO IPI"},
                                   {"rllTotalNF", "VALOR TOTAL DA NOTA"}};
  // Row 1 as designed with the approximate taxes; PreencherImpostos lays it out.
  const double esquerdas1[] = {T, 182, 334, 486, 638, 808, kLargura};
  // Seven edges give six cells, each reaching to the next edge: 182 - 20 = 162 for the first and
  // 808 - 638 = 170 for the approximate taxes.
  for (int i = 0; i < 6; ++i)
    Celula(fImposto, 0, linha1[i][0], linha1[i][1], esquerdas1[i], esquerdas1[i + 1] - esquerdas1[i]);
  const double largura2 = (kLargura - T) / 6;
  for (int i = 0; i < 6; ++i) Celula(fImposto, 1, linha2[i][0], linha2[i][1], T + i * largura2, largura2);
  for (TCelula& c : fImposto.Celulas) {
    c.Valor->Alignment = TRLAlignment::taRightJustify;
    c.Valor->Tag = 70;
  }
  // The cell created last is the invoice total, the one that is shaded. A cell added after it
  // would take the shading instead.
  fImposto.Celulas.back().Quadro->Brush = {kCinzaClaro, TRLBrushStyle::bsSolid};
  fImposto.Celulas.front().Quadro->Name = "rliDivImposto0";

  rlbTransp = &AddBand("rlbTransp", TRLBandType::btTitle, 93);
  Titulo(*rlbTransp, {"TRANSPORTADOR", "VOL. TRANSP."}, 92);
  fTransp = {rlbTransp, 0, {}};
  Celula(fTransp, 0, "rllTransNome", "RAZÃO SOCIAL", T, 350);
  Celula(fTransp, 0, "rllTransModFrete", "FRETE POR CONTA", 370, 150);
  Celula(fTransp, 0, "rllTransCodigoANTT", "CÓDIGO ANTT", 520, 120);
  Celula(fTransp, 0, "rllTransPlaca", "PLACA DO VEÍCULO", 640, 120);
  Celula(fTransp, 0, "rllTransUFPlaca", "UF", 760, 60);
  Celula(fTransp, 0, "rllTransCNPJ", "CNPJ / CPF", 820, 178);
  Celula(fTransp, 1, "rllTransEndereco", "ENDEREÇO", T, 500);
  Celula(fTransp, 1, "rllTransCidade", "MUNICÍPIO", 520, 240);
  Celula(fTransp, 1, "rllTransUF", "UF", 760, 60);
  Celula(fTransp, 1, "rllTransIE", "INSCRIÇÃO ESTADUAL", 820, 178);
  const char* const vol[][2] = {{"rllTransQTDE", "QUANTIDADE"},         {"rllTransEspecie", "ESPÉCIE"},
                                {"rllTransMarca", "MARCA"},             {"rllTransNumeracao", "NUMERAÇÃO"},
                                {"rllTransPesoBruto", "PESO BRUTO (Kg)"}, {"rllTransPesoLiq", "PESO LÍQUIDO (Kg)"}};
  const double largura3 = (kLargura - T) / 6;
  for (int i = 0; i < 6; ++i) rllCabVolume[i] = Celula(fTransp, 2, vol[i][0], vol[i][1], T + i * largura3, largura3);
  // Quantity and the two weights are numbers and align right. The indexes follow the order of vol.
  for (int i : {0, 4, 5}) rllCabVolume[i]->Alignment = TRLAlignment::taRightJustify;
  for (TCelula& c : fTransp.Celulas) c.Valor->Tag = 70;
}

// Header and rows are built from the same column tables and equal panel edges, which keeps the
// captions above their values. The split into halves lets the description column widen while the
// right half merely shifts.
void TfrlDANFeRLPaisagem::CriarItens() {
  CriarAvisos(kLargura);

  rlbCabecalhoItens = &AddBand("rlbCabecalhoItens", TRLBandType::btColumnHeader, 31);
  rlbCabecalhoItens->PageBreaking = TRLPageBreaking::pbBeforePrint;
  rlbCabecalhoItens->BeforePrint = Handler(&TfrlDANFeRLPaisagem::rlbCabecalhoItensBeforePrint);
  TRLBand& h = *rlbCabecalhoItens;
  lblDadosDoProduto = &Texto(h, "lblDadosDoProduto", "DADOS DO PRODUTO / SERVIÇOS", 0, 0, kLargura, 11, 8, true, 30);
  rllCinza = &h.Add<TRLDraw>("rllCinza", 0, kTopoPainel, kLargura, 19);
  rllCinza->Brush = {kCinzaClaro, TRLBrushStyle::bsSolid};
  rllCinza->Pen.Style = TRLPenStyle::psClear;
  rllborda = &h.Add<TRLDraw>("rllborda", 0, kTopoPainel, kLargura, 19);

  pnlCabecalho.Left = 0;
  pnlCabecalho.Width = kLarguraPainel1;
  pnlCabecalho1.Left = kLarguraPainel1 + 1;
  pnlCabecalho1.Width = kLarguraPainel2;
  const double t = kTopoPainel;
  // Captions are inset by 1 pixel on both sides of the column. One-line captions stand at 6, the
  // lines of a two-line caption at 3 and 10.
  const auto cab = [&](TPainel& P, const std::string& ANome, const std::string& ATexto, TColuna c,
                       double ATop) -> TRLLabel& {
    TRLLabel& l = NoPainel<TRLLabel>(P, h, ANome, c.Left + 1, t + ATop, c.Width - 2, 8);
    l.Caption = ATexto;
    l.Font = FontePx(7, false);
    l.Alignment = TRLAlignment::taCenter;
    l.Tag = 10;
    fRotulos[ANome] = &l;
    return l;
  };
  rlmCodProd = &NoPainel<TRLMemo>(pnlCabecalho, h, "rlmCodProd", 1, t + 3, 52, 14);
  rlmDescricaoProduto = &NoPainel<TRLMemo>(pnlCabecalho, h, "rlmDescricaoProduto", 128, t + 8, 231, 7);
  for (TRLMemo* m : {rlmCodProd, rlmDescricaoProduto}) {
    m->Font = FontePx(7, false);
    // Whole lines of the layer are taller than the designed 7 pixels.
    m->AutoSize = true;
    m->Alignment = TRLAlignment::taCenter;
    m->Tag = 10;
  }
  rllEAN = &cab(pnlCabecalho, "rllEAN", "EAN", kColunas1[1], 6);
  rlsProd = &NoPainel<TRLDraw>(pnlCabecalho, h, "rlsProd", kColunas1[1].Left, t, 1, 19);
  rlsProdEAN = &NoPainel<TRLDraw>(pnlCabecalho, h, "rlsProdEAN", kColunas1[2].Left, t, 1, 19);
  rlsMcm = &NoPainel<TRLDraw>(pnlCabecalho, h, "rlsMcm", kLarguraPainel1, t, 1, 19);
  for (TRLDraw* d : {rlsProd, rlsProdEAN, rlsMcm}) {
    d->DrawKind = TRLDrawKind::dkLine;
    d->Direction = TRLDrawDirection::ddVertical;
  }
  TPainel& P2 = pnlCabecalho1;
  cab(P2, "lblNCM", "NCM / SH", kColunas2[cNCM], 6);
  lblCST1 = &cab(P2, "lblCST1", "", kColunas2[cCST], 3);
  lblCST2 = &cab(P2, "lblCST2", "", kColunas2[cCST], 10);
  cab(P2, "lblCFOP", "CFOP", kColunas2[cCFOP], 6);
  cab(P2, "lblUnidade", "UNID.", kColunas2[cUnidade], 6);
  lblQuantidade = &cab(P2, "lblQuantidade", "QUANTIDADE", kColunas2[cQuant], 6);
  lblValorUnitarioSup = &cab(P2, "lblValorUnitarioSup", "VALOR", kColunas2[cVUnit], 3);
  lblValorUnitarioInf = &cab(P2, "lblValorUnitarioInf", "UNITÁRIO", kColunas2[cVUnit], 10);
  lblValorTotalSup = &cab(P2, "lblValorTotalSup", "VALOR", kColunas2[cTotal], 3);
  lblValorTotal = &cab(P2, "lblValorTotal", "TOTAL", kColunas2[cTotal], 10);
  lblPercValorDesc = &cab(P2, "lblPercValorDesc", "VALOR", kColunas2[cDesc], 3);
  lblPercValorDesc1 = &cab(P2, "lblPercValorDesc1", "DESCONTO", kColunas2[cDesc], 10);
  cab(P2, "lblBaseICMS1", "BASE", kColunas2[cBase], 3);
  cab(P2, "lblBaseICMS2", "CÁLC. ICMS", kColunas2[cBase], 10);
  cab(P2, "lblValorICMS1", "VALOR", kColunas2[cICMS], 3);
  cab(P2, "lblValorICMS2", "I.C.M.S.", kColunas2[cICMS], 10);
  cab(P2, "lblBaseICMSST1", "BASE CALC", kColunas2[cBaseST], 3);
  cab(P2, "lblBaseICMSST2", "ICMS S.T.", kColunas2[cBaseST], 10);
  cab(P2, "lblValorICMSST1", "VALOR", kColunas2[cICMSST], 3);
  cab(P2, "lblValorICMSST2", "ICMS S.T.", kColunas2[cICMSST], 10);
  cab(P2, "lblValorIPI1", "VALOR", kColunas2[cIPI], 3);
  cab(P2, "lblValorIPI2", "I.P.I.", kColunas2[cIPI], 10);
  // One caption over both rate columns: it starts at the first, and 52 is 25 + 27.
  TRLLabel& aliq = cab(P2, "lblAliquotas", "ALÍQUOTAS", {kColunas2[cAliqICMS].Left, 52}, 3);
  (void)aliq;
  cab(P2, "lblAliqICMS", "ICMS", kColunas2[cAliqICMS], 10);
  cab(P2, "lblAliqIPI", "IPI", kColunas2[cAliqIPI], 10);

  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = Handler(&TfrlDANFeRLA4::subItensDataRecord);
  rlbItens = &subItens->AddBand("rlbItens", TRLBandType::btDetail, 11);
  rlbItens->AutoExpand = true;
  rlbItens->BeforePrint = Handler(&TfrlDANFeRLPaisagem::rlbItensBeforePrint);
  rlbItens->AfterPrint = Handler(&TfrlDANFeRLPaisagem::rlbItensAfterPrint);
  TRLBand& r = *rlbItens;
  pnlItens.Left = pnlCabecalho.Left;
  pnlItens.Width = pnlCabecalho.Width;
  pnlItens1.Left = pnlCabecalho1.Left;
  pnlItens1.Width = pnlCabecalho1.Width;
  FundoItem = &NoPainel<TRLLabel>(pnlItens, r, "FundoItem", 0, 0, kLarguraPainel1, 11);
  FundoItem1 = &NoPainel<TRLLabel>(pnlItens1, r, "FundoItem1", 0, 0, kLarguraPainel2, 11);
  // Hidden at first, so the first row prints plain; opaque, so that Color fills the area once
  // rlbItensAfterPrint shows them.
  for (TRLLabel* f : {FundoItem, FundoItem1}) {
    f->Visible = false;
    f->Transparent = false;
  }
  // These dividers join the panel's list, where rlbItensBeforePrint finds the vertical drawings
  // and stretches them to the row's height.
  const auto linha = [&](TPainel& P, const std::string& ANome, double ALeft) {
    TRLDraw& d = NoPainel<TRLDraw>(P, r, ANome, ALeft, 0, 1, 11);
    d.DrawKind = TRLDrawKind::dkLine;
    d.Direction = TRLDrawDirection::ddVertical;
    return &d;
  };
  linha(pnlItens, "LinhaEsquerda", 0);
  LinhaDescricao = linha(pnlItens, "LinhaDescricao", kColunas1[1].Left);
  LinhaProdEAN = linha(pnlItens, "LinhaProdEAN", kColunas1[2].Left);
  LinhaNCM = linha(pnlItens, "LinhaNCM", kLarguraPainel1);
  // Starts at 1 because LinhaNCM already stands just before the first column. Both vectors grow in
  // step, so index c - 1 is the divider to the left of column c in the header and in the rows.
  for (std::size_t c = 1; c < std::size(kColunas2); ++c) {
    fDivCab1.push_back(&NoPainel<TRLDraw>(P2, h, "rlsDivProd" + std::to_string(c), kColunas2[c].Left, t, 1, 19));
    fDivCab1.back()->DrawKind = TRLDrawKind::dkLine;
    fDivCab1.back()->Direction = TRLDrawDirection::ddVertical;
    fDivItem1.push_back(linha(pnlItens1, "LinhaItem" + std::to_string(c), kColunas2[c].Left));
  }
  linha(pnlItens1, "LinhaDireita", kLarguraPainel2);
  // Placed on the band and not in a panel because it spans both halves. rlbItensBeforePrint
  // therefore moves it to the row's foot by name.
  TRLDraw& fim = r.Add<TRLDraw>("LinhaFimItens", 0, 10, kLargura, 1);
  fim.DrawKind = TRLDrawKind::dkLine;
  fim.Pen.Color = 0xC0C0C0;
  // Memos size themselves to their text and serve code, description, unit, quantity and unit
  // value; the other columns are labels, entered in fRotulos. Tag 705 matches no size rule in
  // AplicarFontes, so these texts keep their 8 pixels and just change face.
  const auto texto = [&](TPainel& P, bool AMemo, const std::string& ANome, TColuna c,
                         TRLAlignment AAlign) -> TRLCustomText* {
    TRLCustomText* x;
    if (AMemo) {
      auto& m = NoPainel<TRLMemo>(P, r, ANome, c.Left + 2, 0, c.Width - 4, 10);
      m.AutoSize = true;
      x = &m;
    } else {
      auto& l = NoPainel<TRLLabel>(P, r, ANome, c.Left + 1, 0, c.Width - 2, 10);
      fRotulos[ANome] = &l;
      x = &l;
    }
    x->Font = FontePx(8, false);
    x->Alignment = AAlign;
    x->Tag = 705;
    return x;
  };
  const auto esq = TRLAlignment::taLeftJustify, cen = TRLAlignment::taCenter, dir = TRLAlignment::taRightJustify;
  const auto memo = [&](TPainel& P, const std::string& N, TColuna c, TRLAlignment A) {
    return static_cast<TRLMemo*>(texto(P, true, N, c, A));
  };
  const auto rot = [&](TPainel& P, const std::string& N, TColuna c, TRLAlignment A) {
    return static_cast<TRLLabel*>(texto(P, false, N, c, A));
  };
  txtCodigo = memo(pnlItens, "txtCodigo", kColunas1[0], esq);
  txtEAN = rot(pnlItens, "txtEAN", kColunas1[1], cen);
  rlmDescricao = memo(pnlItens, "rlmDescricao", kColunas1[2], esq);
  txtNCM = rot(pnlItens1, "txtNCM", kColunas2[cNCM], cen);
  txtCST = rot(pnlItens1, "txtCST", kColunas2[cCST], cen);
  txtCFOP = rot(pnlItens1, "txtCFOP", kColunas2[cCFOP], cen);
  txtUnidade = memo(pnlItens1, "txtUnidade", kColunas2[cUnidade], cen);
  txtQuantidade = memo(pnlItens1, "txtQuantidade", kColunas2[cQuant], dir);
  txtValorUnitario = memo(pnlItens1, "txtValorUnitario", kColunas2[cVUnit], dir);
  txtValorTotal = rot(pnlItens1, "txtValorTotal", kColunas2[cTotal], dir);
  txtValorDesconto = rot(pnlItens1, "txtValorDesconto", kColunas2[cDesc], dir);
  txtBaseICMS = rot(pnlItens1, "txtBaseICMS", kColunas2[cBase], dir);
  txtValorICMS = rot(pnlItens1, "txtValorICMS", kColunas2[cICMS], dir);
  txtBaseICMSST = rot(pnlItens1, "txtBaseICMSST", kColunas2[cBaseST], dir);
  txtValorICMSST = rot(pnlItens1, "txtValorICMSST", kColunas2[cICMSST], dir);
  txtValorIPI = rot(pnlItens1, "txtValorIPI", kColunas2[cIPI], dir);
  txtAliqICMS = rot(pnlItens1, "txtAliqICMS", kColunas2[cAliqICMS], dir);
  txtAliqIPI = rot(pnlItens1, "txtAliqIPI", kColunas2[cAliqIPI], dir);

  RLBandInfAd = &subItens->AddBand("RLBandInfAd", TRLBandType::btDetail, 12);
  RLBandInfAd->AutoExpand = true;
  RLBandInfAd->AfterPrint = Handler(&TfrlDANFeRLPaisagem::RLMemoInfAdAfterPrint);
  RLMemoInfAd = &AddText<TRLMemo>(*RLBandInfAd, "RLMemoInfAd", 3, 1, kLargura - 6, 10);
  RLMemoInfAd->Font = FontePx(8, false);
  RLMemoInfAd->AutoSize = true;
  RLMemoInfAd->Tag = 705;
  Linha(*RLBandInfAd, "RLDrawInfAdEsquerda", 0, 0, 1, 12);
  Linha(*RLBandInfAd, "RLDrawFinal", kLargura, 0, 1, 12);
  Linha(*RLBandInfAd, "RLDInfAdcBarra", 0, 11, kLargura + 1, 1);

  rlbContinuacaoInformacoesComplementares =
      &AddBand("rlbContinuacaoInformacoesComplementares", TRLBandType::btSummary, 41);
  rlbContinuacaoInformacoesComplementares->AutoExpand = true;
  rlbContinuacaoInformacoesComplementares->BeforePrint =
      Handler(&TfrlDANFeRLA4::rlbContinuacaoInformacoesComplementaresBeforePrint);
  TRLBand& c = *rlbContinuacaoInformacoesComplementares;
  Texto(c, "RLLabel16", "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES", 0, 0, kLargura, 12, 8, true, 30);
  // Has the 672-pixel width, the font and the tag of the footer's memo, so the text wraps here as
  // it does there.
  rlmContinuacaoDadosAdicionais = &AddText<TRLMemo>(c, "rlmContinuacaoDadosAdicionais", 4, 16, 672, 20);
  rlmContinuacaoDadosAdicionais->Font = {"Times New Roman", 9 * 0.75};
  rlmContinuacaoDadosAdicionais->AutoSize = true;
  rlmContinuacaoDadosAdicionais->Tag = 20;
  Linha(c, "LinhaDCSuperior", 0, 14, kLargura + 1, 1);
  Linha(c, "LinhaDCInferior", 0, 14, kLargura + 1, 1);
  Linha(c, "LinhaDCEsquerda", 0, 14, 1, 25);
  Linha(c, "LinhaDCDireita", kLargura, 14, 1, 25);
}

void TfrlDANFeRLPaisagem::CriarRodape() {
  const double T = kTitulo;
  rlbISSQN = &AddBand("rlbISSQN", TRLBandType::btFooter, 32);
  Titulo(*rlbISSQN, {"ISSQN"}, 30);
  fISSQN = {rlbISSQN, 0, {}};
  const double l4 = (kLargura - T) / 4;
  Celula(fISSQN, 0, "rllISSQNInscricao", "INSCRIÇÃO MUNICIPAL", T, l4);
  Celula(fISSQN, 0, "rllISSQNValorServicos", "VALOR TOTAL DOS SERVIÇOS", T + l4, l4);
  Celula(fISSQN, 0, "rllISSQNBaseCalculo", "BASE DE CÁLCULO DO ISSQN", T + 2 * l4, l4);
  Celula(fISSQN, 0, "rllISSQNValorISSQN", "VALOR DO ISSQN", T + 3 * l4, l4);
  // The municipal registration comes first and is not an amount; the three amounts after it align
  // right.
  for (int i = 1; i < 4; ++i) fISSQN.Celulas[i].Valor->Alignment = TRLAlignment::taRightJustify;
  for (TCelula& c : fISSQN.Celulas) c.Valor->Tag = 70;

  // The frame takes 100 pixels, and the user and system line at 101, 12 high, ends inside the 114.
  rlbDadosAdicionais = &AddBand("rlbDadosAdicionais", TRLBandType::btFooter, 114);
  rlbDadosAdicionais->AlignToBottom = true;
  rlbDadosAdicionais->BeforePrint = Handler(&TfrlDANFeRLPaisagem::rlbDadosAdicionaisBeforePrint);
  rlbDadosAdicionais->AfterPrint = Handler(&TfrlDANFeRLPaisagem::rlbDadosAdicionaisAfterPrint);
  TRLBand& b = *rlbDadosAdicionais;
  b.Add<TRLDraw>("RLDraw50", 0, 0, kLargura, 100);
  Titulo(b, {"DADOS", "ADICIONAIS"}, 100);
  Linha(b, "RLDraw5", T, 0, 1, 100);
  Linha(b, "RLDraw51", 700, 0, 1, 100);
  Texto(b, "RLLabel18", "INFORMAÇÕES COMPLEMENTARES", T + 3, 2, 300, 9, 7, true, 10);
  Texto(b, "RLLabel19", "RESERVADO AO FISCO", 704, 2, 260, 9, 7, true, 10);
  rlmDadosAdicionais = &AddText<TRLMemo>(b, "rlmDadosAdicionais", T + 4, 12, 672, 84);
  rlmDadosFisco = &AddText<TRLMemo>(b, "rlmDadosFisco", 705, 12, 289, 84);
  // Measures the additional data at the footer memo's width.
  rlmDadosAdicionaisAuxiliar = &AddText<TRLMemo>(b, "rlmDadosAdicionaisAuxiliar", T + 4, 12, 672, 12);
  rlmDadosAdicionaisAuxiliar->AutoSize = true;
  rlmDadosAdicionaisAuxiliar->Visible = false;
  // 9 * 0.75 turns 9 pixels into 6.75 points. Tag 20 lets AplicarFontes set the size, while the
  // Times face stays unless Courier is chosen. The hidden memo has to match the printed one, or
  // its measurement would not fit the printed text.
  for (TRLMemo* m : {rlmDadosAdicionais, rlmDadosFisco, rlmDadosAdicionaisAuxiliar}) {
    m->Font = {"Times New Roman", 9 * 0.75};
    m->Tag = 20;
  }
  rllHomologacao = &Texto(b, "rllHomologacao", "", 0, 45, kLargura, 20, 14, true, 0);
  rllHomologacao->Font.Color = clGray;
  rllHomologacao->Alignment = TRLAlignment::taCenter;
  rllHomologacao->Visible = false;
  rllUsuario = &Texto(b, "rllUsuario", "", 0, 101, 500, 12, 8, false, 0);
  rllSistema = &Texto(b, "rllSistema", "", 500, 101, 498, 12, 8, false, 0);
  rllSistema->Alignment = TRLAlignment::taRightJustify;
}

// ---------------------------------------------------------------------------
// Handlers

void TfrlDANFeRLPaisagem::RLNFeBeforePrint(TRLReport&, bool&) {
  InicializarDados();
  Title = ExtrairChaveAcesso(fpNFe->infNFe.Id);
}

void TfrlDANFeRLPaisagem::rlbEmitenteBeforePrint(TRLBand&, bool&) {
  RegrasDePagina();
  // From page 2 on the item header has a fixed height of 35 instead of 31 and no longer grows. The
  // page header's handler sets this, ahead of the column header on the same page.
  if (PageNumber() > 1) {
    rlbCabecalhoItens->Height = 35;
    rlbCabecalhoItens->AutoExpand = false;
  }
}

void TfrlDANFeRLPaisagem::rlbCabecalhoItensBeforePrint(TRLBand&, bool&) {
  // The right half starts one pixel after the left one: 0 + 362 + 1 = 363 on page 1. Once the
  // strips' width has been added to pnlCabecalho.Width, the same sum shifts the half by that
  // amount.
  pnlCabecalho1.MoverPara(pnlCabecalho.Left + pnlCabecalho.Width + 1);
  // The item rows follow the header's halves.
  pnlItens1.MoverPara(pnlCabecalho1.Left);
}

void TfrlDANFeRLPaisagem::rlbDadosAdicionaisBeforePrint(TRLBand&, bool&) {
  // The widths below are added to the current values, so a second run would widen the layout
  // again; the flag lets it happen once.
  if (fLarguraLiberada) return;
  // The strips print on page 1 only; the next pages take their width.
  const double d = fCanhoto.Width + fDivisao.Width;
  fCanhoto.Mostrar(false);
  fDivisao.Mostrar(false);
  fLarguraLiberada = true;
  rliChave->Width += d;
  for (TCelula& c : fIdent.Celulas)
    if (c.Quadro->Left + c.Quadro->Width >= kLargura) {
      // Cells that end at the right edge grow: in this block the protocol, 600 + 398, and the
      // CNPJ, 666 + 332.
      c.Quadro->Width += d;
      c.Valor->Width += d;
    }
  // These keep their width and shift by half the gain, which keeps them centred in the wider key
  // frame.
  for (TRLControl* c : std::initializer_list<TRLControl*>{rllDadosVariaveis1a, rllDadosVariaveis1b, rlbCodigoBarras,
                                                          rlbCodigoBarrasFS, rllXmotivo, rllChave})
    c->Left += d / 2;
  TRLBand& cont = *rlbContinuacaoInformacoesComplementares;
  cont.FindControl("LinhaDCDireita")->Left += d;
  cont.FindControl("LinhaDCSuperior")->Width += d;
  cont.FindControl("LinhaDCInferior")->Width += d;
  rllborda->Width += d;
  rllCinza->Width += d;
  // The description takes the whole gain: its column widens and the divider behind it moves. The
  // right half keeps its widths and is shifted later by rlbCabecalhoItensBeforePrint, which reads
  // this width.
  pnlCabecalho.Width += d;
  rlmDescricaoProduto->Width += d;
  rlsMcm->Left += d;
  // The item rows' left half follows the header's.
  pnlItens.Width += d;
  rlmDescricao->Width += d;
  FundoItem->Width += d;
  LinhaNCM->Left += d;
  rlbItens->FindControl("LinhaFimItens")->Width += d;
}

void TfrlDANFeRLPaisagem::rlbDadosAdicionaisAfterPrint(TRLBand&) {
  // Page 1's footers and strips are done: the next pages start at the
  // margin and leave the footers' room to the items.
  BandsIndent = 0;
  // Hidden after printing and not before, since both footers still have to appear on page 1.
  rlbISSQN->Visible = false;
  rlbDadosAdicionais->Visible = false;
}

// While the stub is visible, the closing bar's width is noted. Afterwards the full width is worked
// out from that note and not from the bar, so repeated calls give the same result. If the strips
// take 80 pixels and the noted width is 999, the bar becomes 1079 wide, the right line stands at
// 1078 and the memo is 1073 wide.
void TfrlDANFeRLPaisagem::RLMemoInfAdAfterPrint(TRLBand&) {
  TRLControl* barra = RLBandInfAd->FindControl("RLDInfAdcBarra");
  if (fCanhoto.Visivel) {
    fpLarguraInfAd = static_cast<int>(barra->Width);
    return;
  }
  // Zero means that no such row printed while the stub was visible, so there is no width to start
  // from.
  if (fpLarguraInfAd == 0) return;
  const double largura = fCanhoto.Width + fDivisao.Width + fpLarguraInfAd;
  barra->Width = largura;
  RLBandInfAd->FindControl("RLDrawFinal")->Left = largura - 1;
  RLMemoInfAd->Width = largura - 6;
}

// Fills one row from the item at fpIndiceItem, which has to be a valid index into det. Texts come
// first and the height last, because the lines and backgrounds depend on what the memos hold.
void TfrlDANFeRLPaisagem::rlbItensBeforePrint(TRLBand&, bool&) {
  TVozuNFeDANFeRL& d = *fpDANFe;
  const TDetCollectionItem& item = *fpNFe->det[fpIndiceItem];
  const TProd& p = item.prod;
  const TImposto& imp = item.imposto;
  txtCodigo->SetText(p.cProd);
  txtEAN->Caption = p.cEAN;
  // The configured break marker inside a description becomes a real line break, which can make the
  // memo and with it the row taller.
  rlmDescricao->SetText(rtl::StringReplace(d.ManterXProd(*fpNFe, fpIndiceItem), d.QuebraDeLinha(), "\r\n",
                                           rtl::rfReplaceAll));
  PreencherInfAdProduto(item.infAdProd);
  txtNCM->Caption = p.NCM;
  txtCST->Caption = conv::OrigToStr(imp.ICMS.orig) + d.ManterCST(fpNFe->emit.CRT, imp.ICMS.CSOSN, imp.ICMS.CST);
  txtCFOP->Caption = p.CFOP;
  PreencherUnidadeQuantidadeValor(p);
  const double desconto = d.CalcularDesconto(p.vDesc, p.vUnCom, p.qCom.ToDouble());
  // With net totals the two columns change roles. For a product value of 100 and a discount of 10,
  // the total column shows 10 and the discount column 90, under the captions AjustarCabecalhoCST
  // puts there.
  if (fImprimeTotalLiquido) {
    txtValorTotal->Caption = foundation::FormatFloatBr(desconto);
    txtValorDesconto->Caption = foundation::FormatFloatBr(p.vProd.ToDouble() - desconto);
  } else {
    txtValorTotal->Caption = MoedaDANFE(p.vProd);
    txtValorDesconto->Caption = foundation::FormatFloatBr(desconto, foundation::FloatMask(2));
  }
  txtBaseICMS->Caption = MoedaDANFE(imp.ICMS.vBC);
  txtValorICMS->Caption = MoedaDANFE(imp.ICMS.vICMS);
  txtBaseICMSST->Caption = MoedaDANFE(imp.ICMS.vBCST);
  txtValorICMSST->Caption = MoedaDANFE(imp.ICMS.vICMSST);
  txtValorIPI->Caption = MoedaDANFE(imp.IPI.vIPI);
  txtAliqICMS->Caption = MoedaDANFE(imp.ICMS.pICMS);
  txtAliqIPI->Caption = MoedaDANFE(imp.IPI.pIPI);

  // The row's lines and backgrounds follow its printed height.
  const double altura = AlturaImpressaItem();
  for (TPainel* P : {&pnlItens, &pnlItens1})
    for (TRLControl* c : P->Controles)
      if (auto* l = dynamic_cast<TRLDraw*>(c); l && l->Direction == TRLDrawDirection::ddVertical) l->Height = altura;
  // The altura used here is taken after the texts are set; taken earlier, it would belong to the
  // row before.
  FundoItem->Height = FundoItem1->Height = altura;
  rlbItens->FindControl("LinhaFimItens")->Top = altura - 1;
}

void TfrlDANFeRLPaisagem::rlbItensAfterPrint(TRLBand&) {
  // Runs after a row has printed, so the change applies to the next one. With AlternaCoresProdutos
  // off, both backgrounds stay hidden.
  FundoItem->Color = FundoItem1->Color = fpCorDestaque;
  // Starting hidden, every second item is shaded.
  FundoItem->Visible = fpDANFe->AlternaCoresProdutos && !FundoItem->Visible;
  FundoItem1->Visible = FundoItem->Visible;
}

// ---------------------------------------------------------------------------
// Start-up

std::string TfrlDANFeRLPaisagem::TextoSerie() const { return "SÉRIE " + std::to_string(fpNFe->ide.serie); }

// Prepares the whole layout before the first band prints. The order matters: the margins decide
// the strips' height, the columns are placed before the right half moves, PreencherTransporte
// precedes the fitting of its title, and AjustarCabecalhoCST has to settle fImprimeTotalLiquido
// before an item row reads it.
void TfrlDANFeRLPaisagem::InicializarDados() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  fImprimeTotalLiquido = d.ImprimeTotalLiquido;
  TDFeReportFortes::AjustarMargem(*this, d);
  // The strips reach the foot of the printable area the margins leave.
  const double alturaFaixas = kAlturaPagina - MmToPx(Margins.Top + Margins.Bottom);
  // A control whose bottom lies within half a pixel of the old height reaches the foot and is
  // stretched by the difference. If the strips go from 741 to 731, the frame and the cutting line
  // lose 10 pixels, while the line across at 130 stays as it is.
  for (TPainel* P : {&fCanhoto, &fDivisao})
    for (TRLControl* c : P->Controles)
      if (std::abs(c->Bottom() - fAlturaFaixas) < 0.5) c->Height += alturaFaixas - fAlturaFaixas;
  // Kept current, so that another run compares with the height the controls now have.
  fAlturaFaixas = alturaFaixas;
  rlbCanceladaDenegada->Visible = false;
  if (!CarregarImagens()) {
    // With no picture to leave room for, name and address start at 4 and keep 4 pixels free on
    // both sides of the frame: 450 - 8 = 442.
    rlmEndereco->Left = rlmEmitente->Left = 4;
    rlmEndereco->Width = rlmEmitente->Width = rliEmitente->Width - 8;
  }

  // The stub's dividing row runs down the strip.
  const double h = PreencherResumoCanhoto();
  TRLControl* c1 = Background().FindControl("rliCanhoto1");
  TRLControl* c2 = Background().FindControl("rliCanhoto2");
  // h is where the signature and date fields begin across the strip. With h = 25 the line falls at
  // 25 and the two captions at 28, the positions CriarCanhoto gave them.
  c1->Left = fCanhoto.Left + h;
  c2->Left = fCanhoto.Left + h;
  c2->Width = fCanhoto.Width - h;
  Rotulo("rllDataRecebimento")->Left = Rotulo("rllIdentificacao")->Left = fCanhoto.Left + h + 3;

  PreencherSistemaUsuario();
  AplicarStatus();

  // Code, EAN and description columns.
  const double lcod = d.LarguraCodProd;
  const double x0 = pnlCabecalho.Left;
  // With a code width of 52 and a left edge of 0 the divider falls at 54, as in kColunas1. Header
  // and row controls are set in pairs, so the captions stay above their values.
  txtCodigo->Width = rlmCodProd->Width = lcod;
  rlsProd->Left = LinhaDescricao->Left = x0 + lcod + 2;
  const bool ean = d.ExibeEAN();
  for (TRLControl* c : std::initializer_list<TRLControl*>{rllEAN, txtEAN, rlsProdEAN, LinhaProdEAN}) c->Visible = ean;
  if (ean) {
    // With the code divider at 54 and the EAN texts 70 wide, the EAN starts at 56, its divider
    // stands at 128 and the description starts at 130. The row's description is then 362 - 128 -
    // 24 = 210 wide.
    rllEAN->Left = rlsProd->Left + 2;
    txtEAN->Left = LinhaDescricao->Left + 2;
    rlsProdEAN->Left = rllEAN->Left + rllEAN->Width + 2;
    LinhaProdEAN->Left = txtEAN->Left + txtEAN->Width + 2;
    rlmDescricaoProduto->Left = rlsProdEAN->Left + 2;
    rlmDescricao->Left = LinhaProdEAN->Left + 2;
    rlmDescricao->Width = LinhaNCM->Left - LinhaProdEAN->Left - 24;
  } else {
    // Without the EAN the description begins right after the code divider and gains that column's
    // room: with the divider at 54 it is 362 - 54 - 24 = 284 wide.
    rlmDescricaoProduto->Left = rlsProd->Left + 2;
    rlmDescricao->Left = LinhaDescricao->Left + 2;
    rlmDescricao->Width = LinhaNCM->Left - LinhaDescricao->Left - 24;
  }
  // Worked out after the branches, because the left edge depends on the one taken. The result then
  // chooses between the one-line and the two-line form of the caption below.
  rlmDescricaoProduto->Width = rlsMcm->Left - 3 - rlmDescricaoProduto->Left;
  const double t = kTopoPainel;
  rlmCodProd->Top = t + 3;
  // Below 91 pixels the caption gets room for two lines, and from there on for one. The wording
  // has its own limit: under 114 the shortened text is used, so a width of 100 gives one line with
  // the short text.
  rlmCodProd->Height = rlmCodProd->Width < 91 ? 14 : 7;
  rlmCodProd->SetText(rlmCodProd->Width < 114 ? "CÓDIGO DO PROD. / SERV." : "CÓDIGO DO PRODUTO / SERVIÇO");
  if (rlmDescricaoProduto->Width < 129) {
    rlmDescricaoProduto->Top = t + 3;
    rlmDescricaoProduto->Height = 14;
  } else {
    rlmDescricaoProduto->Top = t + 8;
    rlmDescricaoProduto->Height = 7;
  }
  rlmDescricaoProduto->SetText(rlmDescricaoProduto->Width < 73 ? "DESCR. PROD. / SERV."
                                                               : "DESCRIÇÃO DO PRODUTO / SERVIÇO");
  AjustarColunasItens();

  // Item row height.
  const int base = d.Fonte().Nome == TNomeFonte::nfCourierNew ? 10 : 11;
  // The configured spacing counts when it exceeds the base by more than 2: with a base of 11, a
  // spacing of 13 still gives 11 and one of 14 gives 14.
  rlbItens->Height = d.EspacoEntreProdutos > base + 2 ? d.EspacoEntreProdutos : base;
  for (TPainel* P : {&pnlItens, &pnlItens1})
    for (TRLControl* c : P->Controles) c->Top = 0;

  // The strips: far left (stub, then the cutting line) or far right.
  if (d.PosCanhoto == TPosRecibo::prRodape) {
    // On the right the order is mirrored: the cutting line touches the bands and the stub stands
    // outside it. The bands then start at 0.
    fDivisao.MoverPara(kLargura);
    fCanhoto.MoverPara(kLargura + fDivisao.Width);
    BandsIndent = 0;
  } else {
    fCanhoto.MoverPara(0);
    fDivisao.MoverPara(fCanhoto.Width);
    BandsIndent = fCanhoto.Width + fDivisao.Width;
  }
  // The watermark centred on the item band.
  rliMarcaDagua1->Left =
      static_cast<int>(kLargura) / 2 + BandsIndent - static_cast<int>(rliMarcaDagua1->Width) / 2;

  // Comes after the strips and the watermark have their final places.
  if (d.FormularioContinuo) OcultarPreImpressos();
  if (d.ExpandeLogoMarca()) {
    rlmEmitente->Visible = rlmEndereco->Visible = false;
    // 450 is the width of the issuer frame; the logo takes over the room of the name and address
    // just hidden.
    rliLogo->Width = 450;
    TDFeReportFortes::AjustarLogo(*rliLogo, d.ExpandeLogoMarcaConfig());
  }

  // Fonts come before row heights, because AplicarAlturaLinhas copies the recipient name's
  // finished font to the collection and delivery values.
  AplicarFontes();
  AplicarAlturaLinhas();
  PreencherDadosAdicionais();
  PreencherIdentificacao();
  PreencherEmitentePadrao(false);
  PreencherDestinatario();
  PreencherLocal(false, *rlbQuandoRetirada);
  PreencherLocal(true, *rlbQuandoEntrega);
  PreencherImpostos();
  PreencherISSQN();
  PreencherTransporte();
  PreencherFatura("PAGAMENTO À VISTA", nullptr);
  PreencherDuplicatas();
  PreencherPagamentos();
  AjustarCabecalhoCST();
  DividirDadosAdicionais();
  FecharQuadroContinuacao();
  fpTotalItens = fpNFe->det.Count();
  // The transport frame's title follows the extra volume lines.
  for (TTitulo& tt : fTitulos)
    if (tt.Band == rlbTransp) AjustarTitulo(tt, rlbTransp->Height - 2);

  if (d.ExpandirDadosAdicionaisAuto) {
    const double altura = ExpandirDadosAdicionais(2);
    // The vertical line and the title are fitted here to the height that ExpandirDadosAdicionais
    // returns.
    rlbDadosAdicionais->FindControl("RLDraw5")->Height = altura;
    for (TTitulo& tt : fTitulos)
      if (tt.Band == rlbDadosAdicionais) {
        tt.Quadro->Height = altura;
        // Shortens the second line of the title, so this title has to keep its two lines.
        tt.Linhas[1]->Caption = "ADIC.";
        for (TRLLabel* l : tt.Linhas) {
          l->Top = 2;
          l->Height = altura - 4;
        }
      }
  }
}

// Walks the text controls and sizes them by Tag: 3 and 70 take the general field size plus 1 and
// the Negrito setting, 20 takes the size for complementary information. With a general size of 8,
// a value tagged 70 becomes 9, while one tagged 3 goes to 9 and then back to 8.
void TfrlDANFeRLPaisagem::AplicarFontes() {
  const TFonte& f = fpDANFe->Fonte();
  rlmEmitente->Font.Size = f.TamanhoFonteRazaoSocial;
  const std::string nome = NomeFonteDANFE(f.Nome);
  const bool courier = f.Nome == TNomeFonte::nfCourierNew;
  const TRLCanvas canvas;
  // Controls in a half of the item table or a strip sit one level deeper
  // than those placed straight on a band.
  std::vector<const TRLControl*> fundos;
  for (const TPainel* P : {&fCanhoto, &fDivisao, &pnlCabecalho, &pnlCabecalho1, &pnlItens, &pnlItens1})
    fundos.insert(fundos.end(), P->Controles.begin(), P->Controles.end());
  const auto visitar = [&](const TRLBand& ABand) {
    for (const auto& c : ABand.Controls()) {
      auto* t = dynamic_cast<TRLCustomText*>(c.get());
      if (t == nullptr) continue;
      // Controls of a panel follow a rule of their own: they take the chosen face in any case and
      // lose a point just for Tag 0 under Courier.
      const bool fundo = std::find(fundos.begin(), fundos.end(), t) != fundos.end();
      const int tag = t->Tag;
      if (tag == 3 || tag == 70 ||
          (&ABand == rlbFatura && t->Font.Size > f.TamanhoFonteDemaisCampos + 1)) {
        // Texts in rlbFatura also qualify by size: those above the limit come down to it, and
        // smaller ones keep theirs.
        t->Font.Bold = f.Negrito;
        t->Font.Size = f.TamanhoFonteDemaisCampos + 1;
      }
      if (tag == 20) t->Font.Size = f.TamanhoFonteInformacoesComplementares;
      if (fundo) {
        t->Font.Name = nome;
        if (courier && tag == 0) t->Font.Size = std::max(1.0, t->Font.Size - 1);
      } else if (courier) {
        t->Font.Name = nome;
        if (tag == 0 || tag == 3) t->Font.Size = std::max(1.0, t->Font.Size - 1);
      } else {
        if (tag != 20) t->Font.Name = nome;
        if (tag == 3) t->Font.Size = std::max(1.0, t->Font.Size - 1);
      }
      if (tag == 3 || tag == 70) {
        if (auto* l = dynamic_cast<TRLLabel*>(t); l && l->AutoSize) {
          // AdjustSize may shift the left edge of an aligned label, so the edge it had is put
          // back.
          const double left = l->Left;
          l->AdjustSize(canvas);
          l->Left = left;
        }
        // Subtracted from the current width, so a second walk would narrow the text again.
        if (t->Alignment == TRLAlignment::taLeftJustify) t->Width -= fpAjustePDF;
      }
    }
  };
  visitar(Background());
  // The item rows and their additional information sit in bands inside a sub-detail and are
  // reached through its own list.
  for (const auto& item : Bands()) {
    if (auto* band = dynamic_cast<TRLBand*>(item.get())) visitar(*band);
    if (auto* sub = dynamic_cast<TRLSubDetail*>(item.get()))
      for (const auto& b : sub->Bands()) visitar(*b);
  }
  if (courier) {
    rllNumNF1->Font.Size -= 2;
    rllNumNF1->Top += 1;
  }
  // Comes after the walk, which gives the address another size because of its Tag 3. A configured
  // size below 1 counts as not set and becomes 7.
  rlmEndereco->Font.Size = f.TamanhoFonteEndereco < 1 ? 7 : f.TamanhoFonteEndereco;
}

// r is the height of one row, and the bands and title frames are multiples of it plus a few pixels
// for lines. With r = 30 the recipient band is 93 high with a 91-pixel title, the taxes 62 with
// 61, the transport 94 with 92 and, with its block starting at 0, the invoice 36 with 34.
void TfrlDANFeRLPaisagem::AplicarAlturaLinhas() {
  const int r = PosicionarBlocosCabecalho();
  // The invoice: captions on the grey strip, the values at the row's foot.
  TRLLabel* pag = Rotulo("RlbDadoPagamento");
  const double linhaLegendas = fFaturaReal.Celulas.front().Legenda->Bottom();
  for (TCelula& c : fFaturaReal.Celulas) {
    c.Quadro->Height = r + 4;
    // The values rest on the row's foot but do not rise into the captions. With a row of 30 and
    // 12-pixel text the top is 18, unless the captions end below 17.
    c.Valor->Top = std::max(fFaturaReal.Topo + r - pag->Height, linhaLegendas + 1);
  }
  rlbFaturaReal->FindControl("RLDraw12Cinza")->Height = linhaLegendas - fFaturaReal.Topo - 2;
  rlbFaturaReal->Height = fFaturaReal.Topo + r + 4 + 2;
  rlbDestinatario->Height = 3 * r + 1 + 2;
  rlbImposto->Height = 2 * r + 2;
  rlbTransp->Height = 3 * r + 2 + 2;
  for (TTitulo& t : fTitulos) {
    if (t.Band == rlbDestinatario) AjustarTitulo(t, 3 * r + 1);
    if (t.Band == rlbFaturaReal) AjustarTitulo(t, r + 4);
    if (t.Band == rlbImposto) AjustarTitulo(t, 2 * r + 1);
    if (t.Band == rlbTransp) AjustarTitulo(t, 3 * r + 2);
  }
  // The places' values take the recipient name's font.
  const TRLFont fonte = Rotulo("rllDestNome")->Font;
  for (TBloco* b : {&fRetirada, &fEntrega})
    for (TCelula& c : b->Celulas) c.Valor->Font = fonte;
}

// ---------------------------------------------------------------------------
// Blocks

void TfrlDANFeRLPaisagem::PreencherImpostos() {
  PreencherValoresImpostos();
  // 638 is the left edge of the approximate-taxes cell in CriarTotais, so the two have to change
  // together.
  DistribuirLinhaImpostos(638, 151, 189);
}

void TfrlDANFeRLPaisagem::PreencherDuplicatas() {
  const int total = fpNFe->cobr.dup.Count();
  rlbFatura->Visible = total > 0 && fpDANFe->ExibeCampoDuplicata;
  if (total == 0 || !rlbFatura->Visible) return;
  // 15 is the number of cells CriarTotais made, five in each of three rows, and so the most that
  // can be filled.
  const int n = PreencherCelulasDuplicatas(15);
  // Up to five duplicates fill a single row, whose height calls for the short form of the turned
  // title.
  rllFatura->Caption = total <= 5 ? "DUPL" : "DUPLICATA";
  CalcularAlturaQuadro(n, 5, 12, 1, *rlbFatura, "rliFatura", "rliFatura", 1, 5);
  // The label has to be sized after its caption and the band's height are set and before it is
  // centred, since both heights enter the sum: 51 and 31 give a top of 10.
  rllFatura->AdjustSize(TRLCanvas());
  rllFatura->Top = static_cast<int>(rlbFatura->Height - rllFatura->Height) / 2;
}

void TfrlDANFeRLPaisagem::PreencherPagamentos() {
  const int total = fpNFe->pag.Count();
  // Payments show as a grid just when the setting asks for the framed form and there is at least
  // one. Leaving early spares the sizing of a band that does not print.
  rlbPagamentoReal->Visible = fpDANFe->ExibeCampoDePagamento == TvknInformacoesDePagamento::eipQuadro && total > 0;
  if (!rlbPagamentoReal->Visible) return;
  const int n = PreencherCelulasPagamentos(15);
  rllPagamento->Caption = total <= 5 ? "PAGT" : "PAGAMENTO";
  CalcularAlturaQuadro(n, 5, 12, 1, *rlbPagamentoReal, "rliPagamentoReal", "rliPagamentoReal", 0, 4);
  // Same order as for the duplicates: band height and caption first, then the label's size, then
  // its centring.
  rllPagamento->AdjustSize(TRLCanvas());
  rllPagamento->Top = static_cast<int>(rlbPagamentoReal->Height - rllPagamento->Height) / 2;
}

void TfrlDANFeRLPaisagem::AjustarColunasItens() {
  const double x = pnlCabecalho1.Left;
  const double t = kTopoPainel;
  // The dividers go in pairs, header and row, for unit value, total and discount. 180 and 244
  // repeat the lefts of the first two of these columns in kColunas2 and have to follow a change
  // there; adding x turns them into positions on the band.
  AjustarColunasValores({fDivCab1[cVUnit - 1], fDivItem1[cVUnit - 1], fDivCab1[cTotal - 1], fDivItem1[cTotal - 1],
                         fDivCab1[cDesc - 1], fDivItem1[cDesc - 1], 51, x + 180, x + 182, 62, x + 244, x + 247, 43,
                         t + 10, t + 8});
}

void TfrlDANFeRLPaisagem::AjustarCabecalhoCST() {
  const bool csosn = AjustarLegendaCST();
  lblCST1->Font.Size = lblCST2->Font.Size = csosn ? 4 : 5;
  if (fpDANFe->ImprimeDescPorPercentual) {
    lblPercValorDesc->Caption = "PERC.(%)";
    // A percentage leaves no room for the net amount, so the setting is dropped here. This has to
    // happen before the first item row, where the flag decides what the two columns show.
    fImprimeTotalLiquido = false;
  } else {
    lblPercValorDesc->Caption = "VALOR";
  }
  // Tested after the branch above, which may just have cleared the flag; the captions then stay on
  // total and discount.
  if (fImprimeTotalLiquido) {
    lblValorTotal->Caption = "DESCONTO";
    lblPercValorDesc1->Caption = "LÍQUIDO";
  }
}

}  // namespace vero::documents::nfe::danfe
