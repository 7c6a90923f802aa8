/*
 * Builds a portrait service invoice as a set of report bands and fills it from the current note
 * while it prints. The constructor creates the bands and controls at fixed positions, with the
 * values still blank, and attaches handlers to the report and to bands. When printing starts,
 * RLNFSeBeforePrint chooses between the plain description and the item table; the band handlers
 * then copy values from fpNFSe, fpDANFSe and the provider into the labels. Several handlers also
 * fill or show controls in bands further down the sheet, so those handlers must run before the
 * bands they prepare are printed.
 */
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLRetrato.h"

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

// Usable width of a band in report units. Right edges are laid out against it: the number box in
// the header starts at 545 and is 195 wide, which ends exactly at 740.
constexpr double kLargura = 740;

// The time is shown only when the hour is not zero, since a date without a time has hour zero. A
// note issued at 14:05 prints date and time; a value between 00:00 and 00:59 prints the date
// alone. In the format string "nn" stands for minutes, because "mm" is already the month.
std::string DataEmissao(rtl::TDateTime AData) {
  return FormatDateTime(rtl::HourOf(AData) != 0 ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy", AData);
}

}  // namespace

// The five builders must all have run before anything prints, because handlers reach across
// sections: the provider handler writes to stub labels made in CriarCanhoto, and the taker handler
// touches the test message made in CriarResumo. The control pointers have no value until their
// builder assigns them.
TfrlXDANFSeRLRetrato::TfrlXDANFSeRLRetrato() {
  Title = "DANFSe";
  BeforePrint = Handler(&TfrlXDANFSeRLRetrato::RLNFSeBeforePrint);
  CriarCabecalho();
  CriarPartes();
  CriarItens();
  CriarResumo();
  CriarCanhoto();
}

// Places the logo, city hall text and note numbers above a rule at 112, and a row of captions with
// values below it. Values start as empty labels whose pointers are kept for
// rlbCabecalhoBeforePrint; captions that never change are created without keeping a pointer.
void TfrlXDANFSeRLRetrato::CriarCabecalho() {
  rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 150);
  rlbCabecalho->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbCabecalhoBeforePrint);
  TRLBand& b = *rlbCabecalho;
  Moldura(b);
  rliLogo = &b.Add<TRLImage>("rliLogo", 9, 9, 100, 90);
  rliLogo->Center = rliLogo->Scaled = true;
  rlmPrefeitura = &Memo(b, "rlmPrefeitura", 115, 9, 420, 50, 9, true);
  rlmPrefeitura->Alignment = TRLAlignment::taCenter;
  Rotulo(b, "rllTitulo", "Nota Fiscal de Serviço Eletrônica - NFS-e", 115, 75, 420, 16, 11, true).Alignment =
      TRLAlignment::taCenter;
  // The frame is 112 high so that its bottom edge meets the horizontal rule drawn at 112.
  b.Add<TRLDraw>("rliNumero", 545, 0, 195, 112);
  Rotulo(b, "rllNumeroNota", "Número da Nota", 550, 3, 185, 10, 6, true);
  rllNumNF0 = &Rotulo(b, "rllNumNF0", "", 550, 13, 185, 14, 10, true);
  Rotulo(b, "rllDataHoraEmissao", "Data e Hora de Emissão", 550, 30, 185, 10, 6, true);
  rllEmissao = &Rotulo(b, "rllEmissao", "", 550, 40, 185, 12, 8);
  Rotulo(b, "rllNFSeSubstituida", "Número NFSe substituída:", 550, 56, 185, 10, 6, true);
  rllNumNFSeSubstituida = &Rotulo(b, "rllNumNFSeSubstituida", "", 550, 66, 185, 12, 8);
  Rotulo(b, "rllPagina", "Página", 550, 82, 185, 10, 6, true);
  auto& pagina = AddText<TRLSystemInfo>(b, "rliPagina", 550, 92, 185, 12);
  pagina.Info = TRLInfoType::itFullPageNumber;
  pagina.Font.Size = 8;
  Linha(b, 0, 112, kLargura);
  Rotulo(b, "rllCompetenciaTit", "Competência:", 5, 115, 90, 10, 6, true);
  rllCompetencia = &Rotulo(b, "rllCompetencia", "", 5, 126, 90, 12, 8);
  Rotulo(b, "rllNumeroRpsTit", "Num. RPS/Ser.:", 100, 115, 120, 10, 6, true);
  rllNumeroRps = &Rotulo(b, "rllNumeroRps", "", 100, 126, 120, 12, 8);
  // This caption is kept in a member because the provider's configuration can hide it together
  // with its value.
  lblMunicipioPrestacaoServico =
      &Rotulo(b, "lblMunicipioPrestacaoServico", "Município de Prestação do Serviço:", 225, 115, 300, 10, 6, true);
  rllMunicipioPrestacaoServico = &Rotulo(b, "rllMunicipioPrestacaoServico", "", 225, 126, 300, 12, 8);
  rllCodigoChave = &Rotulo(b, "rllCodigoChave", "Código de Verificação:", 550, 115, 185, 10, 6, true);
  rllCodVerificacao = &Rotulo(b, "rllCodVerificacao", "", 550, 126, 185, 12, 8, true);
}

// Adds the provider and taker title bands. Captions and values are separate labels, so a value can
// be replaced at print time without touching its caption.
void TfrlXDANFSeRLRetrato::CriarPartes() {
  rlbPrestador = &AddBand("rlbPrestador", TRLBandType::btTitle, 92);
  rlbPrestador->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbPrestadorBeforePrint);
  TRLBand& p = *rlbPrestador;
  Moldura(p);
  Rotulo(p, "rllPrestadorTit", "PRESTADOR DE SERVIÇOS", 0, 2, kLargura, 12, 8, true).Alignment =
      TRLAlignment::taCenter;
  rliPrestLogo = &p.Add<TRLImage>("rliPrestLogo", 5, 16, 70, 70);
  rliPrestLogo->Center = rliPrestLogo->Scaled = true;
  Rotulo(p, "rllPrestNomeTit", "Nome/Razão Social:", 80, 16, 95, 12, 7, true);
  rllPrestNome = &Rotulo(p, "rllPrestNome", "", 178, 16, 555, 12, 8);
  Rotulo(p, "rllPrestCNPJTit", "CPF/CNPJ:", 80, 30, 55, 12, 7, true);
  rllPrestCNPJ = &Rotulo(p, "rllPrestCNPJ", "", 136, 30, 130, 12, 8);
  Rotulo(p, "rllPrestIMTit", "IM:", 270, 30, 20, 12, 7, true);
  rllPrestInscMunicipal = &Rotulo(p, "rllPrestInscMunicipal", "", 292, 30, 150, 12, 8);
  Rotulo(p, "rllPrestIETit", "IE:", 450, 30, 20, 12, 7, true);
  rllPrestInscEstadual = &Rotulo(p, "rllPrestInscEstadual", "", 472, 30, 150, 12, 8);
  // A memo rather than a label, because the provider's address is set as one text that may take
  // several lines; 40 units are reserved for it.
  rllPrestEndereco = &Memo(p, "rllPrestEndereco", 80, 44, 655, 40, 8);

  rlbTomador = &AddBand("rlbTomador", TRLBandType::btTitle, 96);
  rlbTomador->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbTomadorBeforePrint);
  TRLBand& t = *rlbTomador;
  Moldura(t);
  Rotulo(t, "rllTomadorTit", "TOMADOR DE SERVIÇOS", 0, 2, kLargura, 12, 8, true).Alignment = TRLAlignment::taCenter;
  Rotulo(t, "rllTomaNomeTit", "Nome/Razão Social:", 5, 16, 95, 12, 7, true);
  rllTomaNome = &Rotulo(t, "rllTomaNome", "", 103, 16, 630, 12, 8);
  // Kept in a member because AplicarTomador receives this caption along with the values, whereas
  // the other taker captions are fixed.
  lbIdentificacao = &Rotulo(t, "lbIdentificacao", "CPF/CNPJ:", 5, 30, 55, 12, 7, true);
  rllTomaCNPJ = &Rotulo(t, "rllTomaCNPJ", "", 62, 30, 130, 12, 8);
  Rotulo(t, "rllTomaIMTit", "Inscrição Municipal:", 200, 30, 100, 12, 7, true);
  rllTomaInscMunicipal = &Rotulo(t, "rllTomaInscMunicipal", "", 302, 30, 140, 12, 8);
  Rotulo(t, "rllTomaIETit", "Inscrição Estadual:", 450, 30, 95, 12, 7, true);
  rllTomaInscEstadual = &Rotulo(t, "rllTomaInscEstadual", "", 548, 30, 185, 12, 8);
  Rotulo(t, "rllTomaEnderecoTit", "Endereço:", 5, 44, 55, 12, 7, true);
  rllTomaEndereco = &Rotulo(t, "rllTomaEndereco", "", 62, 44, 670, 12, 8);
  Rotulo(t, "rllTomaComplementoTit", "Complemento:", 5, 58, 70, 12, 7, true);
  rllTomaComplemento = &Rotulo(t, "rllTomaComplemento", "", 77, 58, 250, 12, 8);
  Rotulo(t, "rllTomaMunicipioTit", "Município:", 335, 58, 55, 12, 7, true);
  rllTomaMunicipio = &Rotulo(t, "rllTomaMunicipio", "", 392, 58, 250, 12, 8);
  Rotulo(t, "rllTomaUFTit", "UF:", 650, 58, 20, 12, 7, true);
  rllTomaUF = &Rotulo(t, "rllTomaUF", "", 672, 58, 60, 12, 8);
  Rotulo(t, "rllTomaTelefoneTit", "Telefone:", 5, 72, 55, 12, 7, true);
  rllTomaTelefone = &Rotulo(t, "rllTomaTelefone", "", 62, 72, 200, 12, 8);
  Rotulo(t, "rllTomaEmailTit", "e-mail:", 270, 72, 40, 12, 7, true);
  rllTomaEmail = &Rotulo(t, "rllTomaEmail", "", 312, 72, 420, 12, 8);
}

// Creates both ways of showing the services: rlbItens prints one free description, and subItens
// prints one row per item under rlbHeaderItensDetalhado. Both always exist, and RLNFSeBeforePrint
// makes just one of them visible for a print.
void TfrlXDANFSeRLRetrato::CriarItens() {
  rlbHeaderItens = &AddBand("rlbHeaderItens", TRLBandType::btColumnHeader, 16);
  Rotulo(*rlbHeaderItens, "rllDiscriminacao", "DISCRIMINAÇÃO DOS SERVIÇOS", 0, 2, kLargura, 12, 8, true)
      .Alignment = TRLAlignment::taCenter;

  rlbHeaderItensDetalhado = &AddBand("rlbHeaderItensDetalhado", TRLBandType::btColumnHeader, 16);
  TRLBand& h = *rlbHeaderItensDetalhado;
  Moldura(h);
  // The left and width of the last five entries repeat those given to the value labels of
  // rlbItensServico below (340/80, 425/55, 485/85, 575/80, 660/75). Change both places together or
  // the headings drift away from their columns.
  const struct {
    const char* texto;
    double left, width;
  } cab[] = {{"Descrição", 5, 330},        {"Valor Unitário", 340, 80}, {"Qtde", 425, 55},
             {"Valor do Serviço", 485, 85}, {"Base Cálc. (%)", 575, 80}, {"Valor ISS", 660, 75}};
  for (const auto& c : cab) Rotulo(h, "", c.texto, c.left, 2, c.width, 12, 7, true);

  rlbItens = &AddBand("rlbItens", TRLBandType::btDetail, 20);
  // The description has no fixed length, so the band has to be able to grow beyond its initial 20
  // units.
  rlbItens->AutoExpand = true;
  rlbItens->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbItensBeforePrint);
  rlmDescricao = &Memo(*rlbItens, "rlmDescricao", 5, 3, 730, 14, 8);

  subItens = &AddSubDetail("subItens");
  // The callback captures this, so it is valid only while the form stays alive at the same
  // address. It hands the loop over to LacoItens, which decides through eof when the rows end.
  subItens->OnDataRecord = [this](TRLSubDetail& s, int n, bool& eof) { LacoItens(s, n, eof); };
  rlbItensServico = &subItens->AddBand("rlbItensServico", TRLBandType::btDetail, 16);
  rlbItensServico->AutoExpand = true;
  rlbItensServico->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbItensServicoBeforePrint);
  TRLBand& i = *rlbItensServico;
  rlmServicoDescricao = &Memo(i, "rlmServicoDescricao", 5, 2, 330, 12, 8);
  // Creates one right-aligned amount cell in the item row. Returning the address is sound because
  // the label belongs to the band and outlives the lambda's local reference.
  const auto valor = [&](const char* nome, double left, double width) {
    auto& l = Rotulo(i, nome, "", left, 2, width, 12, 8);
    l.Alignment = TRLAlignment::taRightJustify;
    return &l;
  };
  txtServicoUnitario = valor("txtServicoUnitario", 340, 80);
  txtServicoQtde = valor("txtServicoQtde", 425, 55);
  txtServicoTotal = valor("txtServicoTotal", 485, 85);
  txtBaseCalculo = valor("txtBaseCalculo", 575, 80);
  txtISS = valor("txtISS", 660, 75);
}

// Adds the summary bands in sheet order: service codes, values and ISSQN, other information, then
// the print footer. The order matters because rbOutrasInformacoesBeforePrint prepares the footer
// labels and the stub's visibility.
void TfrlXDANFSeRLRetrato::CriarResumo() {
  rbCodServico = &AddBand("rbCodServico", TRLBandType::btSummary, 30);
  rbCodServico->AutoExpand = true;
  rbCodServico->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rbCodServicoBeforePrint);
  rlmCodServico = &Memo(*rbCodServico, "rlmCodServico", 5, 3, 730, 12, 8);
  // The message starts at a provisional top of 16. rbCodServicoBeforePrint moves it below the
  // service lines once their number is known.
  rllMsgTeste = &Rotulo(*rbCodServico, "rllMsgTeste", kMsgHomologacao, 0, 16, kLargura, 14, 11, true);
  rllMsgTeste->Alignment = TRLAlignment::taCenter;
  rllMsgTeste->Font.Color = clRed;
  // Hidden by default; rlbTomadorBeforePrint passes this label to AplicarMarca for the current
  // note.
  rllMsgTeste->Visible = false;

  rlbISSQN = &AddBand("rlbISSQN", TRLBandType::btSummary, 232);
  rlbISSQN->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rlbISSQNBeforePrint);
  TRLBand& b = *rlbISSQN;
  Moldura(b);
  // The construction captions and values are all kept in members so that AplicarConstrucao can
  // handle them as a group. They occupy the strip above the rule at 27, which stays reserved even
  // when they are not shown.
  lblConstrucao = &Rotulo(b, "lblConstrucao", "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", 0, 2, kLargura, 11, 7,
                          true);
  lblConstrucao->Alignment = TRLAlignment::taCenter;
  lblCodObra = &Rotulo(b, "lblCodObra", "Código da Obra:", 5, 14, 80, 11, 7, true);
  rllCodObra = &Rotulo(b, "rllCodObra", "", 87, 14, 250, 11, 8);
  lblCodART = &Rotulo(b, "lblCodART", "Código ART:", 380, 14, 65, 11, 7, true);
  rllCodART = &Rotulo(b, "rllCodART", "", 447, 14, 285, 11, 8);

  Linha(b, 0, 27, kLargura);
  Rotulo(b, "rllTributosFederais", "TRIBUTOS FEDERAIS", 0, 29, kLargura, 11, 7, true).Alignment =
      TRLAlignment::taCenter;
  const char* federais[] = {"PIS (R$)", "COFINS (R$)", "IR (R$)", "INSS (R$)", "CSLL (R$)"};
  // Holds the addresses of the member pointers, so the loop can assign the members themselves. The
  // order must match federais entry by entry, or a tax would print under another tax's caption.
  TRLLabel** valoresFed[] = {&rllValorPIS, &rllValorCOFINS, &rllValorIR, &rllValorINSS, &rllValorCSLL};
  // Columns are 148 apart and 140 wide, leaving a gap of 8. The last one, k = 4, starts at 5 + 4 *
  // 148 = 597 and ends at 737, inside the 740 width.
  for (int k = 0; k < 5; ++k) {
    Rotulo(b, "", federais[k], 5 + k * 148, 41, 140, 10, 6, true).Alignment = TRLAlignment::taCenter;
    *valoresFed[k] = &Rotulo(b, "", "", 5 + k * 148, 51, 140, 12, 8);
    (*valoresFed[k])->Alignment = TRLAlignment::taCenter;
  }
  Linha(b, 0, 65, kLargura);

  // Three columns: provider's value detail, other data, ISSQN calculation.
  Rotulo(b, "", "Detalhamento de Valores - Prestador dos Serviços", 5, 68, 240, 11, 7, true);
  Rotulo(b, "", "Outras Informações", 255, 68, 230, 11, 7, true);
  Rotulo(b, "", "Cálculo do ISSQN devido no Município", 495, 68, 240, 11, 7, true);
  // Writes a caption and a right-aligned value on one line and returns the value label. The value
  // box is 80 wide and ends 5 units before left + largura: with left 5 and largura 240 it runs
  // from 160 to 240. Lines marked negrito, used for the two results, get a bold value one size
  // larger.
  const auto par = [&](double left, double top, const char* texto, double largura, bool negrito = false) {
    Rotulo(b, "", texto, left, top, largura - 80, 11, 7, negrito);
    auto& v = Rotulo(b, "", "", left + largura - 85, top, 80, 11, negrito ? 9 : 8, negrito);
    v.Alignment = TRLAlignment::taRightJustify;
    return &v;
  };
  rllValorServicos1 = par(5, 82, "Valor dos Serviços", 240);
  rllDescIncondicionado1 = par(5, 95, "(-) Desconto Incondicionado", 240);
  rllDescCondicionado = par(5, 108, "(-) Desconto Condicionado", 240);
  rllRetencoesFederais = par(5, 121, "(-) Retenções Federais", 240);
  rllOutrasRetencoes = par(5, 134, "(-) Outras Retenções", 240);
  rllValorIssRetido = par(5, 147, "(-) ISS Retido", 240);
  rllValorLiquido = par(5, 163, "(=) Valor Líquido", 240, true);

  lblNatOperacao = &Rotulo(b, "lblNatOperacao", "Natureza da Operação", 255, 82, 230, 10, 6, true);
  rllNatOperacao = &Memo(b, "rllNatOperacao", 255, 92, 230, 11, 7);
  // Automatic sizing is turned off so that a long description cannot run into the next field. The
  // memo starts at 92 and is 22 high, so it ends at 114, just above the next caption at 115.
  rllNatOperacao->AutoSize = false;
  rllNatOperacao->Height = 22;
  lblRegimeEspecial = &Rotulo(b, "lblRegimeEspecial", "Regime Especial de Tributação", 255, 115, 230, 10, 6, true);
  rllRegimeEspecial = &Rotulo(b, "rllRegimeEspecial", "", 255, 125, 230, 11, 7);
  // Caption and value are both kept, since the provider's configuration can suppress this pair.
  rllOpcaoSN = &Rotulo(b, "rllOpcaoSN", "Opção Simples Nacional", 255, 139, 150, 10, 6, true);
  rllOpcaoSimples = &Rotulo(b, "rllOpcaoSimples", "", 410, 139, 75, 11, 7);
  Rotulo(b, "", "Incentivador Cultural", 255, 153, 150, 10, 6, true);
  rllIncentivador = &Rotulo(b, "rllIncentivador", "", 410, 153, 75, 11, 7);

  rllValorServicos2 = par(495, 82, "Valor dos Serviços", 240);
  rllValorDeducoes = par(495, 95, "(-) Deduções permitidas em Lei", 240);
  rllDescIncondicionado2 = par(495, 108, "(-) Desconto Incondicionado", 240);
  rllBaseCalc = par(495, 121, "(=) Base de Cálculo", 240);
  rllAliquota = par(495, 134, "(x) Alíquota (%)", 240);
  rllISSReter = par(495, 147, "ISS a reter:", 240);
  rllValorISS = par(495, 163, "(=) Valor ISS", 240, true);

  Linha(b, 0, 182, kLargura);
  rllValorTotal = &Rotulo(b, "rllValorTotal", "", 5, 190, 730, 16, 11, true);
  rllValorTotal->Alignment = TRLAlignment::taCenter;

  rbOutrasInformacoes = &AddBand("rbOutrasInformacoes", TRLBandType::btSummary, 100);
  rbOutrasInformacoes->BeforePrint = Handler(&TfrlXDANFSeRLRetrato::rbOutrasInformacoesBeforePrint);
  Moldura(*rbOutrasInformacoes);
  Rotulo(*rbOutrasInformacoes, "rllOutrasInformacoes", "OUTRAS INFORMAÇÕES", 5, 3, 300, 11, 7, true);
  rlmDadosAdicionais = &Memo(*rbOutrasInformacoes, "rlmDadosAdicionais", 5, 16, 730, 12, 8);

  // This band has no handler of its own; its two labels are filled from
  // rbOutrasInformacoesBeforePrint.
  RLBand1 = &AddBand("RLBand1", TRLBandType::btSummary, 16);
  rllDataHoraImpressao = &Rotulo(*RLBand1, "rllDataHoraImpressao", "", 0, 2, 370, 11, 7);
  rllSistema = &Rotulo(*RLBand1, "rllSistema", "", 370, 2, 370, 11, 7);
  rllSistema->Alignment = TRLAlignment::taRightJustify;
}

// CriarBandaCanhoto builds the stub and sets the three label pointers passed to it.
// rlbPrestadorBeforePrint later writes to those labels.
void TfrlXDANFSeRLRetrato::CriarCanhoto() {
  rlbCanhoto = &CriarBandaCanhoto(rllPrestNomeEnt, rllTomadorNomeEnt, rllNumNF0Ent);
}

// Runs before the bands and settles which of them take part. The choice is made again on each
// print, so a changed configuration takes effect without rebuilding the form.
void TfrlXDANFSeRLRetrato::RLNFSeBeforePrint(TRLReport&, bool&) {
  AjustarTituloMargens();
  fDetalhar = ConfigProvedor().DetalharItens;
  // The plain description band is the exact opposite of the item heading and rows. With fDetalhar
  // true only the table shows, with false only the text; rlbHeaderItens, the general heading, is
  // left alone in both cases.
  rlbItens->Visible = !fDetalhar;
  rlbHeaderItensDetalhado->Visible = fDetalhar;
  subItens->Visible = fDetalhar;
}

// Fills the page header from the note. A header band can print once per page, so everything here
// must give the same result when it is run again.
void TfrlXDANFSeRLRetrato::rlbCabecalhoBeforePrint(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  // The final 9 and 9 repeat the top and left given to rliLogo in CriarCabecalho; keep them in
  // step when the logo is moved.
  CarregarLogo(*rliLogo, fpDANFSe->Logo(), rlmPrefeitura, 130, 580, 9, 9);
  // Cleared before the text is added, otherwise each further page would add the city hall lines
  // once more.
  rlmPrefeitura->Lines.clear();
  rlmPrefeitura->Lines.push_back(Marcado(fpDANFSe->Prefeitura));
  rllNumNF0->Caption = NumeroZeros(n.Numero);
  rllEmissao->Caption = DataEmissao(n.DataEmissao);
  rllNumNFSeSubstituida->Caption = n.NfseSubstituida;
  // A zero date means that no competence period was given and leaves the field blank. Otherwise it
  // prints month and year, such as 03/2024, or the full date when DataCompetenciaCompleta is set.
  rllCompetencia->Caption =
      n.Competencia > 0 ? FormatDateTime(fpDANFSe->DataCompetenciaCompleta ? "dd/mm/yyyy" : "mm/yyyy", n.Competencia)
                        : "";
  // The slash is added only when there is a series: number 123 with series A gives "123/A", and
  // without a series just "123".
  rllNumeroRps->Caption =
      n.IdentificacaoRps.Numero + (n.IdentificacaoRps.Serie.empty() ? "" : "/" + n.IdentificacaoRps.Serie);
  rllMunicipioPrestacaoServico->Caption = n.Servico.MunicipioPrestacaoServico;
  // Caption and value are switched together so that neither is left standing alone.
  lblMunicipioPrestacaoServico->Visible = rllMunicipioPrestacaoServico->Visible =
      ConfigProvedor().ImprimirLocalPrestServ;
  rllCodVerificacao->Caption = n.CodigoVerificacao;
}

// Fills the provider band and, in the same pass, the stub's labels. The stub depends on this
// handler having run, as this class attaches none to the stub band itself.
void TfrlXDANFSeRLRetrato::rlbPrestadorBeforePrint(TRLBand&, bool&) {
  const TPrestadorConfig& p = fpDANFSe->Prestador();
  const TNFSe& n = *fpNFSe;
  // There is no accompanying text to arrange here, hence the null memo. The image's own current
  // height, width, top and left are passed back, so the box keeps the place set in CriarPartes.
  CarregarLogo(*rliPrestLogo, p.Logo, nullptr, rliPrestLogo->Height, rliPrestLogo->Width, rliPrestLogo->Top,
               rliPrestLogo->Left);
  // The trade name stands in when there is no registered name; the stub line below copies the
  // result, so both places show the same name.
  rllPrestNome->Caption = p.RazaoSocial.empty() ? p.NomeFantasia : p.RazaoSocial;
  rllPrestNomeEnt->Caption = rllPrestNome->Caption;
  rllPrestCNPJ->Caption = FormatarCNPJouCPF(p.CNPJ);
  rllPrestInscMunicipal->Caption = p.InscricaoMunicipal;
  rllPrestInscEstadual->Caption = p.InscricaoEstadual;
  rllPrestEndereco->SetText(EnderecoPrestador());
  rllNumNF0Ent->Caption = NumeroZeros(n.Numero);
  rllTomadorNomeEnt->Caption = ResumoCanhoto();
}

// AplicarTomador fills the listed labels. Their order is significant, because the list carries no
// names and labels of the same type can be swapped without a compile error.
void TfrlXDANFSeRLRetrato::rlbTomadorBeforePrint(TRLBand&, bool&) {
  AplicarTomador({rllTomaNome, lbIdentificacao, rllTomaCNPJ, rllTomaInscMunicipal, rllTomaInscEstadual,
                  rllTomaComplemento, rllTomaMunicipio, rllTomaUF, rllTomaTelefone, rllTomaEmail});
  // The address is not in the list above, as each layout composes it in its own way.
  rllTomaEndereco->Caption = EnderecoTomador();
  // The label sits in rbCodServico, further down the sheet. The taker band is a title and prints
  // before the summary bands, so the label is ready by then.
  AplicarMarca(*rllMsgTeste);
}

void TfrlXDANFSeRLRetrato::rlbItensBeforePrint(TRLBand&, bool&) {
  rlmDescricao->Lines.clear();
  rlmDescricao->SetText(fpNFSe->Servico.Discriminacao);
}

// Runs once per item row and reads the item at fItem, which is not set here. The index must refer
// to an existing item when the row prints.
void TfrlXDANFSeRLRetrato::rlbItensServicoBeforePrint(TRLBand&, bool&) {
  const TItemServicoCollectionItem& i = *fpNFSe->Servico.ItemServico[fItem];
  rlmServicoDescricao->SetText(i.Descricao);
  txtServicoUnitario->Caption = FormatoB(i.ValorUnitario);
  txtServicoQtde->Caption = FormatoB(i.Quantidade);
  txtServicoTotal->Caption = FormatoB(i.ValorTotal);
  txtBaseCalculo->Caption = FormatoB(i.BaseCalculo);
  txtISS->Caption = FormatoB(i.ValorISS);
}

// Rebuilds the list of service codes. Codes on the items take precedence; the service's own code
// and description are used only when no item carries either. NBS, activity, municipal taxation and
// CNAE follow, each only if filled.
void TfrlXDANFSeRLRetrato::rbCodServicoBeforePrint(TRLBand&, bool&) {
  const TDadosServico& s = fpNFSe->Servico;
  std::vector<std::string>& l = rlmCodServico->Lines;
  l.clear();
  bool algum = false;
  for (int k = 0; k < s.ItemServico.Count(); ++k)
    if (!Trim(s.ItemServico[k]->ItemListaServico).empty() || !Trim(s.ItemServico[k]->xItemListaServico).empty())
      algum = true;
  if (algum) {
    l.push_back("Código Serviço:");
    // Collects the codes already listed, each followed by a slash, so that items sharing a code
    // give one line. Items 7.02, 7.02 and 14.01 print two lines and leave "7.02/14.01/" here.
    std::string escritos;
    for (int k = 0; k < s.ItemServico.Count(); ++k) {
      const TItemServicoCollectionItem& i = *s.ItemServico[k];
      const std::string codigo = Trim(i.ItemListaServico);
      // A substring test: "1.0" counts as written once "1.01/" is.
      if (codigo.empty() || escritos.find(codigo) != std::string::npos) continue;
      l.push_back("   " + i.ItemListaServico + " - " + i.xItemListaServico);
      escritos += i.ItemListaServico + "/";
    }
  } else if (!s.xItemListaServico.empty()) {
    // Reached only when the items have neither code nor description. The description is what
    // triggers this line; the service code alone does not.
    l.push_back("Código Serviço:");
    l.push_back("   " + s.ItemListaServico + " - " + s.xItemListaServico);
  }
  if (!s.CodigoNBS.empty()) l.push_back("Código NBS: " + s.CodigoNBS);
  if (!fpDANFSe->Atividade.empty()) l.push_back("Atividade: " + fpDANFSe->Atividade);
  if (!s.xCodigoTributacaoMunicipio.empty()) l.push_back("Cód. Tributação Município: " + s.xCodigoTributacaoMunicipio);
  if (!s.CodigoCnae.empty()) l.push_back("Código CNAE: " + s.CodigoCnae);
  // Puts the test message below the last line, counting 12 units per line and a gap of 2. With the
  // memo at top 3 and three lines it lands at 3 + 36 + 2 = 41. This must stay after the last
  // push_back, as later lines would not be counted.
  rllMsgTeste->Top = rlmCodServico->Top + 12 * static_cast<double>(l.size()) + 2;
}

// Copies the amounts and provider descriptions into the summary. The amounts are taken from the
// note as they stand; no total or tax is calculated here.
void TfrlXDANFSeRLRetrato::rlbISSQNBeforePrint(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  const TValores& v = n.Servico.Valores;
  IVozuNFSeXProvider& prov = Provedor();
  const std::string natureza = prov.NaturezaOperacaoDescricao(n.NaturezaOperacao);
  rllNatOperacao->SetText(natureza);
  // An empty description hides the caption too, so no heading is left without a value. The special
  // regime below follows the same rule.
  lblNatOperacao->Visible = !natureza.empty();
  rllRegimeEspecial->Caption = prov.RegimeEspecialTributacaoDescricao(n.RegimeEspecialTributacao);
  lblRegimeEspecial->Visible = !rllRegimeEspecial->Caption.empty();
  // OptanteSN decides first: whatever differs from osnNaoOptante prints "Sim". Only for
  // osnNaoOptante does the text come from OptanteSimplesNacional through the provider.
  rllOpcaoSimples->Caption =
      n.OptanteSN != TOptanteSN::osnNaoOptante ? "Sim" : prov.SimNaoDescricao(n.OptanteSimplesNacional);
  rllOpcaoSN->Visible = rllOpcaoSimples->Visible = ConfigProvedor().ImprimirOptanteSN;
  rllIncentivador->Caption = prov.SimNaoDescricao(n.IncentivadorCultural);

  // The returned result is not needed in this layout, because the band keeps its height with or
  // without construction data.
  AplicarConstrucao(*rllCodObra, *rllCodART, {lblConstrucao, lblCodObra, lblCodART});

  rllValorPIS->Caption = FormatoM(v.ValorPis);
  rllValorCOFINS->Caption = FormatoM(v.ValorCofins);
  rllValorIR->Caption = FormatoM(v.ValorIr);
  rllValorINSS->Caption = FormatoM(v.ValorInss);
  rllValorCSLL->Caption = FormatoM(v.ValorCsll);

  rllValorServicos1->Caption = FormatoM(v.ValorServicos);
  rllDescIncondicionado1->Caption = FormatoM(v.DescontoIncondicionado);
  rllDescCondicionado->Caption = FormatoM(v.DescontoCondicionado);
  rllRetencoesFederais->Caption = FormatoM(v.RetencoesFederais);
  rllOutrasRetencoes->Caption = FormatoM(v.OutrasRetencoes);
  rllValorIssRetido->Caption = FormatoM(v.ValorIssRetido);
  rllValorLiquido->Caption = FormatoM(v.ValorLiquidoNfse);

  // Services and unconditional discount appear in both outer columns, so each has a second label
  // that must be filled with the same value as the first.
  rllValorServicos2->Caption = FormatoM(v.ValorServicos);
  rllValorDeducoes->Caption = FormatoM(v.ValorDeducoes);
  rllDescIncondicionado2->Caption = FormatoM(v.DescontoIncondicionado);
  rllBaseCalc->Caption = FormatoM(v.BaseCalculo);
  rllAliquota->Caption = fpDANFSe->FormatarAliquota(v.Aliquota);
  rllISSReter->Caption = prov.IssRetidoDescricao(v.IssRetido);
  rllValorISS->Caption = FormatoM(v.ValorIss);

  // The amount after "= R$" is ValorTotalNotaFiscal in both forms. A tourism tax above zero is
  // only named in the text; it is not added to the total here.
  rllValorTotal->Caption =
      v.ValorTaxaTurismo > 0
          ? "VALOR TOTAL DA NOTA + (Taxa Turismo " + FormatoM(v.ValorTaxaTurismo) + ")" + " = R$ " +
                FormatoM(v.ValorTotalNotaFiscal)
          : "VALOR TOTAL DA NOTA = R$ " + FormatoM(v.ValorTotalNotaFiscal);
}

// Fills the last block of notes and prepares the two bands that follow it, the print footer and
// the stub.
void TfrlXDANFSeRLRetrato::rbOutrasInformacoesBeforePrint(TRLBand& Sender, bool&) {
  const TNFSe& n = *fpNFSe;
  std::vector<std::string> linhas;
  // Code zero means that no municipality of incidence was given, and the line is then left out.
  // The list is moved into OutrasInformacoes and must not be read afterwards.
  if (n.Servico.MunicipioIncidencia != 0)
    linhas.push_back("Cod/Municipio da incidencia do ISSQN: " + std::to_string(n.Servico.MunicipioIncidencia) +
                     " / " + n.Servico.xMunicipioIncidencia);
  rlmDadosAdicionais->SetText(OutrasInformacoes(std::move(linhas)));
  if (CriarQRCode(Sender, 648, 3, 90, 90) != nullptr) {
    // Leaves room for the QR code, which starts at 648: the memo begins at 5 and now ends at 615.
    // Without a QR code it keeps its full width of 730.
    rlmDadosAdicionais->Width = 610;
    Sender.AutoExpand = true;
  }
  AplicarRodapeImpressao(*rllDataHoraImpressao, *rllSistema);
  // Set here because this band comes before the stub; the stub's visibility has to be settled
  // before its turn to print.
  rlbCanhoto->Visible = fpDANFSe->ImprimeCanhoto;
}

}  // namespace vero::documents::nfse::danfse
