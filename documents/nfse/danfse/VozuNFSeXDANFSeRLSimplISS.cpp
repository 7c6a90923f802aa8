/*
 * Builds and fills a second portrait layout of the service invoice, with its own arrangement of
 * values and its own receipt stub. The constructor lays out the bands; at print time
 * RLNFSeBeforePrint decides whether the item rows appear, and the band handlers copy in the note's
 * data. The service description always prints, in the column header band, and the item table is an
 * addition to it. The header and provider handlers also fill fields in the summary and the stub,
 * so they must run before those bands. Printing can change the note itself, as missing item totals
 * are written back.
 */
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLSimplISS.h"

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse::danfse {

using namespace vero::documents::report;
using foundation::FormatarCEP;
using foundation::FormatarCNPJouCPF;
using foundation::FormatarFone;
using rtl::FormatDateTime;
using rtl::Trim;

namespace {
// Band width in report units. The rows of cells in CriarResumo are divided so that their widths
// add up to exactly this value.
constexpr double kLargura = 740;
}

// All builders must finish before printing starts, because the header handler writes to labels
// created in CriarResumo, and the provider handler writes to the stub created there.
TfrlXDANFSeRLSimplISS::TfrlXDANFSeRLSimplISS() {
  Title = "DANFSe";
  BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::RLNFSeBeforePrint);
  CriarCabecalho();
  CriarPartes();
  CriarItens();
  CriarResumo();
}

// Lays out logo, city hall text and the box with the note's numbers. The strip below the rule at
// 88 carries the provider's heading, so that heading belongs to this band and not to rlbPrestador.
void TfrlXDANFSeRLSimplISS::CriarCabecalho() {
  rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 104);
  rlbCabecalho->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbCabecalhoBeforePrint);
  TRLBand& b = *rlbCabecalho;
  Moldura(b);
  rliLogo = &b.Add<TRLImage>("rliLogo", 9, 15, 80, 60);
  rliLogo->Center = rliLogo->Scaled = true;
  rlmPrefeitura = &Memo(b, "rlmPrefeitura", 95, 8, 420, 40, 9, true);
  rlmPrefeitura->Alignment = TRLAlignment::taCenter;
  Rotulo(b, "", "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-E", 95, 58, 420, 14, 10, true).Alignment =
      TRLAlignment::taCenter;
  // The box runs from 540 to 740 and is 88 high, meeting both the right edge and the rule at 88.
  b.Add<TRLDraw>("", 540, 0, 200, 88);
  Rotulo(b, "", "Número da Nota Fiscal", 545, 3, 190, 10, 6, true);
  rllNumNF0 = &Rotulo(b, "rllNumNF0", "", 545, 13, 190, 14, 10, true);
  Rotulo(b, "", "Série:", 545, 30, 40, 11, 7, true);
  rllNFSeSerie = &Rotulo(b, "rllNFSeSerie", "", 590, 30, 145, 11, 8);
  Rotulo(b, "", "Data Emissão:", 545, 45, 70, 11, 7, true);
  rllEmissao = &Rotulo(b, "rllEmissao", "", 617, 45, 118, 11, 8);
  Rotulo(b, "", "Certificação:", 545, 60, 70, 11, 7, true);
  rllCodVerificacao = &Rotulo(b, "rllCodVerificacao", "", 617, 60, 118, 11, 8, true);
  Linha(b, 0, 88, kLargura);
  Rotulo(b, "", "DADOS DO PRESTADOR", 0, 90, kLargura, 12, 8, true).Alignment = TRLAlignment::taCenter;
}

// Adds the provider and taker bands, mostly as caption and value pairs made by one helper.
void TfrlXDANFSeRLSimplISS::CriarPartes() {
  rlbPrestador = &AddBand("rlbPrestador", TRLBandType::btTitle, 100);
  rlbPrestador->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbPrestadorBeforePrint);
  TRLBand& p = *rlbPrestador;
  Moldura(p);
  rliPrestLogo = &p.Add<TRLImage>("rliPrestLogo", 5, 5, 70, 70);
  rliPrestLogo->Center = rliPrestLogo->Scaled = true;
  // Places the value 2 units after its caption and returns only the value label. For the
  // provider's name, the caption starts at 80 and is 95 wide, so the value starts at 177 and,
  // being 560 wide, ends at 737. A caption that has to change later cannot be made this way, since
  // its pointer is not returned.
  const auto campo = [&](TRLBand& b, const char* cap, double left, double top, double wc, double wv) {
    Rotulo(b, "", cap, left, top, wc, 11, 7, true);
    return &Rotulo(b, "", "", left + wc + 2, top, wv, 11, 8);
  };
  rllPrestNome = campo(p, "Nome/Razão Social:", 80, 4, 95, 560);
  rllPrestFantasia = campo(p, "Nome Fantasia:", 80, 17, 95, 560);
  rllPrestCNPJ = campo(p, "CPF/CNPJ:", 80, 30, 55, 130);
  rllPrestInscMunicipal = campo(p, "Insc. Municipal:", 275, 30, 80, 120);
  rllPrestInscEstadual = campo(p, "Insc. Estadual:", 485, 30, 80, 165);
  Rotulo(p, "", "Endereço:", 80, 43, 55, 11, 7, true);
  rllPrestEndereco = &Memo(p, "rllPrestEndereco", 137, 43, 598, 11, 8);
  rllPrestMunicipio = campo(p, "Município:", 80, 58, 55, 250);
  rllPrestUF = campo(p, "UF:", 400, 58, 20, 40);
  rllPrestComplemento = campo(p, "Compl.:", 475, 58, 40, 218);
  rllPrestFone = campo(p, "Telefone:", 80, 71, 55, 200);
  rllPrestEmail = campo(p, "E-mail:", 340, 71, 40, 353);

  rlbTomador = &AddBand("rlbTomador", TRLBandType::btTitle, 92);
  rlbTomador->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbTomadorBeforePrint);
  TRLBand& t = *rlbTomador;
  Moldura(t);
  Rotulo(t, "", "DADOS DO TOMADOR", 0, 2, kLargura, 12, 8, true).Alignment = TRLAlignment::taCenter;
  rllTomaNome = campo(t, "Nome/Razão Social:", 5, 16, 95, 630);
  // Built by hand instead of through campo because AplicarTomador also needs the caption.
  lbIdentificacao = &Rotulo(t, "lbIdentificacao", "CPF/CNPJ:", 5, 29, 55, 11, 7, true);
  rllTomaCNPJ = &Rotulo(t, "rllTomaCNPJ", "", 62, 29, 130, 11, 8);
  rllTomaInscMunicipal = campo(t, "Insc. Municipal:", 200, 29, 80, 150);
  rllTomaInscEstadual = campo(t, "Insc. Estadual:", 450, 29, 80, 200);
  rllTomaEndereco = campo(t, "Endereço:", 5, 42, 55, 670);
  rllTomaComplemento = campo(t, "Compl.:", 5, 55, 40, 280);
  rllTomaMunicipio = campo(t, "Município:", 335, 55, 55, 250);
  rllTomaUF = campo(t, "UF:", 650, 55, 20, 60);
  rllTomaTelefone = campo(t, "Telefone:", 5, 68, 55, 200);
  rllTomaEmail = campo(t, "E-mail:", 270, 68, 40, 420);
}

// Places the free description and the test message in the column header band, and one row per item
// in the subdetail. The main detail band has no content.
void TfrlXDANFSeRLSimplISS::CriarItens() {
  rlbHeaderItens = &AddBand("rlbHeaderItens", TRLBandType::btColumnHeader, 40);
  // The description can be longer than the single line reserved for it, so the band must be able
  // to grow.
  rlbHeaderItens->AutoExpand = true;
  rlbHeaderItens->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbHeaderItensBeforePrint);
  Rotulo(*rlbHeaderItens, "", "DISCRIMINAÇÃO DO SERVIÇO", 0, 2, kLargura, 12, 8, true).Alignment =
      TRLAlignment::taCenter;
  rlmDescricao = &Memo(*rlbHeaderItens, "rlmDescricao", 5, 16, 730, 12, 8);
  rllMsgTeste = &Rotulo(*rlbHeaderItens, "rllMsgTeste", kMsgHomologacao, 0, 28, kLargura, 12, 10, true);
  rllMsgTeste->Alignment = TRLAlignment::taCenter;
  rllMsgTeste->Font.Color = clRed;
  // Stays hidden until rlbHeaderItensBeforePrint hands the label to AplicarMarca.
  rllMsgTeste->Visible = false;

  rlbHeaderItensDetalhado = &AddBand("rlbHeaderItensDetalhado", TRLBandType::btColumnHeader, 16);
  // Positions and widths must match the controls of rlbItensServico below: 5/420, 430/60, 495/60,
  // 560/85 and 650/85.
  const struct {
    const char* texto;
    double left, width;
  } cab[] = {{"Item", 5, 420}, {"Tributável", 430, 60}, {"Qtde", 495, 60}, {"Vl.Unitário R$", 560, 85},
             {"Total R$", 650, 85}};
  for (const auto& c : cab) Rotulo(*rlbHeaderItensDetalhado, "", c.texto, c.left, 2, c.width, 12, 7, true);

  rlbItens = &AddBand("rlbItens", TRLBandType::btDetail, 1);
  // The description is already in rlbHeaderItens, so this band would only print an empty strip.
  rlbItens->Visible = false;

  subItens = &AddSubDetail("subItens");
  // Captures this, so the form must stay at the same address while the report can still call back.
  // LacoItens ends the rows through eof.
  subItens->OnDataRecord = [this](TRLSubDetail& s, int n, bool& eof) { LacoItens(s, n, eof); };
  rlbItensServico = &subItens->AddBand("rlbItensServico", TRLBandType::btDetail, 16);
  rlbItensServico->AutoExpand = true;
  rlbItensServico->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbItensServicoBeforePrint);
  TRLBand& i = *rlbItensServico;
  rlmServicoDescricao = &Memo(i, "rlmServicoDescricao", 5, 2, 420, 12, 8);
  txtServicoTributavel = &Rotulo(i, "txtServicoTributavel", "", 430, 2, 60, 12, 8);
  txtServicoQtde = &Rotulo(i, "txtServicoQtde", "", 495, 2, 60, 12, 8);
  txtServicoUnitario = &Rotulo(i, "txtServicoUnitario", "", 560, 2, 85, 12, 8);
  txtServicoTotal = &Rotulo(i, "txtServicoTotal", "", 650, 2, 85, 12, 8);
  // Only the numeric columns are aligned to the right; the yes or no column keeps the default
  // alignment.
  for (TRLLabel* l : {txtServicoQtde, txtServicoUnitario, txtServicoTotal}) l->Alignment = TRLAlignment::taRightJustify;
}

// Builds the value grid, the service data, the optional construction section and the stub. Many of
// these labels are filled by handlers of earlier bands, so look beyond rlbISSQNBeforePrint when
// tracing a value.
void TfrlXDANFSeRLSimplISS::CriarResumo() {
  rlbISSQN = &AddBand("rlbISSQN", TRLBandType::btSummary, 240);
  rlbISSQN->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rlbISSQNBeforePrint);
  TRLBand& b = *rlbISSQN;
  Moldura(b);
  // Captions over values in rows of equal cells.
  const auto celula = [&](const char* cap, double left, double top, double width) {
    Rotulo(b, "", cap, left + 2, top, width - 4, 10, 6, true);
    auto& v = Rotulo(b, "", "", left + 2, top + 10, width - 4, 12, 8);
    v.Alignment = TRLAlignment::taRightJustify;
    return &v;
  };
  rllValorTributavel = celula("Valor Tributável", 0, 2, 246);
  rllValorNaoTributavel = celula("Valor não Tributável", 246, 2, 247);
  rllValorBruto = celula("VALOR BRUTO DA NOTA", 493, 2, 247);
  Linha(b, 0, 25, kLargura);
  // Six cells share the row: four of 123 and two of 124 make 740. The row above uses 246 + 247 +
  // 247, and the one below six of 92 plus 188, so a changed width must be made up for elsewhere in
  // its row.
  rllValorDeducoes = celula("Valor Total Deduções", 0, 27, 123);
  rllDescIncondicionado = celula("Desconto Incondicionado", 123, 27, 123);
  rllDescCondicionado = celula("Desconto Condicionado", 246, 27, 123);
  rllBaseCalc = celula("Base de Cálculo", 369, 27, 123);
  rllAliquota = celula("Alíquota", 492, 27, 124);
  rllValorISS = celula("Valor do ISS", 616, 27, 124);
  Linha(b, 0, 50, kLargura);
  rllValorPIS = celula("PIS (R$)", 0, 52, 92);
  rllValorCOFINS = celula("COFINS (R$)", 92, 52, 92);
  rllValorINSS = celula("INSS (R$)", 184, 52, 92);
  rllValorIR = celula("IR (R$)", 276, 52, 92);
  rllValorCSLL = celula("CSLL (R$)", 368, 52, 92);
  rllOutrasRetencoes = celula("Outras Retenções", 460, 52, 92);
  rllValorLiquido = celula("VALOR LÍQUIDO DA NOTA", 552, 52, 188);
  Linha(b, 0, 75, kLargura);
  Rotulo(b, "", "ENQUADRAMENTO DO SERVIÇO", 5, 78, 360, 10, 7, true);
  // Kept in a member because its text and visibility depend on which service data the note has.
  RLLabel16 = &Rotulo(b, "RLLabel16", "OUTRAS INFORMAÇÕES", 5, 90, 360, 10, 6, true);
  rlmCodServico = &Memo(b, "rlmCodServico", 5, 101, 360, 12, 8);
  // The memo is not left to size itself, since the competence and RPS fields stand below it in the
  // same column from top 160 on.
  rlmCodServico->AutoSize = false;
  // Right-hand counterpart of campo, with the column fixed at 375. A caption of 75 puts the value
  // at 452 with width 285, ending at 737.
  const auto dado = [&](const char* cap, double top, double wc) {
    Rotulo(b, "", cap, 375, top, wc, 11, 7, true);
    return &Rotulo(b, "", "", 375 + wc + 2, top, 360 - wc, 11, 8);
  };
  rllRecolhimento = dado("Recolhimento:", 78, 75);
  rllRegimeEspecial = dado("Tributação:", 91, 75);
  rllIncentivador = dado("Incentivador Cultural:", 104, 110);
  rllOpcaoSimples = dado("Opção Simples Nacional:", 117, 120);
  rllCNAE = dado("CNAE:", 130, 40);
  // Created without dado, whose caption pointer is lost, because this caption is hidden when there
  // is no description. The value starts at 452, in line with the 75-wide captions above.
  lblNatOperacao = &Rotulo(b, "lblNatOperacao", "Nat.Operação:", 375, 143, 75, 11, 7, true);
  rllNatOperacao = &Rotulo(b, "rllNatOperacao", "", 452, 143, 283, 11, 8);
  rllDataGeracao = dado("Data Geração:", 156, 75);
  Linha(b, 0, 196, kLargura);
  Rotulo(b, "", "Impresso em", 5, 199, 60, 11, 7, true);
  rllDataHoraImpressao = &Rotulo(b, "rllDataHoraImpressao", "", 67, 199, 300, 11, 7);
  rllSistema = &Rotulo(b, "rllSistema", "", 370, 199, 280, 11, 7);
  Rotulo(b, "", "Página", 655, 199, 35, 11, 7, true);
  auto& pagina = AddText<TRLSystemInfo>(b, "rliPagina", 692, 199, 45, 11);
  pagina.Info = TRLInfoType::itFullPageNumber;
  pagina.Font.Size = 7;
  // The rule and everything below it form the construction section. It sits at the bottom so that
  // the band can be made shorter when the section is not used.
  rliConstrucao = &Linha(b, 0, 214, kLargura);
  lblConstrucao = &Rotulo(b, "lblConstrucao", "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", 0, 217, kLargura, 11, 7,
                          true);
  lblConstrucao->Alignment = TRLAlignment::taCenter;
  lblCodObra = &Rotulo(b, "lblCodObra", "Código da Obra:", 5, 230, 80, 11, 7, true);
  rllCodObra = &Rotulo(b, "rllCodObra", "", 87, 230, 250, 11, 8);
  lblCodART = &Rotulo(b, "lblCodART", "Código ART:", 380, 230, 65, 11, 7, true);
  rllCodART = &Rotulo(b, "rllCodART", "", 447, 230, 285, 11, 8);
  // Local Recolhimento, RPS and replaced note sit with the other data.
  Rotulo(b, "", "Mês de Competência:", 5, 160, 105, 11, 7, true);
  // This label and the RPS number, replaced note and place of collection below are filled by
  // rlbCabecalhoBeforePrint, not by this band's handler.
  rllCompetencia = &Rotulo(b, "rllCompetencia", "", 112, 160, 80, 11, 8);
  Rotulo(b, "", "Nº RPS:", 200, 160, 40, 11, 7, true);
  rllNumeroRps = &Rotulo(b, "rllNumeroRps", "", 242, 160, 125, 11, 8);
  Rotulo(b, "", "Série RPS:", 200, 173, 55, 11, 7, true);
  rllSerieRps = &Rotulo(b, "rllSerieRps", "", 257, 173, 110, 11, 8);
  Rotulo(b, "", "NFSe Substituída:", 5, 173, 90, 11, 7, true);
  rllNumNFSeSubstituida = &Rotulo(b, "rllNumNFSeSubstituida", "", 97, 173, 100, 11, 8);
  Rotulo(b, "", "Local Recolhimento:", 5, 184, 100, 11, 7, true);
  rllMunicipioPrestacaoServico = &Rotulo(b, "rllMunicipioPrestacaoServico", "", 107, 184, 260, 11, 8);

  rbOutrasInformacoes = &AddBand("rbOutrasInformacoes", TRLBandType::btSummary, 100);
  rbOutrasInformacoes->BeforePrint = Handler(&TfrlXDANFSeRLSimplISS::rbOutrasInformacoesBeforePrint);
  Moldura(*rbOutrasInformacoes);
  Rotulo(*rbOutrasInformacoes, "", "Observações:", 5, 3, 300, 11, 7, true);
  rlmDadosAdicionais = &Memo(*rbOutrasInformacoes, "rlmDadosAdicionais", 5, 16, 730, 12, 8);

  // The stub is assembled here because this layout repeats the verification code on it. Its values
  // come from rlbPrestadorBeforePrint.
  rlbCanhoto = &AddBand("rlbCanhoto", TRLBandType::btSummary, 72);
  TRLBand& c = *rlbCanhoto;
  Moldura(c);
  Rotulo(c, "", "Recebi(emos) de", 5, 4, 80, 11, 7);
  rllPrestNomeEnt = &Rotulo(c, "rllPrestNomeEnt", "", 87, 4, 450, 11, 7, true);
  Rotulo(c, "", "os serviços constantes da Nota Fiscal de Serviço Eletrônica.", 5, 16, 450, 11, 7);
  Rotulo(c, "", "Data", 5, 36, 40, 10, 6, true);
  Rotulo(c, "", "_______ / _______ / __________", 5, 50, 150, 11, 7);
  Linha(c, 180, 58, 300);
  Rotulo(c, "", "Assinatura do Recebedor", 180, 60, 300, 9, 6).Alignment = TRLAlignment::taCenter;
  // The number box starts at 500, is 240 wide and as high as the band, so it closes flush with the
  // right and bottom edges.
  c.Add<TRLDraw>("", 500, 0, 240, 72);
  Rotulo(c, "", "NÚMERO DA NOTA FISCAL", 505, 6, 230, 10, 7, true).Alignment = TRLAlignment::taCenter;
  rllNumNF0Ent = &Rotulo(c, "rllNumNF0Ent", "", 505, 18, 230, 14, 10, true);
  rllNumNF0Ent->Alignment = TRLAlignment::taCenter;
  Rotulo(c, "", "Certificação", 505, 38, 230, 10, 7, true).Alignment = TRLAlignment::taCenter;
  rllCodVerificacao2 = &Rotulo(c, "rllCodVerificacao2", "", 505, 50, 230, 12, 8);
  rllCodVerificacao2->Alignment = TRLAlignment::taCenter;
}

// Decides the visible bands before any of them prints. Here the switch is DetalharServico on
// fpDANFSe, and turning it off removes only the item heading and rows; the description remains.
void TfrlXDANFSeRLSimplISS::RLNFSeBeforePrint(TRLReport&, bool&) {
  AjustarTituloMargens();
  fDetalhar = fpDANFSe->DetalharServico;
  rlbItens->Visible = false;
  rlbHeaderItensDetalhado->Visible = fDetalhar;
  subItens->Visible = fDetalhar;
}

// Fills the header and also several fields of rlbISSQN. That works because the header prints ahead
// of the summary, and repeating it on another page writes the same values again.
void TfrlXDANFSeRLSimplISS::rlbCabecalhoBeforePrint(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  // 15 and 9 repeat the logo's top and left from CriarCabecalho; change them together.
  CarregarLogo(*rliLogo, fpDANFSe->Logo(), rlmPrefeitura, 60, 580, 15, 9);
  // Without clearing, a header repeated on a second page would show the city hall text twice.
  rlmPrefeitura->Lines.clear();
  rlmPrefeitura->Lines.push_back(Marcado(fpDANFSe->Prefeitura));
  rllNumNF0->Caption = NumeroZeros(n.Numero);
  // The series is a fixed text in this layout and is not read from the note.
  rllNFSeSerie->Caption = "E";
  rllEmissao->Caption = FormatDateTime("dd/mm/yyyy hh:nn", n.DataEmissao);
  rllCodVerificacao->Caption = n.CodigoVerificacao;
  // A competence date of zero counts as not given and prints nothing. Otherwise the setting
  // chooses between the full date and month with year, for example 15/03/2024 or 03/2024.
  rllCompetencia->Caption =
      n.Competencia > 0 ? FormatDateTime(fpDANFSe->DataCompetenciaCompleta ? "dd/mm/yyyy" : "mm/yyyy", n.Competencia)
                        : "";
  rllNumeroRps->Caption = n.IdentificacaoRps.Numero;
  rllNumNFSeSubstituida->Caption = n.NfseSubstituida;
  rllMunicipioPrestacaoServico->Caption = n.Servico.MunicipioPrestacaoServico;
}

// Fills the provider band from the configured provider, and the stub from the same provider and
// the note. The registered name and the trade name have separate fields here, so neither replaces
// the other.
void TfrlXDANFSeRLSimplISS::rlbPrestadorBeforePrint(TRLBand&, bool&) {
  const TPrestadorConfig& p = fpDANFSe->Prestador();
  const TNFSe& n = *fpNFSe;
  // Passing the image's own height, width, top and left keeps the logo in the box it already has;
  // null is given because no text stands beside it to be arranged.
  CarregarLogo(*rliPrestLogo, p.Logo, nullptr, rliPrestLogo->Height, rliPrestLogo->Width, rliPrestLogo->Top,
               rliPrestLogo->Left);
  rllPrestNome->Caption = p.RazaoSocial;
  rllPrestNomeEnt->Caption = p.RazaoSocial;
  rllPrestFantasia->Caption = p.NomeFantasia;
  rllPrestCNPJ->Caption = FormatarCNPJouCPF(p.CNPJ);
  rllPrestInscMunicipal->Caption = p.InscricaoMunicipal;
  rllPrestInscEstadual->Caption = p.InscricaoEstadual;
  // Joins street, number, district and postal code. The number and postal code bring their own
  // separators and are skipped when empty, so a missing number leaves no stray comma: "Rua A" with
  // 10 starts "Rua A, 10", without it just "Rua A".
  std::string e = Trim(p.Endereco);
  if (!p.Numero.empty()) e += ", " + Trim(p.Numero);
  e += " " + Trim(p.Bairro) + " - ";
  if (!p.CEP.empty()) e += " CEP: " + FormatarCEP(Trim(p.CEP));
  e += "\r";
  rllPrestEndereco->SetText(e);
  rllPrestMunicipio->Caption = p.Municipio;
  rllPrestUF->Caption = p.UF;
  rllPrestComplemento->Caption = p.Complemento;
  // An empty number is not sent to the formatter, so the field simply stays blank.
  rllPrestFone->Caption = p.Fone.empty() ? "" : FormatarFone(p.Fone);
  rllPrestEmail->Caption = p.EMail;
  rllNumNF0Ent->Caption = NumeroZeros(n.Numero);
  rllCodVerificacao2->Caption = n.CodigoVerificacao;
}

// AplicarTomador handles the labels in the list, whose order must be kept because it is the only
// thing that tells them apart. The address is composed separately below.
void TfrlXDANFSeRLSimplISS::rlbTomadorBeforePrint(TRLBand&, bool&) {
  AplicarTomador({rllTomaNome, lbIdentificacao, rllTomaCNPJ, rllTomaInscMunicipal, rllTomaInscEstadual,
                  rllTomaComplemento, rllTomaMunicipio, rllTomaUF, rllTomaTelefone, rllTomaEmail});
  const TNFSe& n = *fpNFSe;
  const TTomadorConfig& t = fpDANFSe->Tomador();
  const TEndereco& e = n.Tomador.Endereco;
  // The note's street decides. If it is filled, street, number, district and postal code all come
  // from the note, giving a text such as "Rua A, 10 - Centro - CEP: " and the code. If it is
  // blank, the configured taker's address is used, while the postal code still comes from the
  // note.
  rllTomaEndereco->Caption = !Trim(e.Endereco).empty()
                                 ? Trim(e.Endereco) + ", " + Trim(e.Numero) + " - " + Trim(e.Bairro) + " - CEP: " +
                                       FormatarCEP(Trim(e.CEP))
                                 : Trim(t.Endereco()) + " - CEP: " + FormatarCEP(Trim(e.CEP));
}

// The test message shares this band with the description, so both are prepared together just
// before it prints.
void TfrlXDANFSeRLSimplISS::rlbHeaderItensBeforePrint(TRLBand&, bool&) {
  rlmDescricao->SetText(fpNFSe->Servico.Discriminacao);
  AplicarMarca(*rllMsgTeste);
}

void TfrlXDANFSeRLSimplISS::rlbItensServicoBeforePrint(TRLBand&, bool&) {
  // Taken as a non-const reference because the total may be stored in the item. fItem must already
  // point to an existing item.
  TItemServicoCollectionItem& i = *fpNFSe->Servico.ItemServico[fItem];
  // The note keeps the total it printed.
  if (i.ValorTotal == 0) i.ValorTotal = i.Quantidade * i.ValorUnitario;
  txtServicoQtde->Caption = FormatoB(i.Quantidade);
  rlmServicoDescricao->SetText(i.Descricao);
  txtServicoUnitario->Caption = FormatoB(i.ValorUnitario);
  txtServicoTotal->Caption = FormatoB(i.ValorTotal);
  // Any value other than snSim prints "Não".
  txtServicoTributavel->Caption = i.Tributavel == TnfseSimNao::snSim ? "Sim" : "Não";
}

// Fills the summary from the note and the provider's descriptions, then fits the band's height to
// the construction section. Amounts are shown as stored, without recalculation.
void TfrlXDANFSeRLSimplISS::rlbISSQNBeforePrint(TRLBand& Sender, bool&) {
  const TNFSe& n = *fpNFSe;
  const TValores& v = n.Servico.Valores;
  IVozuNFSeXProvider& prov = Provedor();
  // The base of calculation appears twice in this layout, here as the taxable value and again in
  // the second row.
  rllValorTributavel->Caption = FormatoM(v.BaseCalculo);
  rllValorNaoTributavel->Caption = "0,00";
  rllValorBruto->Caption = FormatoM(v.ValorServicos);
  rllValorDeducoes->Caption = FormatoM(v.ValorDeducoes);
  rllDescIncondicionado->Caption = FormatoM(v.DescontoIncondicionado);
  rllDescCondicionado->Caption = FormatoM(v.DescontoCondicionado);
  rllBaseCalc->Caption = FormatoM(v.BaseCalculo);
  rllAliquota->Caption = fpDANFSe->FormatarAliquota(v.Aliquota);
  rllValorISS->Caption = FormatoM(v.ValorIss);
  rllValorPIS->Caption = FormatoM(v.ValorPis);
  rllValorCOFINS->Caption = FormatoM(v.ValorCofins);
  rllValorINSS->Caption = FormatoM(v.ValorInss);
  rllValorIR->Caption = FormatoM(v.ValorIr);
  rllValorCSLL->Caption = FormatoM(v.ValorCsll);
  rllOutrasRetencoes->Caption = FormatoM(v.OutrasRetencoes);
  rllValorLiquido->Caption = FormatoM(v.ValorLiquidoNfse);

  rlmCodServico->Lines.clear();
  // Heading and text are reset first, because the branches below change them and an earlier print
  // may have left another state. With a service description the general heading shows; with only
  // an activity it becomes "Atividade:"; with neither it stays hidden.
  RLLabel16->Visible = false;
  RLLabel16->Caption = "OUTRAS INFORMAÇÕES";
  if (!n.Servico.xItemListaServico.empty()) {
    RLLabel16->Visible = true;
    if (!fpDANFSe->Atividade.empty()) rlmCodServico->Lines.push_back("Atividade: " + fpDANFSe->Atividade);
    rlmCodServico->Lines.push_back(n.Servico.ItemListaServico + " - " + n.Servico.xItemListaServico);
    rlmCodServico->Height = static_cast<int>(rlmCodServico->Height * 2.5);
  } else if (!fpDANFSe->Atividade.empty()) {
    RLLabel16->Visible = true;
    RLLabel16->Caption = "Atividade:";
    rlmCodServico->Lines.push_back(fpDANFSe->Atividade);
  }

  // The wording is chosen here and not by the provider. A value outside the three cases leaves the
  // field blank.
  switch (v.IssRetido) {
    case TnfseIssRetido::stRetencao: rllRecolhimento->Caption = "Com Retenção"; break;
    case TnfseIssRetido::stNormal: rllRecolhimento->Caption = "Sem Retenção"; break;
    case TnfseIssRetido::stSubstituicao: rllRecolhimento->Caption = "Substituição"; break;
    default: rllRecolhimento->Caption = ""; break;
  }
  rllRegimeEspecial->Caption = prov.RegimeEspecialTributacaoDescricao(n.RegimeEspecialTributacao);
  rllIncentivador->Caption = prov.SimNaoDescricao(n.IncentivadorCultural);
  rllOpcaoSimples->Caption = prov.SimNaoDescricao(n.OptanteSimplesNacional);
  rllCNAE->Caption = n.Servico.CodigoCnae;
  rllNatOperacao->Caption = prov.NaturezaOperacaoDescricao(n.NaturezaOperacao);
  // Hides the caption when the provider returns no description, so no empty field is announced.
  lblNatOperacao->Visible = !rllNatOperacao->Caption.empty();
  rllDataGeracao->Caption = FormatDateTime("dd/mm/yyyy hh:nn", n.DataEmissao);

  // The clock is read once and the text reused, so both forms of the line below carry the same
  // moment. The user is appended only when one is set.
  const std::string agora = FormatDateTime("dd/mm/yyyy hh:nn", rtl::Now());
  rllDataHoraImpressao->Caption =
      fpDANFSe->Usuario().empty() ? agora : agora + "   USUÁRIO: " + fpDANFSe->Usuario();
  // Without a system name the whole credit is left out, including the site.
  rllSistema->Caption =
      fpDANFSe->Sistema().empty() ? "" : "Desenvolvido por " + fpDANFSe->Sistema() + " " + fpDANFSe->Site();

  const bool obra = AplicarConstrucao(*rllCodObra, *rllCodART, {lblConstrucao, lblCodObra, lblCodART});
  rliConstrucao->Visible = obra;
  // The last construction row starts at 230 and is 11 high, ending at 241, so it does not fit in
  // 240 and the band needs 272. Both cases set the height, which keeps a note without construction
  // data from inheriting the taller band.
  Sender.Height = obra ? 272 : 240;
}

// Fills the remarks and settles whether the stub prints. The note's own remarks come first; the
// configured text is used only if the note has none, and the complementary information is added
// after either.
void TfrlXDANFSeRLSimplISS::rbOutrasInformacoesBeforePrint(TRLBand& Sender, bool&) {
  const TNFSe& n = *fpNFSe;
  std::string texto;
  // Puts a line break only between parts: the first call gives "A", the second "A", a break and
  // "B". With nothing to add the text stays empty.
  const auto juntar = [&](const std::string& t) { texto += (texto.empty() ? "" : "\r\n") + t; };
  if (!n.OutrasInformacoes.empty())
    juntar(Marcado(n.OutrasInformacoes));
  else if (!fpDANFSe->OutrasInformacaoesImp.empty())
    juntar(Marcado(fpDANFSe->OutrasInformacaoesImp));
  if (!n.InformacoesComplementares.empty()) juntar(Marcado(n.InformacoesComplementares));
  rlmDadosAdicionais->SetText(texto);
  // The memo starts at 5, so a width of 643 ends it at 648, exactly where the QR code begins.
  // Without a QR code the full 730 remains.
  if (CriarQRCode(Sender, 648, 3, 90, 90) != nullptr) rlmDadosAdicionais->Width = 643;
  // Has to happen in this band because the stub is the next one, and its visibility must be known
  // before it prints.
  rlbCanhoto->Visible = fpDANFSe->ImprimeCanhoto;
}

}  // namespace vero::documents::nfse::danfse
