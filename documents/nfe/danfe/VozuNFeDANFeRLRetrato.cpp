/*
 * Lays out and fills the portrait DANFE, the printed companion of an electronic invoice. The
 * constructor builds the whole page as bands of named, tagged controls at fixed positions, mostly
 * empty. When the report is about to print, InicializarDados applies the settings, copies the
 * invoice into those controls and moves what depends on fonts, logo or text length. During
 * printing the band handlers take over: the item row is refilled for the record that fpIndiceItem
 * points at, and the stub and footer bands are limited to the first page. Much of the code finds
 * controls by name or treats them by Tag, so both are part of the contract between building and
 * filling.
 */
#include "documents/nfe/danfe/VozuNFeDANFeRLRetrato.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLCanvas.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
namespace conv = vero::documents::vknConversao;
namespace convNFe = vero::documents::vknConversaoNFe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

// Titles and centred overlays use 742, while the frames drawn in the bands end at 740.
constexpr double kLargura = 742;
constexpr TRLColor kCinzaClaro = 0xDDDDDD;
// The %s is replaced by the issuer's name when the issuer is filled in; a text without it would
// print with no name.
const char* const kRecebemosDe =
    "RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO";
const char* const kPortal = "www.nfe.fazenda.gov.br/portal";
// The invoice captions with a number: their left edges.
constexpr double kEsquerdasFatura[] = {264, 439, 541, 652};

// Item columns: header divider left edge and width, as designed.
struct TColuna {
  double Left, Width;
};
// The columns touch: each left edge plus its width is the next left edge, from 54 + 189 = 243 up
// to 714 + 26 = 740, the frame's right side. Changing one width means shifting the columns after
// it or taking the difference from a neighbour.
constexpr TColuna kColunas[] = {
    {0, 54},    {54, 189},  {243, 39},  {282, 25},  {307, 23},  {330, 29},  {359, 45}, {404, 51},
    {455, 53},  {508, 46},  {554, 55},  {609, 41},  {650, 40},  {690, 24},  {714, 26},
};
// Indexes kColunas and also fDivCab and fDivItem, so the order here must stay that of the table;
// inserting a column in one place only would shift captions, values and dividers against each
// other.
enum EColuna { cCodigo, cDescricao, cNCM, cCST, cCFOP, cUnidade, cQuant, cVUnit, cTotal, cDesc, cBase, cICMS, cIPI,
               cAliqICMS, cAliqIPI };

}  // namespace

// Tag 30 matches none of the size rules in AplicarFontes, so a block title follows the chosen font
// face but keeps its size and bold.
TRLLabel* TfrlDANFeRLRetrato::TituloBloco(TRLBand& ABand, const std::string& ANome, const std::string& ATexto) {
  return &Texto(ABand, ANome, ATexto, 0, 0, kLargura, 12, 8, true, 30);
}

// Builds controls only and reads no invoice data. The blocks positioned and the watermark added at
// the end come after the Criar methods because those methods are what attach fRetirada, fEntrega
// and fISSQN to their bands.
TfrlDANFeRLRetrato::TfrlDANFeRLRetrato() {
  Name = "RLNFe";
  Title = "Danfe Retrato";
  // Millimetres: rlbDadosAdicionaisBeforePrint converts them with MmToPx. They are a starting
  // value, since AjustarMargem gets the report again at start-up.
  Margins = {7, 7, 7, 7};
  BeforePrint = Handler(&TfrlDANFeRLRetrato::RLNFeBeforePrint);
  OnDataRecord = Handler(&TfrlDANFeRLRetrato::RLNFeDataRecord);
  CriarCanhoto();
  CriarEmitente();
  CriarPartes();
  CriarTotais();
  CriarItens();
  CriarRodape();
  // The pick-up, delivery and ISSQN blocks keep their designed rows.
  for (TBloco* b : {&fRetirada, &fEntrega, &fISSQN}) PosicionarBloco(*b, 30);
  // Centred across the page, (742 - 327) / 2 = 207.5. The top of 670 is provisional, as
  // rlbDadosAdicionaisBeforePrint computes it again from the real band heights.
  rliMarcaDagua1 = &AddBackground<TRLImage>("rliMarcaDagua1", (kLargura - 327) / 2, 670, 327, 234);
  rliMarcaDagua1->Center = rliMarcaDagua1->Scaled = true;
}

// Builds both forms of the receipt stub, the plain one and the one with a bar code, plus the
// dotted cutting line. PosicionarCanhoto later shows one form and hides the other, so a field
// added to one usually needs its counterpart in the other.
void TfrlDANFeRLRetrato::CriarCanhoto() {
  rlbReciboHeader = &AddBand("rlbReciboHeader", TRLBandType::btHeader, 57);
  rlbReciboHeader->AutoExpand = true;
  rlbReciboHeader->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbReciboHeaderBeforePrint);
  TRLBand& b = *rlbReciboHeader;
  b.Add<TRLDraw>("rliCanhoto", 0, 0, 740, 57);
  // Holds the template until PreencherEmitente swaps in the issuer's name. Tag 1 keeps its
  // designed size under every font setting.
  rllRecebemosDe = &Texto(b, "rllRecebemosDe", kRecebemosDe, 3, 2, 596, 10, 7, false, 1);
  rllResumo = &Texto(b, "rllResumo", "", 3, 13, 596, 10, 7, false, 0);
  // The horizontal line and the vertical one below it are designed for a summary ending above 25.
  // InicializarDados finds both by name and moves them to the height that PreencherResumoCanhoto
  // returns.
  auto& l1 = b.Add<TRLDraw>("rliCanhoto1", 0, 25, 602, 1);
  l1.DrawKind = TRLDrawKind::dkLine;
  auto& l2 = b.Add<TRLDraw>("rliCanhoto2", 120, 25, 1, 32);
  l2.DrawKind = TRLDrawKind::dkLine;
  l2.Direction = TRLDrawDirection::ddVertical;
  auto& l3 = b.Add<TRLDraw>("rliCanhoto3", 602, 0, 1, 57);
  l3.DrawKind = TRLDrawKind::dkLine;
  l3.Direction = TRLDrawDirection::ddVertical;
  Texto(b, "rllDataRecebimento", "DATA DE RECEBIMENTO", 3, 28, 115, 9, 7, false, 10);
  Texto(b, "rllIdentificacao", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 124, 28, 470, 9, 7, false, 10);
  Texto(b, "rllNFe", "NF-e", 604, 4, 134, 16, 15, true, 0).Alignment = TRLAlignment::taCenter;
  rllNumNF0 = &Texto(b, "rllNumNF0", "", 604, 22, 134, 15, 13, true, 0);
  rllSERIE0 = &Texto(b, "rllSERIE0", "", 604, 38, 134, 15, 13, false, 0);
  rllNumNF0->Alignment = rllSERIE0->Alignment = TRLAlignment::taCenter;
  // Hidden memo with the same width, face and tag as rlmDadosAdicionais, so a text wraps alike in
  // both. Change the width of 458 or the font in one and the other must follow.
  rlmDadosAdicionaisAuxiliar = &AddText<TRLMemo>(b, "rlmDadosAdicionaisAuxiliar", 0, 0, 458, 12);
  // 9 pixels expressed in points: at 96 dpi a pixel is 0.75 point, which gives 6.75.
  rlmDadosAdicionaisAuxiliar->Font = {"Times New Roman", 9 * 0.75};
  rlmDadosAdicionaisAuxiliar->Tag = 20;
  rlmDadosAdicionaisAuxiliar->AutoSize = true;
  rlmDadosAdicionaisAuxiliar->Visible = false;

  // The height of 88 is only the designed one; PosicionarCanhoto sets 65 or 85, depending on
  // whether the summary is shown.
  rlbReciboHeaderBarra = &AddBand("rlbReciboHeaderBarra", TRLBandType::btHeader, 88);
  rlbReciboHeaderBarra->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbReciboHeaderBeforePrint);
  TRLBand& bb = *rlbReciboHeaderBarra;
  bb.Add<TRLDraw>("rlBarraiCanhoto", 0, 0, 740, 88);
  RLBarraRecebemosDe = &AddText<TRLMemo>(bb, "RLBarraRecebemosDe", 3, 1, 440, 12);
  RLBarraResumo = &AddText<TRLMemo>(bb, "RLBarraResumo", 3, 16, 440, 12);
  for (TRLMemo* m : {RLBarraRecebemosDe, RLBarraResumo}) {
    m->Font = {"Courier New", 9 * 0.75};
    // Tag 20 gives these memos the font size of the complementary information, so their height is
    // not known here. AjustarCanhotoBarra measures them once the fonts are final.
    m->Tag = 20;
  }
  auto& bl = bb.Add<TRLDraw>("rlBarraiCanhoto1", 0, 36, 740, 1);
  bl.DrawKind = TRLDrawKind::dkLine;
  Texto(bb, "rllBarraDataRecebimento", "DATA DE RECEBIMENTO", 3, 37, 115, 9, 7, false, 10);
  Texto(bb, "rllBarraIdentificacao", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 124, 37, 300, 9, 7, false, 10);
  Texto(bb, "rllBarraNFe", "NF-e", 450, 3, 40, 14, 12, true, 0);
  Texto(bb, "rlBarraNumNF0", "", 490, 3, 110, 14, 12, true, 0);
  Texto(bb, "rlBarraSERIE0", "", 600, 3, 138, 14, 12, false, 0);
  RLBarraBarcode = &bb.Add<TRLBarcode>("RLBarraBarcode", 450, 39, 286, 40);
  RLBarraBarcode->AutoFit = true;
  rlbReciboHeaderBarra->Visible = false;

  // Shares the page 1 handler with both stubs, so the cutting line cannot appear without the page
  // that carries a stub.
  rlbDivisaoRecibo = &AddBand("rlbDivisaoRecibo", TRLBandType::btHeader, 16);
  rlbDivisaoRecibo->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbReciboHeaderBeforePrint);
  auto& d = rlbDivisaoRecibo->Add<TRLDraw>("rliDivisao", 0, 8, 740, 1);
  d.DrawKind = TRLDrawKind::dkLine;
  d.Pen.Style = TRLPenStyle::psDot;
}

// Three boxes stand side by side and meet exactly: issuer 0 to 273, document data 273 to 429,
// access key 429 to 740. Two rows of cells follow below them, starting at 117.
void TfrlDANFeRLRetrato::CriarEmitente() {
  rlbEmitente = &AddBand("rlbEmitente", TRLBandType::btHeader, 182);
  rlbEmitente->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbEmitenteBeforePrint);
  TRLBand& b = *rlbEmitente;
  rliEmitente = &b.Add<TRLDraw>("rliEmitente", 0, 0, 273, 117);
  Texto(b, "rllEmitente", "IDENTIFICAÇAO DO EMITENTE", 3, 2, 267, 9, 7, false, 10);
  // The issuer's texts start at 88, right of this 80 pixel picture. InicializarDados moves them to
  // 4 when no image is loaded, and other logo settings replace these bounds altogether.
  rliLogo = &b.Add<TRLImage>("rliLogo", 4, 14, 80, 80);
  rliLogo->Center = rliLogo->Scaled = true;
  rlmEmitente = &AddText<TRLMemo>(b, "rlmEmitente", 88, 14, 180, 28);
  rlmEmitente->Font = FontePx(11, true);
  rlmEmitente->Alignment = TRLAlignment::taCenter;
  // A tag of its own keeps the name out of the loop that sizes the common fields; its size comes
  // from the setting for the company name.
  rlmEmitente->Tag = 4;
  rlmEndereco = &AddText<TRLMemo>(b, "rlmEndereco", 88, 42, 180, 60);
  rlmEndereco->Font = FontePx(9, true);
  rlmEndereco->Tag = 703;

  b.Add<TRLDraw>("rliTipoEntrada", 273, 0, 156, 117);
  Texto(b, "rllDANFE", "DANFE", 275, 3, 152, 20, 19, true, 0).Alignment = TRLAlignment::taCenter;
  Texto(b, "rllDocumento1", "DOCUMENTO AUXILIAR DA", 275, 24, 152, 10, 8, false, 0).Alignment =
      TRLAlignment::taCenter;
  Texto(b, "rllDocumento2", "NOTA FISCAL ELETRÔNICA", 275, 34, 152, 10, 8, false, 0).Alignment =
      TRLAlignment::taCenter;
  Texto(b, "rllTipoEntrada", "0 - ENTRADA", 285, 50, 90, 10, 8, false, 0);
  Texto(b, "rllTipoSaida", "1 - SAÍDA", 285, 61, 90, 10, 8, false, 0);
  b.Add<TRLDraw>("rliEntradaSaida", 390, 49, 22, 22);
  rllEntradaSaida = &Texto(b, "rllEntradaSaida", "", 391, 51, 20, 18, 16, true, 0);
  rllEntradaSaida->Alignment = TRLAlignment::taCenter;
  rllNumNF1 = &Texto(b, "rllNumNF1", "", 275, 76, 152, 13, 11, true, 0);
  rllSERIE1 = &Texto(b, "rllSERIE1", "", 275, 89, 152, 12, 10, false, 0);
  rllNumNF1->Alignment = rllSERIE1->Alignment = TRLAlignment::taCenter;
  auto& fl = AddText<TRLSystemInfo>(b, "rliFolha", 275, 102, 152, 12);
  fl.Info = TRLInfoType::itFullPageNumber;
  fl.Text = "fl. ";
  fl.Font = FontePx(9, false);
  fl.Alignment = TRLAlignment::taCenter;

  rliChave = &b.Add<TRLDraw>("rliChave", 429, 0, 311, 117);
  // Lies over the area of the bar code, which runs from 3 to 43, so the two cannot be legible at
  // the same time.
  rllXmotivo = &Texto(b, "rllXmotivo", "", 431, 10, 307, 22, 19, true, 0);
  rllXmotivo->Font.Color = clRed;
  rllXmotivo->Alignment = TRLAlignment::taCenter;
  // Narrower than the box: the quiet zones the readers need.
  rlbCodigoBarras = &b.Add<TRLBarcode>("rlbCodigoBarras", 446, 3, 278, 40);
  rlbCodigoBarras->AutoFit = true;
  Texto(b, "rllChaveAcesso", "CHAVE DE ACESSO", 432, 46, 300, 9, 7, false, 10);
  rllChave = &Texto(b, "rllChave", "", 432, 56, 305, 14, 11, true, 703);
  rllChave->Alignment = TRLAlignment::taCenter;
  rllDadosVariaveis1a = &Texto(b, "rllDadosVariaveis1a", "Consulta de autenticidade no portal nacional da NF-e",
                               432, 74, 305, 11, 9, false, 704);
  rllDadosVariaveis1b = &Texto(b, "rllDadosVariaveis1b", kPortal, 432, 86, 305, 11, 9, true, 704);
  rllDadosVariaveis1c = &Texto(b, "rllDadosVariaveis1c", "ou no site da Sefaz Autorizadora", 432, 98, 305, 11, 9,
                               false, 704);
  for (TRLLabel* l : {rllDadosVariaveis1a, rllDadosVariaveis1b, rllDadosVariaveis1c})
    l->Alignment = TRLAlignment::taCenter;
  // Occupies 74 to 114, the same strip as the three consultation lines above, and therefore starts
  // hidden. Showing it requires hiding those lines.
  rlbCodigoBarrasFS = &b.Add<TRLBarcode>("rlbCodigoBarrasFS", 436, 74, 298, 40);
  rlbCodigoBarrasFS->AutoFit = true;
  rlbCodigoBarrasFS->Visible = false;

  fIdent.Band = &b;
  fIdent.Topo = 117;
  rllNatOperacao = Celula(fIdent, 0, "rllNatOperacao", "NATUREZA DE OPERAÇÃO", 0, 429);
  rllDadosVariaveis3 = Celula(fIdent, 0, "rllDadosVariaveis3", "PROTOCOLO DE AUTORIZAÇÃO DE USO", 429, 311);
  // back() is the protocol cell only until the next Celula call appends another one, so this line
  // has to stay directly after it. The legend is kept because the caption over that cell is
  // addressed separately from its value.
  rllDadosVariaveis3_Descricao = fIdent.Celulas.back().Legenda;
  rllInscricaoEstadual = Celula(fIdent, 1, "rllInscricaoEstadual", "INSCRIÇÃO ESTADUAL", 0, 247);
  rllInscrEstSubst = Celula(fIdent, 1, "rllInscrEstSubst", "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.", 247, 246);
  rllCNPJ = Celula(fIdent, 1, "rllCNPJ", "CNPJ / CPF", 493, 247);
}

// Builds the recipient block and the pick-up and delivery blocks. In each row the left edge plus
// the width of a cell is the left edge of the next, and the last cell ends at 740.
void TfrlDANFeRLRetrato::CriarPartes() {
  rlbDestinatario = &AddBand("rlbDestinatario", TRLBandType::btTitle, 108);
  TituloBloco(*rlbDestinatario, "RLLabel15", "DESTINATÁRIO / REMETENTE");
  fDest = {rlbDestinatario, 13, {}};
  Celula(fDest, 0, "rllDestNome", "NOME / RAZÃO SOCIAL", 0, 450);
  Celula(fDest, 0, "rllDestCNPJ", "CNPJ / CPF", 450, 170);
  Celula(fDest, 0, "rllEmissao", "DATA DA EMISSÃO", 620, 120);
  Celula(fDest, 1, "rllDestEndereco", "ENDEREÇO", 0, 360);
  Celula(fDest, 1, "rllDestBairro", "BAIRRO / DISTRITO", 360, 170);
  Celula(fDest, 1, "rllDestCEP", "CEP", 530, 90);
  Celula(fDest, 1, "rllSaida", "DATA SAÍDA / ENTRADA", 620, 120);
  Celula(fDest, 2, "rllDestCidade", "MUNICÍPIO", 0, 300);
  Celula(fDest, 2, "rllDestFone", "FONE / FAX", 300, 130);
  Celula(fDest, 2, "rllDestUF", "UF", 430, 40);
  Celula(fDest, 2, "rllDestIE", "INSCRIÇÃO ESTADUAL", 470, 150);
  Celula(fDest, 2, "rllHoraSaida", "HORA DA SAÍDA", 620, 120);

  // Pick-up and delivery have identical rows, so one lambda builds both and writes the band and
  // block back through its reference parameters. The CEP name is passed in whole because its
  // ending is spelled differently in the two blocks, CEP and Cep, and lookups by name depend on
  // the exact spelling.
  const auto local = [&](TRLBand*& ABand, TBloco& B, const std::string& ANome, const std::string& ATitulo,
                         const std::string& P, const std::string& ACep) {
    ABand = &AddBand(ANome, TRLBandType::btTitle, 112);
    TituloBloco(*ABand, ANome + "Titulo", ATitulo);
    // Starts the block with its band, the first row at 13 under the title, and no cells; it must
    // precede the Celula calls, which append to it.
    B = {ABand, 13, {}};
    Celula(B, 0, P + "Nome", "NOME / RAZÃO SOCIAL", 0, 450);
    Celula(B, 0, P + "Documento", "CNPJ / CPF", 450, 150);
    Celula(B, 0, P + "IE", "INSCRIÇÃO ESTADUAL", 600, 140);
    Celula(B, 1, P + "Endereco", "ENDEREÇO", 0, 450);
    Celula(B, 1, P + "Bairro", "BAIRRO / DISTRITO", 450, 190);
    Celula(B, 1, ACep, "CEP", 640, 100);
    Celula(B, 2, P + "Municipio", "MUNICÍPIO", 0, 450);
    Celula(B, 2, P + "UF", "UF", 450, 50);
    Celula(B, 2, P + "Telefone", "TELEFONE / FAX", 500, 240);
  };
  local(rlbRetirada, fRetirada, "rlbRetirada", "INFORMAÇÕES DO LOCAL DE RETIRADA", "RLLquadroRetirada",
        "RLLquadroRetiradaCEP");
  local(rlbEntrega, fEntrega, "rlbEntrega", "INFORMAÇÕES DO LOCAL DE ENTREGA", "RLLquadroEntrega",
        "RLLquadroEntregaCep");
}

// Builds the invoice, instalment, payment, tax and transport bands. The instalment and payment
// grids are created at full capacity with empty labels, and the Preencher methods later fill what
// is needed and shrink the frame.
void TfrlDANFeRLRetrato::CriarTotais() {
  rlbFaturaReal = &AddBand("rlbFaturaReal", TRLBandType::btTitle, 46);
  TituloBloco(*rlbFaturaReal, "RLLabel9", "FATURA");
  fFaturaReal = {rlbFaturaReal, 13, {}};
  Celula(fFaturaReal, 0, "RlbDadoPagamento", "PAGAMENTO", 0, 260);
  Celula(fFaturaReal, 0, "RlbDadoNumero", "NÚMERO", 260, 175);
  Celula(fFaturaReal, 0, "RlbDadoValorOriginal", "VALOR ORIGINAL", 435, 102);
  Celula(fFaturaReal, 0, "RlbDadoValorDesconto", "VALOR DESCONTO", 537, 111);
  Celula(fFaturaReal, 0, "RlbDadoValorLiquido", "VALOR LÍQUIDO", 648, 92);
  // Restyles the values as a group: smaller type for all, right alignment for the money cells. The
  // first two cells are excluded by name since they hold text, and the number is centred just
  // after the loop.
  for (TCelula& c : fFaturaReal.Celulas) {
    c.Valor->Font = FontePx(9, false);
    c.Valor->Height = 12;
    if (c.Valor->Name != "RlbDadoPagamento" && c.Valor->Name != "RlbDadoNumero")
      c.Valor->Alignment = TRLAlignment::taRightJustify;
  }
  Rotulo("RlbDadoNumero")->Alignment = TRLAlignment::taCenter;
  Rotulo("RlbDadoPagamento")->Caption = "01";

  // High enough for the full grid: 60 cells in rows of four make 15 rows of 13 pixels, from 25
  // down to 220.
  rlbFatura = &AddBand("rlbFatura", TRLBandType::btTitle, 230);
  TituloBloco(*rlbFatura, "RLLabel10", "DUPLICATAS");
  auto& f = rlbFatura->Add<TRLDraw>("rliFatura", 0, 13, 740, 27);
  (void)f;
  // Four groups of 185 pixels fill the 740 of the frame. Each group takes three consecutive
  // caption numbers, so the second one (c = 1) gets 4, 5 and 6.
  for (int c = 0; c < 4; ++c) {
    const double x = c * 185;
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 1), "Nº DUPLICATA", x + 3, 14, 70, 9, 7, true, 10);
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 2), "VENC.", x + 75, 14, 50, 9, 7, true, 10);
    Texto(*rlbFatura, "rllCabFatura" + std::to_string(c * 3 + 3), "VALOR", x + 125, 14, 57, 9, 7, true, 10)
        .Alignment = TRLAlignment::taRightJustify;
    // The first group needs no separator because the frame already draws its left side. The names
    // therefore run from rliFatura1 to rliFatura3, the range given to CalcularAlturaQuadro.
    if (c > 0) {
      auto& d = rlbFatura->Add<TRLDraw>("rliFatura" + std::to_string(c), x, 13, 1, 27);
      d.DrawKind = TRLDrawKind::dkLine;
      d.Direction = TRLDrawDirection::ddVertical;
    }
  }
  // Cells count from 1 here and run left to right, then down: n = 5 gives x = 0 and y = 38, n = 60
  // gives x = 555 and y = 207. The limit must agree with the 60 passed to
  // PreencherCelulasDuplicatas.
  for (int n = 1; n <= 60; ++n) {
    const double x = ((n - 1) % 4) * 185, y = 25 + ((n - 1) / 4) * 13;
    Texto(*rlbFatura, "rllFatNum" + std::to_string(n), "", x + 3, y, 70, 12, 9, false, 703);
    Texto(*rlbFatura, "rllFatData" + std::to_string(n), "", x + 75, y, 50, 12, 9, false, 703);
    Texto(*rlbFatura, "rllFatValor" + std::to_string(n), "", x + 125, y, 57, 12, 9, false, 703).Alignment =
        TRLAlignment::taRightJustify;
  }

  rlbPagamentoReal = &AddBand("rlbPagamentoReal", TRLBandType::btTitle, 88);
  TituloBloco(*rlbPagamentoReal, "RLLabel11", "PAGAMENTO");
  rlbPagamentoReal->Add<TRLDraw>("rliPagamentoReal", 0, 13, 740, 27);
  for (int c = 0; c < 4; ++c) {
    const double x = c * 185;
    Texto(*rlbPagamentoReal, "RLPagCabDescricao" + std::to_string(c), "DESCRIÇÃO", x + 3, 14, 110, 9, 7, true, 10);
    Texto(*rlbPagamentoReal, "RLPagCabValor" + std::to_string(c), "VALOR", x + 115, 14, 67, 9, 7, true, 10)
        .Alignment = TRLAlignment::taRightJustify;
    if (c > 0) {
      auto& d = rlbPagamentoReal->Add<TRLDraw>("rliPagamentoReal" + std::to_string(c), x, 13, 1, 27);
      d.DrawKind = TRLDrawKind::dkLine;
      d.Direction = TRLDrawDirection::ddVertical;
    }
  }
  // Unlike the instalments, these cells are numbered from 0: n = 5 is the second cell of the
  // second row, x = 185 and y = 38. The last row starts at 64, inside the band's 88.
  for (int n = 0; n < 16; ++n) {
    const double x = (n % 4) * 185, y = 25 + (n / 4) * 13;
    Texto(*rlbPagamentoReal, "RLPagDescricao" + std::to_string(n), "", x + 3, y, 110, 12, 9, false, 703);
    Texto(*rlbPagamentoReal, "RLPagValor" + std::to_string(n), "", x + 115, y, 67, 12, 9, false, 703).Alignment =
        TRLAlignment::taRightJustify;
  }

  rlbImposto = &AddBand("rlbImposto", TRLBandType::btTitle, 79);
  TituloBloco(*rlbImposto, "RLLabel12", "CÁLCULO DO IMPOSTO");
  fImposto = {rlbImposto, 13, {}};
  const char* const linha1[][2] = {{"rllBaseICMS", "BASE DE CÁLCULO DO ICMS"},
                                   {"rllValorICMS", "VALOR DO ICMS"},
                                   {"rllBaseICMSST", "BASE CÁLC. ICMS SUBST."},
                                   {"rllValorICMSST", "VALOR DO ICMS SUBST."},
                                   {"rllTotalTributos", "VALOR APROX. DOS TRIBUTOS"},
                                   {"rllTotalProdutos", "VALOR TOTAL DOS PRODUTOS"}};
  const char* const linha2[][2] = {{"rllValorFrete", "VALOR DO FRETE"},     {"rllValorSeguro", "VALOR DO SEGURO"},
                                   {"rllDescontos", "DESCONTO"},            {"rllAcessorias", "OUTRAS DESP. ACESS."},
                                   {"rllValorIPI", "VALOR DO IPI"},         {"rllTotalNF", "VALOR TOTAL DA NOTA"}};
  // Five cells of 123 reach 615, so the sixth takes 125 to close the row at 740. The row below and
  // the volumes row use the same split.
  for (int i = 0; i < 6; ++i) Celula(fImposto, 0, linha1[i][0], linha1[i][1], i * 123, i == 5 ? 125 : 123);
  for (int i = 0; i < 6; ++i) Celula(fImposto, 1, linha2[i][0], linha2[i][1], i * 123, i == 5 ? 125 : 123);
  for (TCelula& c : fImposto.Celulas) c.Valor->Alignment = TRLAlignment::taRightJustify;
  // Shades the invoice total. This relies on rllTotalNF being the last cell added to the block; a
  // cell appended after it would take the shading instead.
  fImposto.Celulas.back().Quadro->Brush = {kCinzaClaro, TRLBrushStyle::bsSolid};

  rlbTransp = &AddBand("rlbTransp", TRLBandType::btTitle, 110);
  TituloBloco(*rlbTransp, "RLLabel13", "TRANSPORTADOR / VOLUMES TRANSPORTADOS");
  fTransp = {rlbTransp, 13, {}};
  Celula(fTransp, 0, "rllTransNome", "RAZÃO SOCIAL", 0, 250);
  Celula(fTransp, 0, "rllTransModFrete", "FRETE POR CONTA", 250, 110);
  Celula(fTransp, 0, "rllTransCodigoANTT", "CÓDIGO ANTT", 360, 90);
  Celula(fTransp, 0, "rllTransPlaca", "PLACA DO VEÍCULO", 450, 100);
  Celula(fTransp, 0, "rllTransUFPlaca", "UF", 550, 40);
  Celula(fTransp, 0, "rllTransCNPJ", "CNPJ / CPF", 590, 150);
  Celula(fTransp, 1, "rllTransEndereco", "ENDEREÇO", 0, 360);
  Celula(fTransp, 1, "rllTransCidade", "MUNICÍPIO", 360, 190);
  Celula(fTransp, 1, "rllTransUF", "UF", 550, 40);
  Celula(fTransp, 1, "rllTransIE", "INSCRIÇÃO ESTADUAL", 590, 150);
  const char* const vol[][2] = {{"rllTransQTDE", "QUANTIDADE"},       {"rllTransEspecie", "ESPÉCIE"},
                                {"rllTransMarca", "MARCA"},           {"rllTransNumeracao", "NUMERAÇÃO"},
                                {"rllTransPesoBruto", "PESO BRUTO (Kg)"}, {"rllTransPesoLiq", "PESO LÍQUIDO (Kg)"}};
  // The value labels of the volumes row are kept in an array, in the order of vol, so index 0 is
  // the quantity and 4 and 5 are the weights, the numeric ones right-aligned below.
  for (int i = 0; i < 6; ++i) rllCabVolume[i] = Celula(fTransp, 2, vol[i][0], vol[i][1], i * 123, i == 5 ? 125 : 123);
  for (int i : {0, 4, 5}) rllCabVolume[i]->Alignment = TRLAlignment::taRightJustify;
}

// Builds the column header, the item sub-detail and the summary band that continues the
// complementary information. Header and row are derived from the same kColunas entries so that
// captions, values and dividing lines stay in line.
void TfrlDANFeRLRetrato::CriarItens() {
  CriarAvisos(kLargura);

  rlbCabecalhoItens = &AddBand("rlbCabecalhoItens", TRLBandType::btColumnHeader, 31);
  rlbCabecalhoItens->AutoExpand = true;
  rlbCabecalhoItens->PageBreaking = TRLPageBreaking::pbBeforePrint;
  TRLBand& h = *rlbCabecalhoItens;
  lblDadosDoProduto = TituloBloco(h, "lblDadosDoProduto", "DADOS DO PRODUTO / SERVIÇOS");
  auto& faixa = h.Add<TRLDraw>("rliCabecalhoItens", 0, 12, 740, 19);
  faixa.Brush = {kCinzaClaro, TRLBrushStyle::bsSolid};
  // Centres a caption within its column, one pixel clear of the divider on either side. Two-line
  // captions are two labels, at 14 and 21; a single line sits between them at 18.
  const auto cab = [&](const std::string& ANome, const std::string& ATexto, EColuna c, double ATop) -> TRLLabel& {
    TRLLabel& l = Texto(h, ANome, ATexto, kColunas[c].Left + 1, ATop, kColunas[c].Width - 2, 8, 7, false, 10);
    l.Alignment = TRLAlignment::taCenter;
    return l;
  };
  // The bounds and text of this memo and the next are provisional: AjustarColunasItens sets them
  // from the configured width of the code column.
  rlmCodProd = &AddText<TRLMemo>(h, "rlmCodProd", 1, 14, 52, 14);
  rlmDescricaoProduto = &AddText<TRLMemo>(h, "rlmDescricaoProduto", 56, 18, 184, 7);
  for (TRLMemo* m : {rlmCodProd, rlmDescricaoProduto}) {
    m->Font = FontePx(7, false);
    // Whole lines of the layer are taller than the designed 7 pixels.
    m->AutoSize = true;
    m->Alignment = TRLAlignment::taCenter;
    m->Tag = 10;
  }
  cab("lblNCM", "NCM / SH", cNCM, 18);
  lblCST1 = &cab("lblCST1", "", cCST, 14);
  lblCST2 = &cab("lblCST2", "", cCST, 21);
  cab("lblCFOP", "CFOP", cCFOP, 18);
  cab("lblUnidade", "UNID.", cUnidade, 18);
  lblQuantidade = &cab("lblQuantidade", "QUANT.", cQuant, 18);
  lblValorUnitarioSup = &cab("lblValorUnitarioSup", "VALOR", cVUnit, 14);
  lblValorUnitarioInf = &cab("lblValorUnitarioInf", "UNITÁRIO", cVUnit, 21);
  lblValorTotalSup = &cab("lblValorTotalSup", "VALOR", cTotal, 14);
  lblValorTotal = &cab("lblValorTotal", "TOTAL", cTotal, 21);
  // The pair VALOR / DESC. is a default; AjustarCabecalhoCST replaces it with a single word on the
  // upper line.
  lblPercValorDesc = &cab("lblPercValorDesc", "VALOR", cDesc, 14);
  lblPercValorDesc1 = &cab("lblPercValorDesc1", "DESC.", cDesc, 21);
  cab("lblBaseICMS1", "BASE", cBase, 14);
  cab("lblBaseICMS2", "CÁLC. ICMS", cBase, 21);
  cab("lblValorICMS1", "VALOR", cICMS, 14);
  cab("lblValorICMS2", "I.C.M.S.", cICMS, 21);
  cab("lblValorIPI1", "VALOR", cIPI, 14);
  cab("lblValorIPI2", "I.P.I.", cIPI, 21);
  // Spans both rate columns, 690 to 740, which is why it does not go through cab, which handles
  // one column only.
  Texto(h, "lblAliquotas", "ALÍQUOTAS", 691, 14, 48, 8, 7, false, 10).Alignment = TRLAlignment::taCenter;
  cab("lblAliqICMS", "ICMS", cAliqICMS, 21);
  cab("lblAliqIPI", "IPI", cAliqIPI, 21);

  // The item row and its additional text are two detail bands of this sub-detail. Being nested,
  // their controls are not reached by the loop over the report's own bands in AplicarFontes.
  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = Handler(&TfrlDANFeRLRetrato::subItensDataRecord);
  rlbItens = &subItens->AddBand("rlbItens", TRLBandType::btDetail, 12);
  rlbItens->AutoExpand = true;
  rlbItens->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbItensBeforePrint);
  TRLBand& r = *rlbItens;
  // Covers the whole row as the background for alternating colours. It stays hidden until
  // rlbItensBeforePrint decides for the current item.
  FundoItem = &AddText<TRLLabel>(r, "FundoItem", 0, 0, 740, 12);
  FundoItem->Visible = false;
  // Creates the header and row dividers in pairs, so that both vectors can be indexed by EColuna.
  // A column moved later must have both of its lines moved.
  for (std::size_t c = 0; c < std::size(kColunas); ++c) {
    // The first name has no suffix and the following ones start at 2: rlsDivProd, rlsDivProd2 and
    // so on. Entry 0 is given the position of column 1, not 0; it is hidden after the loop and
    // serves to keep the indexes aligned.
    auto& dc = h.Add<TRLDraw>("rlsDivProd" + (c == 0 ? std::string() : std::to_string(c + 1)),
                              c == 0 ? kColunas[1].Left : kColunas[c].Left, 12, 1, 19);
    dc.DrawKind = TRLDrawKind::dkLine;
    dc.Direction = TRLDrawDirection::ddVertical;
    fDivCab.push_back(&dc);
    auto& di = r.Add<TRLDraw>("LinhaItem" + std::to_string(c), dc.Left, 0, 1, 12);
    di.DrawKind = TRLDrawKind::dkLine;
    di.Direction = TRLDrawDirection::ddVertical;
    fDivItem.push_back(&di);
  }
  fDivCab[0]->Visible = fDivItem[0]->Visible = false;  // the frame's own left edge
  auto& dr = r.Add<TRLDraw>("LinhaDireita", 740, 0, 1, 12);
  dr.DrawKind = TRLDrawKind::dkLine;
  dr.Direction = TRLDrawDirection::ddVertical;
  // Closes the row at its last pixel, 11 of 12, and is moved again for each item when the row
  // grows.
  auto& fim = r.Add<TRLDraw>("LinhaFimItens", 0, 11, 741, 1);
  fim.DrawKind = TRLDrawKind::dkLine;
  fim.Pen.Color = 0xC0C0C0;
  // For columns whose text may wrap: the memo grows with its content and can make the row taller.
  // The code, description, unit, quantity and unit price use it.
  const auto memo = [&](const std::string& ANome, EColuna c, TRLAlignment AAlign) {
    TRLMemo& m = AddText<TRLMemo>(r, ANome, kColunas[c].Left + 2, 1, kColunas[c].Width - 4, 10);
    m.Font = FontePx(8, false);
    m.Alignment = AAlign;
    m.AutoSize = true;
    m.Tag = 705;
    return &m;
  };
  // For columns that hold one short line, such as tax codes and amounts; these do not wrap, so
  // they do not add to the row's height.
  const auto rot = [&](const std::string& ANome, EColuna c, TRLAlignment AAlign) {
    TRLLabel& l = Texto(r, ANome, "", kColunas[c].Left + 1, 1, kColunas[c].Width - 2, 10, 8, false, 705);
    l.Alignment = AAlign;
    return &l;
  };
  const auto esq = TRLAlignment::taLeftJustify, cen = TRLAlignment::taCenter, dir = TRLAlignment::taRightJustify;
  txtCodigo = memo("txtCodigo", cCodigo, esq);
  rlmDescricao = memo("rlmDescricao", cDescricao, esq);
  txtNCM = rot("txtNCM", cNCM, cen);
  txtCST = rot("txtCST", cCST, cen);
  txtCFOP = rot("txtCFOP", cCFOP, cen);
  txtUnidade = memo("txtUnidade", cUnidade, cen);
  txtQuantidade = memo("txtQuantidade", cQuant, dir);
  txtValorUnitario = memo("txtValorUnitario", cVUnit, dir);
  txtValorTotal = rot("txtValorTotal", cTotal, dir);
  txtValorDesconto = rot("txtValorDesconto", cDesc, dir);
  txtBaseICMS = rot("txtBaseICMS", cBase, dir);
  txtValorICMS = rot("txtValorICMS", cICMS, dir);
  txtValorIPI = rot("txtValorIPI", cIPI, dir);
  txtAliqICMS = rot("txtAliqICMS", cAliqICMS, dir);
  txtAliqIPI = rot("txtAliqIPI", cAliqIPI, dir);

  // Prints an item's additional text under its row, across the full width and without column
  // dividers. The two lines created at 0 and 740 continue the outer frame beside it.
  RLBandInfAd = &subItens->AddBand("RLBandInfAd", TRLBandType::btDetail, 12);
  RLBandInfAd->AutoExpand = true;
  RLMemoInfAd = &AddText<TRLMemo>(*RLBandInfAd, "RLMemoInfAd", 3, 1, 734, 10);
  RLMemoInfAd->Font = FontePx(8, false);
  RLMemoInfAd->AutoSize = true;
  RLMemoInfAd->Tag = 705;
  for (double x : {0.0, 740.0}) {
    auto& l = RLBandInfAd->Add<TRLDraw>("RLDrawInfAd" + std::to_string(static_cast<int>(x)), x, 0, 1, 12);
    l.DrawKind = TRLDrawKind::dkLine;
    l.Direction = TRLDrawDirection::ddVertical;
  }

  // A summary band, printed after the items. It grows with its memo, unlike the complementary
  // information box in the footer, whose height is fixed.
  rlbContinuacaoInformacoesComplementares =
      &AddBand("rlbContinuacaoInformacoesComplementares", TRLBandType::btSummary, 41);
  rlbContinuacaoInformacoesComplementares->AutoExpand = true;
  rlbContinuacaoInformacoesComplementares->BeforePrint =
      Handler(&TfrlDANFeRLRetrato::rlbContinuacaoInformacoesComplementaresBeforePrint);
  TRLBand& c = *rlbContinuacaoInformacoesComplementares;
  TituloBloco(c, "RLLabel16", "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES");
  rlmContinuacaoDadosAdicionais = &AddText<TRLMemo>(c, "rlmContinuacaoDadosAdicionais", 4, 16, 673, 20);
  rlmContinuacaoDadosAdicionais->Font = {"Times New Roman", 9 * 0.75};
  rlmContinuacaoDadosAdicionais->AutoSize = true;
  rlmContinuacaoDadosAdicionais->Tag = 20;
  // Both horizontal lines are created at 14, so the box has no bottom edge yet; that edge depends
  // on how much text the memo receives.
  for (const char* n : {"LinhaDCSuperior", "LinhaDCInferior"}) {
    auto& l = c.Add<TRLDraw>(n, 0, 14, 741, 1);
    l.DrawKind = TRLDrawKind::dkLine;
  }
  for (const char* n : {"LinhaDCEsquerda", "LinhaDCDireita"}) {
    auto& l = c.Add<TRLDraw>(n, std::string(n) == "LinhaDCEsquerda" ? 0 : 740, 14, 1, 25);
    l.DrawKind = TRLDrawKind::dkLine;
    l.Direction = TRLDrawDirection::ddVertical;
  }
}

// Builds the two footers. Both are switched off in rlbDadosAdicionaisAfterPrint, so later pages
// use that space for items.
void TfrlDANFeRLRetrato::CriarRodape() {
  rlbISSQN = &AddBand("rlbISSQN", TRLBandType::btFooter, 52);
  TituloBloco(*rlbISSQN, "RLLabel14", "CÁLCULO DO ISSQN");
  fISSQN = {rlbISSQN, 13, {}};
  Celula(fISSQN, 0, "rllISSQNInscricao", "INSCRIÇÃO MUNICIPAL", 0, 185);
  Celula(fISSQN, 0, "rllISSQNValorServicos", "VALOR TOTAL DOS SERVIÇOS", 185, 185);
  Celula(fISSQN, 0, "rllISSQNBaseCalculo", "BASE DE CÁLCULO DO ISSQN", 370, 185);
  Celula(fISSQN, 0, "rllISSQNValorISSQN", "VALOR DO ISSQN", 555, 185);
  // Starts at 1 because the first cell is the municipal registration, a text, while the other
  // three are amounts.
  for (int i = 1; i < 4; ++i) fISSQN.Celulas[i].Valor->Alignment = TRLAlignment::taRightJustify;

  rlbDadosAdicionais = &AddBand("rlbDadosAdicionais", TRLBandType::btFooter, 169);
  rlbDadosAdicionais->AlignToBottom = true;
  rlbDadosAdicionais->BeforePrint = Handler(&TfrlDANFeRLRetrato::rlbDadosAdicionaisBeforePrint);
  rlbDadosAdicionais->AfterPrint = Handler(&TfrlDANFeRLRetrato::rlbDadosAdicionaisAfterPrint);
  TRLBand& b = *rlbDadosAdicionais;
  TituloBloco(b, "RLLabel17", "DADOS ADICIONAIS");
  // The box ends at 13 + 136 = 149; the user and system lines sit just below it, at 152. The two
  // memos end at 146 and do not grow, so longer text does not enlarge the box.
  b.Add<TRLDraw>("RLDraw50", 0, 13, 740, 136);
  auto& div = b.Add<TRLDraw>("RLDraw51", 468, 13, 1, 136);
  div.DrawKind = TRLDrawKind::dkLine;
  div.Direction = TRLDrawDirection::ddVertical;
  Texto(b, "RLLabel18", "INFORMAÇÕES COMPLEMENTARES", 3, 15, 300, 9, 7, true, 10);
  Texto(b, "RLLabel19", "RESERVADO AO FISCO", 472, 15, 260, 9, 7, true, 10);
  rlmDadosAdicionais = &AddText<TRLMemo>(b, "rlmDadosAdicionais", 4, 26, 458, 120);
  rlmDadosFisco = &AddText<TRLMemo>(b, "rlmDadosFisco", 473, 26, 261, 120);
  for (TRLMemo* m : {rlmDadosAdicionais, rlmDadosFisco}) {
    m->Font = {"Times New Roman", 9 * 0.75};
    m->Tag = 20;
  }
  // Crosses both memos in the middle of the box, in grey, and starts hidden.
  rllHomologacao = &Texto(b, "rllHomologacao", "", 0, 80, kLargura, 20, 14, true, 0);
  rllHomologacao->Font.Color = clGray;
  rllHomologacao->Alignment = TRLAlignment::taCenter;
  rllHomologacao->Visible = false;
  rllUsuario = &Texto(b, "rllUsuario", "", 0, 152, 400, 12, 8, false, 0);
  rllSistema = &Texto(b, "rllSistema", "", 400, 152, 340, 12, 8, false, 0);
  rllSistema->Alignment = TRLAlignment::taRightJustify;
}

// ---------------------------------------------------------------------------
// Handlers

void TfrlDANFeRLRetrato::RLNFeBeforePrint(TRLReport&, bool&) {
  // Has to run first: it loads the logo and positions the issuer's fields, and the bounds set
  // below must have the last word.
  InicializarDados();
  // The access key taken from the invoice's Id replaces the generic title given in the
  // constructor.
  Title = ExtrairChaveAcesso(fpNFe->infNFe.Id);
  // Applies when no logo size is configured: with the logo on top it becomes a strip 258 wide and
  // 42 high, with the name and address below it instead of to its right. A configured size is
  // handled in PreencherEmitente.
  if (fpDANFe->TamanhoLogoHeight == 0 && fpDANFe->TamanhoLogoWidth == 0 && fpDANFe->LogoemCima) {
    rliLogo->SetBounds(8, 16, 258, 42);
    rlmEmitente->SetBounds(8, 58, 255, 28);
    rlmEndereco->SetBounds(8, 80, 255, 25);
  }
}

// Shared by both stubs and the cutting line. It also holds when PosicionarCanhoto has turned them
// into footers, since the test looks at the page and not at the band type.
void TfrlDANFeRLRetrato::rlbReciboHeaderBeforePrint(TRLBand&, bool& PrintIt) { PrintIt = PageNumber() == 1; }

// Runs each time the header band is about to print, so page-dependent rules are evaluated again on
// every page.
void TfrlDANFeRLRetrato::rlbEmitenteBeforePrint(TRLBand&, bool&) { RegrasDePagina(); }

void TfrlDANFeRLRetrato::rlbDadosAdicionaisBeforePrint(TRLBand&, bool&) {
  // The bands' printed places are the layout's; their designed ones stand
  // in: the item header under the header blocks, the footer at the bottom.
  const double topoItens = rlbEmitente->Height + rlbDestinatario->Height + rlbImposto->Height + rlbTransp->Height;
  // 1123 is the height of an A4 sheet in pixels at 96 dpi. Subtracting the margins and the
  // footer's height gives the footer's top.
  const double topoDados = 1123 - MmToPx(Margins.Top + Margins.Bottom) - rlbDadosAdicionais->Height;
  // Centres the watermark in the item area. With the designed heights and 7 mm margins the items
  // start at 479 and the footer at about 901: 422 / 2 + 479 - 234 / 2 = 573. The casts make both
  // halvings integer divisions.
  rliMarcaDagua1->Top =
      static_cast<int>(topoDados - topoItens) / 2 + static_cast<int>(topoItens) - static_cast<int>(rliMarcaDagua1->Height) / 2;
}

void TfrlDANFeRLRetrato::rlbDadosAdicionaisAfterPrint(TRLBand&) {
  // Page 1's footers are done: the next pages leave their room to the items.
  rlbISSQN->Visible = false;
  rlbDadosAdicionais->Visible = false;
  // Stubs that are still headers need nothing here, because their own handler already refuses
  // later pages.
  for (TRLBand* b : {rlbReciboHeader, rlbReciboHeaderBarra, rlbDivisaoRecibo})
    if (b->BandType == TRLBandType::btFooter) b->Visible = false;
}

// ---------------------------------------------------------------------------
// Start-up

void TfrlDANFeRLRetrato::InicializarDados() {
  // The order of this method matters. Images and column widths come first, then fonts, then the
  // texts, and last the steps that measure or copy those texts. Moving a filling step below
  // PosicionarCanhoto, or AplicarFontes below the measuring steps, would leave positions computed
  // from old content.
  TVozuNFeDANFeRL& d = *fpDANFe;
  TDFeReportFortes::AjustarMargem(*this, d);
  rlbCanceladaDenegada->Visible = false;
  // The configured spacing can enlarge the rows but not reduce them below one line of text: 0
  // gives 12, 20 gives 20.
  rlbItens->Height = std::max(d.EspacoEntreProdutos, 12);
  // Without an image the name and address take over its place, from 4 to 269 within the 273 pixel
  // box.
  if (!CarregarImagens()) {
    rlmEndereco->Left = rlmEmitente->Left = 4;
    rlmEndereco->Width = rlmEmitente->Width = 265;
  }

  // The result is where the stub's horizontal line goes. The vertical line starts there and always
  // ends at the band's bottom: 25 gives a height of 32, a longer summary gives less.
  const double linha = PreencherResumoCanhoto();
  // The results are used without a null check, so these names must remain those given in
  // CriarCanhoto.
  TRLControl* c1 = rlbReciboHeader->FindControl("rliCanhoto1");
  TRLControl* c2 = rlbReciboHeader->FindControl("rliCanhoto2");
  c1->Top = linha;
  c2->Top = linha;
  c2->Height = 57 - linha;
  Rotulo("rllDataRecebimento")->Top = Rotulo("rllIdentificacao")->Top = linha + 3;

  PreencherSistemaUsuario();
  AplicarStatus();
  AjustarColunasItens();

  if (d.FormularioContinuo) OcultarPreImpressos();

  // Only when no logo size is configured: the logo takes the whole issuer box below its caption
  // and the name and address are hidden, as the picture is expected to contain them.
  if (d.TamanhoLogoHeight == 0 && d.TamanhoLogoWidth == 0 && d.ExpandeLogoMarca()) {
    rlmEmitente->Visible = rlmEndereco->Visible = false;
    rliLogo->SetBounds(2, 14, 268, 101);
    TDFeReportFortes::AjustarLogo(*rliLogo, d.ExpandeLogoMarcaConfig());
  }

  // Comes before the row placement and the filling: PreencherEmitente stacks fields by their
  // height, and the stub memos are measured in the final font.
  AplicarFontes();
  AplicarAlturaLinhas();
  PreencherDadosAdicionais();
  PreencherIdentificacao();
  PreencherEmitente();
  PreencherDestinatario();
  PreencherImpostos();
  PreencherISSQN();
  PreencherTransporte();
  PreencherEntrega();
  PreencherRetirada();
  PreencherFatura("PAGAMENTO A VISTA", kEsquerdasFatura);
  PreencherDuplicatas();
  PreencherPagamentos();
  AjustarCabecalhoCST();
  DividirDadosAdicionais();
  // Placed after the filling because the bar code stub copies its number, series, receipt text and
  // key from labels that must already be complete.
  PosicionarCanhoto();

  FecharQuadroContinuacao();
  fpTotalItens = fpNFe->det.Count();

  if (d.ExpandirDadosAdicionaisAuto) ExpandirDadosAdicionais(10);
}

// Applies the font settings according to each control's Tag. 703 takes the size and bold of the
// common fields, 20 the size of the complementary information, and other tags keep their designed
// size. Several changes are relative (size - 1, width - fpAjustePDF), so a second pass over the
// same controls would shrink them again.
void TfrlDANFeRLRetrato::AplicarFontes() {
  const TFonte& f = fpDANFe->Fonte();
  // Survives the loop below because the name's tag, 4, is in none of the size rules.
  rlmEmitente->Font.Size = f.TamanhoFonteRazaoSocial;
  const std::string nome = NomeFonteDANFE(f.Nome);
  const TRLCanvas canvas;
  for (const auto& item : Bands()) {
    auto* band = dynamic_cast<TRLBand*>(item.get());
    if (band == nullptr) continue;  // the item sub-detail keeps its fonts
    for (const auto& c : band->Controls()) {
      auto* t = dynamic_cast<TRLCustomText*>(c.get());
      if (t == nullptr) continue;
      if (t->Tag == 703) {
        t->Font.Bold = f.Negrito;
        t->Font.Size = f.TamanhoFonteDemaisCampos;
      } else if (t->Tag == 20) {
        t->Font.Size = f.TamanhoFonteInformacoesComplementares;
      }
      // Courier New has wide, fixed-width glyphs, so tags 0, 703 and 704 lose one point, never
      // going below 1. This follows the size assignment above: a common field set to 8 ends at 7.
      // With any other font, tag 20 keeps its Times New Roman.
      if (f.Nome == TNomeFonte::nfCourierNew) {
        t->Font.Name = nome;
        if (t->Tag == 0 || t->Tag == 703 || t->Tag == 704) t->Font.Size = std::max(1.0, t->Font.Size - 1);
      } else if (t->Tag != 20) {
        t->Font.Name = nome;
      }
      // Only left-aligned fields are narrowed. Reducing the width moves the right edge, which
      // would visibly shift right-aligned and centred texts.
      if (t->Tag == 703 && t->Alignment == TRLAlignment::taLeftJustify) t->Width -= fpAjustePDF;
    }
  }
  // The number and the access key need more than the general reduction to fit on one line: in
  // total the number loses 4 points and the key 2.
  if (f.Nome == TNomeFonte::nfCourierNew) {
    rllNumNF1->Font.Size -= 3;
    rllNumNF1->Top += 1;
    rllChave->Font.Size -= 1;
  }
  // Must follow the loop, which has just given the address, a tag 703 field, the common size. A
  // setting below 1 counts as not configured and yields 7.
  rlmEndereco->Font.Size = f.TamanhoFonteEndereco < 1 ? 7 : f.TamanhoFonteEndereco;
}

void TfrlDANFeRLRetrato::AplicarAlturaLinhas() {
  PosicionarBlocosCabecalho();
}

// ---------------------------------------------------------------------------
// Title, issuer and parties

void TfrlDANFeRLRetrato::PreencherEmitente() {
  // Two routes: with no logo size configured the standard filling does everything, while a width
  // or height other than 0 selects the layout computed here around a logo of that size.
  TVozuNFeDANFeRL& d = *fpDANFe;
  if (d.TamanhoLogoHeight == 0 && d.TamanhoLogoWidth == 0) {
    PreencherEmitentePadrao(true);
    return;
  }
  const TEmit& e = fpNFe->emit;
  const TenderEmit& en = e.enderEmit;
  // Keeps the template from the first run. After the replacement the caption no longer contains
  // %s, so filling again from the caption could not put in another issuer's name.
  if (fpRecebemosDe.empty()) fpRecebemosDe = rllRecebemosDe->Caption;
  rllRecebemosDe->Caption = rtl::StringReplace(fpRecebemosDe, "%s", e.xNome, rtl::rfReplaceAll);
  rllCNPJ->Caption = foundation::FormatarCNPJ(e.CNPJCPF);
  rllInscrEstSubst->Caption = e.IEST;
  rllInscricaoEstadual->Caption = e.IE;
  rlmEmitente->SetText(e.xNome);
  // Joins the whole address in one line and lets the memo wrap it. A house number of 0 is left
  // out; other empty parts keep their separators, so street Rua A, number 10, no complement and
  // district Centro give Rua A, 10, two blanks, then - Centro.
  std::string l = en.xLgr;
  if (en.nro != "0") l += ", " + en.nro;
  l += " " + en.xCpl + " - " + en.xBairro + " - " + en.xMun + " - " + en.UF + " - " + foundation::FormatarCEP(en.CEP) +
       " - " + foundation::FormatarFone(en.fone) + " " + d.Site() + " " + d.Email();
  rlmEndereco->AutoSize = true;
  rlmEndereco->Lines = {l};
  // Starting bounds only; both branches below place the logo, name and address again from these
  // sizes.
  rliLogo->SetBounds(4, 3, d.TamanhoLogoWidth, d.TamanhoLogoHeight);
  rlmEmitente->SetBounds(rliLogo->Left + rliLogo->Width + 2, 3, rliEmitente->Width - rliLogo->Width - 8,
                         rlmEmitente->Height);
  rlmEndereco->Left = 3;
  rlmEndereco->Font.Size = d.Fonte().TamanhoFonteEndereco;
  rlmEndereco->Top = rliLogo->Width == 0 ? rlmEmitente->Bottom() + 1 : rliLogo->Bottom() + 1;
  // Logo on top: logo, name and address are stacked and centred, each placed from the bottom of
  // the one above, so they have to be set in that order.
  if (d.LogoemCima) {
    rliLogo->Stretch = true;
    rliLogo->Center = false;
    // Both halves are truncated before subtracting, which keeps the position whole: in the box of
    // 273 a logo 100 wide gives 136 - 50 = 86.
    rliLogo->Left = std::trunc(rliEmitente->Width * 0.5) - std::trunc(rliLogo->Width * 0.5);
    rliLogo->Top += d.RecuoLogo;
    // AutoSize is on before the address is placed, because the address starts 5 pixels below the
    // name's actual bottom.
    rlmEmitente->AutoSize = true;
    rlmEmitente->SetBounds(rliEmitente->Left + 2, rliLogo->Bottom() + 3, rliEmitente->Width - 4, rlmEmitente->Height);
    rlmEmitente->SetText(rtl::Trim(rlmEmitente->GetText()));
    rlmEndereco->Alignment = TRLAlignment::taCenter;
    rlmEndereco->Left = rlmEmitente->Left;
    rlmEndereco->Width = rlmEmitente->Width;
    rlmEndereco->Top = rlmEmitente->Bottom() + 5;
  } else {
    // Name on top across the box, logo below it at the left, address to the right of the logo. The
    // address width is what the logo leaves free, less a margin of 4.
    rlmEmitente->Left = 4;
    rlmEmitente->Top = 12;
    rliLogo->Stretch = true;
    rliLogo->Center = false;
    rliLogo->Left = 4;
    rliLogo->Top = rlmEmitente->Bottom() + d.RecuoLogo + 5;
    rlmEmitente->Width = rliEmitente->Width - 4;
    rlmEmitente->Top += d.RecuoEmpresa;
    rlmEndereco->Left = rliLogo->Left + rliLogo->Width + 5;
    rlmEndereco->Top = rlmEmitente->Bottom() + 5;
    rlmEmitente->SetText(rtl::Trim(rlmEmitente->GetText()));
    rlmEndereco->Width = rliEmitente->Width - rlmEndereco->Left - 4;
  }
  if (d.RecuoEmpresa != 0) rlmEmitente->Top += d.RecuoEmpresa;
  if (d.RecuoEndereco != 0) rlmEndereco->Top += d.RecuoEndereco;
}


// The flag selects the place: true for delivery, false for pick-up in the method after this one.
void TfrlDANFeRLRetrato::PreencherEntrega() { PreencherLocal(true, *rlbEntrega); }

void TfrlDANFeRLRetrato::PreencherRetirada() { PreencherLocal(false, *rlbRetirada); }

// ---------------------------------------------------------------------------
// Invoice, payment, taxes, transport, ISSQN


void TfrlDANFeRLRetrato::PreencherDuplicatas() {
  // Needs both instalments in the invoice and the setting to show them. The early return leaves
  // the cells of a hidden band untouched.
  rlbFatura->Visible = fpNFe->cobr.dup.Count() > 0 && fpDANFe->ExibeCampoDuplicata;
  if (!rlbFatura->Visible) return;
  // 60 is the number of cells CriarTotais creates; a higher limit would refer to labels that do
  // not exist. The count returned sizes the frame in the next call.
  const int n = PreencherCelulasDuplicatas(60);
  // Four cells per row and 13 pixels per row, as the grid was built. The names and the range 1 to
  // 3 select the frame and its separators.
  CalcularAlturaQuadro(n, 4, 13, 17, *rlbFatura, "rliFatura", "rliFatura", 1, 3);
}

void TfrlDANFeRLRetrato::PreencherPagamentos() {
  // The payment box is shown only when the setting asks for this form and the invoice has payment
  // entries. 16 below is again the number of cells built.
  rlbPagamentoReal->Visible =
      fpDANFe->ExibeCampoDePagamento == TvknInformacoesDePagamento::eipQuadro && fpNFe->pag.Count() > 0;
  if (!rlbPagamentoReal->Visible) return;
  const int n = PreencherCelulasPagamentos(16);
  CalcularAlturaQuadro(n, 4, 13, 17, *rlbPagamentoReal, "rliPagamentoReal", "rliPagamentoReal", 1, 3);
}

void TfrlDANFeRLRetrato::PreencherImpostos() {
  PreencherValoresImpostos();
  DistribuirLinhaImpostos(460, 115, 143);
}

// ---------------------------------------------------------------------------
// Items and additional data

void TfrlDANFeRLRetrato::AjustarColunasItens() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  // Code and description columns.
  const double lcod = d.LarguraCodProd;
  txtCodigo->Width = rlmCodProd->Width = lcod;
  txtCodigo->Left = rlmCodProd->Left = 1;
  fDivCab[cDescricao]->Left = fDivItem[cDescricao]->Left = lcod + 2;
  rlmDescricaoProduto->Left = lcod + 4;
  rlmDescricaoProduto->Width = fDivCab[cNCM]->Left - 3 - rlmDescricaoProduto->Left;
  rlmDescricao->Left = fDivItem[cDescricao]->Left + 2;
  rlmDescricao->Width = fDivItem[cNCM]->Left - fDivItem[cDescricao]->Left - 4;
  // Chooses layout and wording from the memo's width. Below ADuas there are two lines at 14,
  // otherwise one line at 18; below ACurtoAbaixo the short text is used. A code column of 52 is
  // under both 91 and 114, so it gets the short text on two lines; a description of 184 gets the
  // long text on one line.
  const auto linhas = [](TRLMemo* m, double ADuas, const std::string& ACurto, const std::string& ALongo,
                         double ACurtoAbaixo) {
    if (m->Width < ADuas) {
      m->Top = 14;
      m->Height = 14;
    } else {
      m->Top = 18;
      m->Height = 7;
    }
    m->SetText(m->Width < ACurtoAbaixo ? ACurto : ALongo);
  };
  linhas(rlmCodProd, 91, "CÓDIGO DO PROD. / SERV.", "CÓDIGO DO PRODUTO / SERVIÇO", 114);
  linhas(rlmDescricaoProduto, 129, "DESCR. PROD. / SERV.", "DESCRIÇÃO DO PRODUTO / SERVIÇO", 73);

  // The entries are matched by position, header divider before row divider for each column, so
  // their order must not change. The call comes after the description widths, which were computed
  // from the NCM divider.
  AjustarColunasValores({fDivCab[cVUnit], fDivItem[cVUnit], fDivCab[cTotal], fDivItem[cTotal], fDivCab[cDesc],
                         fDivItem[cDesc], 45, 404, 405, 50, 455, 455, 52, 21, 18});
}

void TfrlDANFeRLRetrato::AjustarCabecalhoCST() {
  AjustarLegendaCST();
  // One word on the upper line replaces the two-line caption, and the lower label is emptied so
  // that nothing is left under it.
  lblPercValorDesc->Caption = "DESCONTO";
  lblPercValorDesc1->Caption = "";
}

// Loads the current item into the single set of row controls. Every field has to be assigned for
// each item, even when empty, or the value of the previous row would be printed again.
void TfrlDANFeRLRetrato::rlbItensBeforePrint(TRLBand&, bool&) {
  TVozuNFeDANFeRL& d = *fpDANFe;
  // fpIndiceItem is a zero-based index and must be valid for det when the band prints; there is no
  // range check here.
  const TDetCollectionItem& item = *fpNFe->det[fpIndiceItem];
  const TProd& p = item.prod;
  const TImposto& imp = item.imposto;
  txtCodigo->SetText(d.ManterCodigo(p.cEAN, p.cProd));
  // The configured line break mark becomes a real line break, so one description can fill several
  // lines and raise the row.
  rlmDescricao->SetText(rtl::StringReplace(d.ManterXProd(*fpNFe, fpIndiceItem), d.QuebraDeLinha(), "\r\n",
                                           rtl::rfReplaceAll));
  PreencherInfAdProduto(item.infAdProd);
  txtNCM->Caption = p.NCM;
  // An item with a service list code is taxed by ISSQN and prints no CST. Otherwise the origin
  // comes before the tax code: origin 0 with CST 00 reads 000.
  txtCST->Caption = imp.ISSQN.cListServ.empty()
                        ? conv::OrigToStr(imp.ICMS.orig) + d.ManterCST(fpNFe->emit.CRT, imp.ICMS.CSOSN, imp.ICMS.CST)
                        : "";
  txtCFOP->Caption = p.CFOP;
  PreencherUnidadeQuantidadeValor(p);
  txtValorTotal->Caption = MoedaDANFE(p.vProd);
  txtValorDesconto->Caption = MoedaDANFE(p.vDesc);
  txtBaseICMS->Caption = MoedaDANFE(imp.ICMS.vBC);
  txtValorICMS->Caption = MoedaDANFE(imp.ICMS.vICMS);
  txtValorIPI->Caption = MoedaDANFE(imp.IPI.vIPI);
  txtAliqICMS->Caption = MoedaDANFE(imp.ICMS.pICMS);
  txtAliqIPI->Caption = MoedaDANFE(imp.IPI.pIPI);

  // The row's lines follow its printed height.
  const double altura = AlturaImpressaItem();
  // Depends on all texts above being set, since they determine the height. The dividers are
  // stretched to it and the closing line goes to the last pixel, so a row of 12 has it at 11.
  for (TRLDraw* l : fDivItem) l->Height = altura;
  rlbItens->FindControl("LinhaDireita")->Height = altura;
  rlbItens->FindControl("LinhaFimItens")->Top = altura - 1;
  FundoItem->Visible = false;
  if (d.AlternaCoresProdutos) {
    FundoItem->Height = altura;
    FundoItem->Transparent = false;
    FundoItem->Color = fpCorDestaque;
    // The first item has index 0 and stays plain; the second, fourth and so on are coloured. The
    // test is on the item and not on the position in the page, so the alternation continues across
    // pages.
    FundoItem->Visible = fpIndiceItem % 2 == 1;
  }
}

// Selects the stub form and its place. canhoto points to the form in use, so that the move to the
// foot below works for either one.
void TfrlDANFeRLRetrato::PosicionarCanhoto() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  TRLBand* canhoto = rlbReciboHeader;
  if (d.PosCanhotoLayout == TPosReciboLayout::prlBarra) {
    rlbReciboHeader->Visible = false;
    rlbReciboHeaderBarra->Visible = true;
    // The final height, 65 or 85 with the summary, must be set before AjustarCanhotoBarra, which
    // fits the frame and the bar code into it.
    rlbReciboHeaderBarra->Height = 65 + (d.ExibeResumoCanhoto ? 20 : 0);
    AjustarCanhotoBarra();
    canhoto = rlbReciboHeaderBarra;
  } else {
    rlbReciboHeaderBarra->Visible = false;
  }
  // At the foot: page footers right under the additional data, the
  // cutting line first. prEsquerda has no side stub here: it stays on top.
  if (d.PosCanhoto == TPosRecibo::prRodape) {
    // Changing the type is also what rlbDadosAdicionaisAfterPrint checks to hide these bands after
    // page 1. The cutting line moves first because the stub is then placed after it.
    rlbDivisaoRecibo->BandType = canhoto->BandType = TRLBandType::btFooter;
    MoveBand(*rlbDivisaoRecibo, rlbDadosAdicionais);
    MoveBand(*canhoto, rlbDivisaoRecibo);
  }
}

// Copies the contents of the plain stub and the main bar code, then stacks the fields from top to
// bottom by their measured heights. Each position uses the one before it, so the order of the
// steps matters.
void TfrlDANFeRLRetrato::AjustarCanhotoBarra() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  TRLBand& b = *rlbReciboHeaderBarra;
  TRLControl* moldura = b.FindControl("rlBarraiCanhoto");
  moldura->Height = b.Height;
  RLBarraRecebemosDe->Top = moldura->Top + 1;
  RLBarraRecebemosDe->Lines = {rllRecebemosDe->Caption};
  TRLControl* linha = b.FindControl("rlBarraiCanhoto1");
  // Used as it is only without a summary; with one it is replaced below. With the memo at its
  // designed 16 this gives 26.
  linha->Top = RLBarraResumo->Top + 10;
  RLBarraBarcode->Caption = rlbCodigoBarras->Caption;
  RLBarraBarcode->Height = rlbCodigoBarras->Height;
  // The memos show whole lines only: they take the height of their text
  // in the font the font rule gave them, and what follows moves under it.
  const TRLCanvas canvas;
  RLBarraRecebemosDe->AutoSize = RLBarraResumo->AutoSize = true;
  if (d.ExibeResumoCanhoto) {
    // 15 and 20 are minimum distances that reproduce the design for short texts: 1 + 15 = 16 for
    // the summary and 16 + 20 = 36 for the line. Taller text pushes both down.
    RLBarraResumo->Top = RLBarraRecebemosDe->Top + std::max(15.0, RLBarraRecebemosDe->PrintHeight(canvas));
    RLBarraResumo->Lines = {rllResumo->Caption};
    linha->Top = RLBarraResumo->Top + std::max(20.0, RLBarraResumo->PrintHeight(canvas));
  } else {
    // The line keeps its place unless the receipt text is taller than the space above it, in which
    // case it moves to the end of that text.
    linha->Top = std::max(linha->Top, RLBarraRecebemosDe->Top + RLBarraRecebemosDe->PrintHeight(canvas));
  }
  RLBarraResumo->Visible = d.ExibeResumoCanhoto;
  for (const char* n : {"rllBarraDataRecebimento", "rllBarraIdentificacao"}) b.FindControl(n)->Top = linha->Top + 1;
  RLBarraBarcode->Top = linha->Top + 3;
  // Cuts the bars so that they stay 2 pixels inside the band. With a copied height of 40 and the
  // line at 36, 85 - 39 - 2 = 44 leaves the 40 intact; without the summary the line is at 26 and
  // 65 - 29 - 2 = 34 applies.
  RLBarraBarcode->Height = std::min(RLBarraBarcode->Height, b.Height - RLBarraBarcode->Top - 2);
  Rotulo("rlBarraNumNF0")->Caption = rllNumNF0->Caption;
  Rotulo("rlBarraSERIE0")->Caption = rllSERIE0->Caption;

}

}  // namespace vero::documents::nfe::danfe
