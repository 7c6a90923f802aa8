/*
 * Lays out the DANFSe once, in the constructor, and fills it from the invoice as each band is
 * about to print. CriarBandas creates the bands and lists most value labels by name in fValores.
 * The band handlers write to those labels through Definir, so a name must be spelled alike in both
 * places; the remaining controls are reached through member pointers. The report handler sets
 * fDetalhar, which chooses between one service description and a table of items, and Banda07 reads
 * it later. The handlers dereference fpNFSe and fpDANFSe without a check, so both must be set
 * before printing starts.
 */
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLPadraoNacional.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXPaises.h"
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

namespace {

// Full width of a band, used by the centred strips. The fields keep a margin of 5 on each side, so
// they run from 5 to 735, which is where the 730 in the grid arithmetic comes from.
constexpr double kLargura = 740;

// Money and rates of this form: "-" for a value not greater than zero.
std::string Dinheiro(double AValor) { return AValor > 0 ? "R$ " + FormatoB(AValor) : "-"; }
std::string Taxa(double AValor) { return AValor > 0 ? FormatoB(AValor) + "%" : "-"; }
std::string OuTraco(const std::string& ATexto) { return ATexto.empty() ? "-" : ATexto; }

// The NIF wins when both numbers are filled, and it prints exactly as received. Only the CNPJ/CPF
// goes through the formatter.
std::string Documento(const std::string& ANIF, const std::string& ACNPJCPF) {
  return ANIF.empty() ? FormatarCNPJouCPF(ACNPJCPF) : ANIF;
}

}  // namespace

// Builds layout only. No invoice data is read here, so the form can be created before the note is
// assigned.
TfrlXDANFSeRLPadraoNacional::TfrlXDANFSeRLPadraoNacional() {
  Title = "DANFSe";
  BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::RLNFSeBeforePrint);
  CriarBandas();
}

// Builds one cell 20 units tall: the caption takes the first 9 and the value the 11 below. That 20
// is the row step used wherever cells are stacked, so changing either height means changing those
// steps too. Both labels are returned so that a caller can restyle them.
TfrlXDANFSeRLPadraoNacional::TCampo TfrlXDANFSeRLPadraoNacional::Campo(TRLBand& ABand, const std::string& ANome,
                                                                     const std::string& ALegenda, double ALeft,
                                                                     double ATop, double AWidth) {
  TCampo c;
  // The caption gets no name, since nothing looks it up later; only the value label is registered.
  c.Legenda = &Rotulo(ABand, "", ALegenda, ALeft, ATop, AWidth, 9, 6, true);
  c.Valor = &Rotulo(ABand, ANome, "", ALeft, ATop + 9, AWidth, 11, 7.5);
  // Duplicates are not checked, and Definir stops at the first match, so a name has to be unique
  // across all bands and not just within its own.
  fValores.emplace_back(ANome, c.Valor);
  return c;
}

// Searches the list from the start and writes to the first label with this name. The names of all
// bands share the list, which is why the party fields carry a prefix such as Emit or Toma.
void TfrlXDANFSeRLPadraoNacional::Definir(const std::string& ANome, const std::string& AValor) {
  for (auto& [nome, label] : fValores)
    if (nome == ANome) {
      label->Caption = AValor;
      return;
    }
  // A name that no Campo call registered stops the printing here, so a misspelling shows up at
  // once instead of leaving a blank cell.
  throw vero::rtl::Exception("DANFSe: campo " + ANome + " inexistente");
}

// Adds the eight fields shared by the party bands, in three rows 20 apart, each name starting with
// the prefix P. With T at 14 the rows start at 14, 34 and 54 and end at 74, so a band of 76 holds
// them. Banda05 and Banda06 clear the fields by the same eight suffixes, so a new field here
// belongs in those lists as well.
void TfrlXDANFSeRLPadraoNacional::CriarParte(TRLBand& B, const std::string& P, double T) {
  Campo(B, P + "Nome", "Nome / Nome Empresarial", 5, T, 360);
  Campo(B, P + "CNPJ", "CNPJ / CPF / NIF", 370, T, 180);
  Campo(B, P + "IM", "Inscrição Municipal", 555, T, 180);
  Campo(B, P + "Endereco", "Endereço", 5, T + 20, 360);
  Campo(B, P + "Municipio", "Município / Sigla UF", 370, T + 20, 180);
  Campo(B, P + "IBGE", "Código IBGE / CEP", 555, T + 20, 180);
  Campo(B, P + "Fone", "Telefone", 5, T + 40, 180);
  Campo(B, P + "Email", "E-mail", 190, T + 40, 360);
}

// Creates the bands, ties their handlers and fills the member pointers. The handlers use those
// pointers without null checks, so this has to finish before the report can print.
void TfrlXDANFSeRLPadraoNacional::CriarBandas() {
  rlbBanda01_Logos = &AddBand("rlbBanda01_Logos", TRLBandType::btHeader, 48);
  rlbBanda01_Logos->AutoExpand = true;
  rlbBanda01_Logos->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda01);
  TRLBand& b1 = *rlbBanda01_Logos;
  rliLogoNFSe = &b1.Add<TRLImage>("rliLogoNFSe", 5, 3, 140, 40);
  rliLogoNFSe->Center = rliLogoNFSe->Scaled = true;
  Rotulo(b1, "", "DANFSe v2.0", 160, 3, 300, 16, 12, true).Alignment = TRLAlignment::taCenter;
  Rotulo(b1, "", "Documento Auxiliar da NFS-e", 160, 20, 300, 12, 9).Alignment = TRLAlignment::taCenter;
  rlbHomologacao = &Rotulo(b1, "rlbHomologacao", "NFS-e emitida em Homologação", 160, 33, 300, 12, 8, true);
  rlbHomologacao->Alignment = TRLAlignment::taCenter;
  rlbHomologacao->Font.Color = clRed;
  rlmPrefeitura = &Memo(b1, "rlmPrefeitura", 470, 3, 265, 36, 7);

  rlbBanda02_Ide_NFSe = &AddBand("rlbBanda02_Ide_NFSe", TRLBandType::btHeader, 96);
  rlbBanda02_Ide_NFSe->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda02);
  TRLBand& b2 = *rlbBanda02_Ide_NFSe;
  Moldura(b2);
  // The only cell restyled after creation: the access key is set in bold through the label that
  // Campo returns.
  Campo(b2, "rllChaveAcesso", "Chave de Acesso da NFS-e", 5, 3, 420).Valor->Font.Bold = true;
  // Ends at 617, just short of the QR code that Banda02 places at 620. Widening this text or
  // moving the code makes them overlap.
  auto& memo1 = Memo(b2, "RLMemo1", 432, 30, 185, 30, 6);
  memo1.Lines = {"A autenticidade desta NFS-e pode ser verificada", "pela leitura deste código QR ou pela consulta da",
                 "chave de acesso no portal nacional da NFS-e"};
  Campo(b2, "rllNumNF0", "Número da NFS-e", 5, 30, 135);
  Campo(b2, "rllCompetencia", "Competência da NFS-e", 145, 30, 135);
  Campo(b2, "rllEmissaoNFSe", "Data e Hora de Emissão da NFS-e", 285, 30, 140);
  Campo(b2, "rllNumDPS", "Número da DPS", 5, 51, 135);
  Campo(b2, "rllSerieDPS", "Série da DPS", 145, 51, 135);
  Campo(b2, "rllEmissaoDPS", "Data e Hora de Emissão da DPS", 285, 51, 140);
  Campo(b2, "rllEmitente", "EMITENTE DA NFS-e", 5, 72, 135);
  Campo(b2, "rllSituacao", "Situação da NFS-e", 145, 72, 135);
  Campo(b2, "rllFinalidade", "Finalidade", 285, 72, 140);

  // Twenty units taller than the taker band, because the issuer has a fourth row at 74 for the
  // Simples Nacional fields, which ends at 94.
  rlbBanda03_Emitente = &AddBand("rlbBanda03_Emitente", TRLBandType::btTitle, 96);
  rlbBanda03_Emitente->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda03);
  Moldura(*rlbBanda03_Emitente);
  Rotulo(*rlbBanda03_Emitente, "", "PRESTADOR / FORNECEDOR", 5, 2, 400, 11, 8, true);
  CriarParte(*rlbBanda03_Emitente, "Emit", 14);
  Campo(*rlbBanda03_Emitente, "EmitSN", "Simples Nacional na Data de Competência", 5, 74, 360);
  Campo(*rlbBanda03_Emitente, "EmitRegimeSN", "Regime de Apuração Tributária pelo SN", 370, 74, 365);

  rlbBanda04_Tomador = &AddBand("rlbBanda04_Tomador", TRLBandType::btTitle, 76);
  rlbBanda04_Tomador->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda04);
  Moldura(*rlbBanda04_Tomador);
  Rotulo(*rlbBanda04_Tomador, "", "TOMADOR / ADQUIRENTE", 5, 2, 400, 11, 8, true);
  CriarParte(*rlbBanda04_Tomador, "Toma", 14);

  // Builds a party band that may turn out to be empty. It gets both the full set of fields and a
  // centred notice that lies over the title, and MostrarParte later shows one or the other. The
  // band pointer and the notice pointer are passed by reference so that the members themselves are
  // filled in.
  const auto parteOpcional = [&](TRLBand*& ABanda, const char* ANome, const char* ATitulo, const char* ANaoIdent,
                                 const char* APrefixo, TRLLabel*& ARotulo, auto AHandler) {
    // The height of 20 is that of the notice strip, although the fields already reach down to 74.
    // The band's handler sets the real height before each print.
    ABanda = &AddBand(ANome, TRLBandType::btTitle, 20);
    ABanda->BeforePrint = Handler(AHandler);
    Moldura(*ABanda);
    Rotulo(*ABanda, std::string(APrefixo) + "Titulo", ATitulo, 5, 2, 400, 11, 8, true);
    CriarParte(*ABanda, APrefixo, 14);
    ARotulo = &Rotulo(*ABanda, std::string("rll") + APrefixo + "NaoIdentificado", ANaoIdent, 0, 4, kLargura, 12, 8,
                      true);
    ARotulo->Alignment = TRLAlignment::taCenter;
  };
  parteOpcional(rlbBanda05_Destinatario, "rlbBanda05_Destinatario", "DESTINATÁRIO DA OPERAÇÃO",
                "DESTINATÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e", "Dest", rllDestinatarioNaoIdentificado,
                &TfrlXDANFSeRLPadraoNacional::Banda05);
  parteOpcional(rlbBanda06_Intermediario, "rlbBanda06_Intermediario", "INTERMEDIÁRIO DA OPERAÇÃO",
                "INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e", "Inter", rllIntermediarioNaoIdentificado,
                &TfrlXDANFSeRLPadraoNacional::Banda06);

  // The description starts at 57 and ends at 68 when it has one line, inside the 76. A longer text
  // relies on AutoExpand to stretch the band.
  rlbBanda07_ServicoPrestado = &AddBand("rlbBanda07_ServicoPrestado", TRLBandType::btTitle, 76);
  rlbBanda07_ServicoPrestado->AutoExpand = true;
  rlbBanda07_ServicoPrestado->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda07);
  TRLBand& b7 = *rlbBanda07_ServicoPrestado;
  Moldura(b7);
  Rotulo(b7, "", "SERVIÇO PRESTADO", 5, 2, 400, 11, 8, true);
  Rotulo(b7, "", "Código de Tributação Nacional / Municípal", 5, 14, 360, 9, 6, true);
  // The next caption starts at 48, so this memo has room for two lines of 11 before it would run
  // into the description.
  rlmCodTribNac = &Memo(b7, "rlmCodTribNac", 5, 23, 360, 11, 7.5);
  Campo(b7, "rllCodNBS", "Código NBS", 370, 14, 180);
  Campo(b7, "rllLocalPrestacao", "Local da Prestação / SIgla UF / País", 555, 14, 180);
  Rotulo(b7, "rllDescServicoTit", "Descrição do Serviço", 5, 48, 360, 9, 6, true);
  rlmDescServico = &Memo(b7, "rlmDescServico", 5, 57, 730, 11, 7.5);

  rlbBanda08_ItensDetalhado = &AddBand("rlbBanda08_ItensDetalhado", TRLBandType::btColumnHeader, 16);
  Moldura(*rlbBanda08_ItensDetalhado);
  // Left edge and width of each column. The item controls created below repeat the same numbers,
  // so a column has to be moved or resized in both places to stay lined up with its heading.
  const struct {
    const char* texto;
    double left, width;
  } cab[] = {{"Descrição", 5, 330},        {"Valor Unitário", 340, 80}, {"Qtde", 425, 55},
             {"Valor do Serviço", 485, 85}, {"Base Cálc. (%)", 575, 80}, {"Valor ISS", 660, 75}};
  for (const auto& c : cab) Rotulo(*rlbBanda08_ItensDetalhado, "", c.texto, c.left, 2, c.width, 12, 7, true);
  rlbBanda09_SubItens = &AddSubDetail("rlbBanda09_SubItens");
  // The lambda captures this, so the form must stay alive and in place for as long as the
  // sub-detail can call it. LacoItens steps through the rows, and Banda08Item then reads the row
  // at fItem.
  rlbBanda09_SubItens->OnDataRecord = [this](TRLSubDetail& s, int n, bool& eof) { LacoItens(s, n, eof); };
  rlbBanda08_ItensServico = &rlbBanda09_SubItens->AddBand("rlbBanda08_ItensServico", TRLBandType::btDetail, 16);
  rlbBanda08_ItensServico->AutoExpand = true;
  rlbBanda08_ItensServico->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda08Item);
  TRLBand& bi = *rlbBanda08_ItensServico;
  rlmServicoDescricao = &Memo(bi, "rlmServicoDescricao", 5, 2, 330, 12, 7.5);
  // Creates a right-aligned figure and returns its address for the member pointer. These labels do
  // not enter fValores, so Definir cannot reach them and Banda08Item writes to them directly.
  const auto valor = [&](const char* nome, double left, double width) {
    auto& l = Rotulo(bi, nome, "", left, 2, width, 12, 7.5);
    l.Alignment = TRLAlignment::taRightJustify;
    return &l;
  };
  txtServicoUnitario = valor("txtServicoUnitario", 340, 80);
  txtServicoQtde = valor("txtServicoQtde", 425, 55);
  txtServicoTotal = valor("txtServicoTotal", 485, 85);
  txtBaseCalculo = valor("txtBaseCalculo", 575, 80);
  txtISS = valor("txtISS", 660, 75);

  // The tax bands: rows of cells four to a line.
  const auto grade = [&](TRLBand& B, const std::vector<std::pair<const char*, const char*>>& ACampos, double ALargura) {
    // Cells per line, rounded down: 182.5 gives 4 and 365 gives 2. The width must not exceed 730,
    // or the result is 0 and the divisions below fail. With 182.5, the sixth cell (k = 5) falls in
    // column 1 of row 1, at left 187.5 and top 34.
    const int porLinha = static_cast<int>(730 / ALargura);
    for (size_t k = 0; k < ACampos.size(); ++k) {
      const double left = 5 + static_cast<double>(k % porLinha) * ALargura;
      const double top = 14 + static_cast<double>(k / porLinha) * 20;
      // The cell is made 5 narrower than its step, which leaves a gap between neighbouring
      // columns.
      Campo(B, ACampos[k].first, ACampos[k].second, left, top, ALargura - 5);
    }
  };
  const auto bandaTributos = [&](TRLBand*& ABanda, const char* ANome, const char* ATitulo, auto AHandler,
                                 const std::vector<std::pair<const char*, const char*>>& ACampos, double ALargura) {
    // Has to match the count worked out in grade, because the band height is derived from it.
    const int porLinha = static_cast<int>(730 / ALargura);
    // Integer division rounded up, so that a part-filled last line still gets its height. Fourteen
    // fields at 4 per line give 17 / 4 = 4 lines and a height of 96; six fields give 9 / 4 = 2
    // lines and 56. The 16 covers the title area of 14 plus 2 below the last row.
    const double linhas = static_cast<double>((ACampos.size() + porLinha - 1) / porLinha);
    ABanda = &AddBand(ANome, TRLBandType::btSummary, 16 + linhas * 20);
    ABanda->BeforePrint = Handler(AHandler);
    Moldura(*ABanda);
    Rotulo(*ABanda, "", ATitulo, 5, 2, 400, 11, 8, true);
    grade(*ABanda, ACampos, ALargura);
  };
  // The order of the list is the order on paper, left to right and then down, so inserting an
  // entry shifts every cell after it. The first text of each pair is the name that Banda10 passes
  // to Definir.
  bandaTributos(rlbBanda10_TributacaoMunicipal, "rlbBanda10_TributacaoMunicipal", "TRIBUTAÇÃO MUNICIPAL (ISSQN)",
                &TfrlXDANFSeRLPadraoNacional::Banda10,
                {{"TribISSQN", "Tipo de Tributação do ISSQN"},
                 {"TpImunidade", "Tipo de Imunidade do ISSQN"},
                 {"Suspensao", "Suspensão da Exigibilidade do ISSQN"},
                 {"ProcSuspensao", "Núm. do Processo Suspensão"},
                 {"MunIncidencia", "Município / Sigla UF / Pais de Incidência do ISSQN"},
                 {"RegimeEspecial", "Regime Especial de Tributação"},
                 {"RetencaoISSQN", "Retenção do ISSQN"},
                 {"BeneficioMunicipal", "Beneficio Municipal"},
                 {"BCISSQN", "BC ISSQN"},
                 {"DescIncond10", "Desconto Incondicionando"},
                 {"TotalDeducoes", "Total Deduções/Reduções"},
                 {"CalculoBM", "Cálculo do BM"},
                 {"AliqAplicada", "Alíquota Aplicada"},
                 {"ISSQNApurado", "ISSQN Apurado"}},
                182.5);
  bandaTributos(rlbBanda11_TributacaoFederal, "rlbBanda11_TributacaoFederal", "TRIBUTAÇÃO FEDERAL (EXCETO CBS)",
                &TfrlXDANFSeRLPadraoNacional::Banda11,
                {{"IRRF", "IRRF"},
                 {"PIS", "PIS - Débito Apuração Própria"},
                 {"CP", "Contribuição Previdenciária-Retida"},
                 {"COFINS", "COFINS-Débito Apuração Própria"},
                 {"CSLL", "Contribuições Sociais-Retidas"},
                 {"DescRetPisCofins", "Descrição Contrib. Sociais-Retidas"}},
                182.5);
  // Uses two wide cells per line instead of four, since some values here join several parts, such
  // as the operation indicator with the code, name and state of the place. Fourteen fields make 7
  // lines and a height of 156.
  bandaTributos(rlbBanda12_TributacaoFederalIBSCBS, "rlbBanda12_TributacaoFederalIBSCBS", "TRIBUTAÇÃO IBS / CBS",
                &TfrlXDANFSeRLPadraoNacional::Banda12,
                {{"CSTcClassTrib", "CST / cClassTrib"},
                 {"IndOp", "Indicador de Operação / Código IBGE Incidência / Município Incidência / Sigla UF"},
                 {"ExclusoesBC", "Exclusões e Reduções da BC"},
                 {"BCAposExclusoes", "BC após Exclusões e REduções"},
                 {"RedAliq", "Red. Alíquota IBS / Red. Alíquota CBS"},
                 {"AliqIBS", "Alíq. - IBS UF / IBS Mun"},
                 {"AliqEfetUF", "Alíq. Efetiva Estadual - IBS"},
                 {"AliqEfetMun", "Alíq. Efetiva Municípal - IBS"},
                 {"AliqCBS", "Alíquota - CBS"},
                 {"AliqEfetCBS", "Alíq. Efetiva - CBS"},
                 {"vIBSTot", "Valor Total Apurado - IBS"},
                 {"vIBSUF", "Valor Apurado Estadual - IBS"},
                 {"vIBSMun", "Valor Apurado Municipal - IBS"},
                 {"vCBS", "Valor Total Apurado - CBS"}},
                365);
  // The unconditional discount also appears in the municipal band. The suffixes 10 and 13 keep the
  // two names apart; with a shared name only the first label would ever be filled.
  bandaTributos(rlbBanda13_ValorTotaNFSe, "rlbBanda13_ValorTotaNFSe", "VALOR TOTAL DA NFS-E",
                &TfrlXDANFSeRLPadraoNacional::Banda13,
                {{"ValorServico", "Valor da Operação / Serviço"},
                 {"DescIncond13", "Desconto Incondicionado"},
                 {"DescCond13", "Desconto Condicionado"},
                 {"TotalRetencoes", "Total das Retenções (ISSQN / Federais)"},
                 {"ValorLiquido", "Valor Líquido da NFS-e"},
                 {"TotalIBSCBS", "Total do IBS/CBS"},
                 {"LiquidoIBSCBS", "Valor Líquido da NFS-e + IBS/CBS"}},
                182.5);

  rlbBanda14_InformacoesComplementares =
      &AddBand("rlbBanda14_InformacoesComplementares", TRLBandType::btSummary, 40);
  rlbBanda14_InformacoesComplementares->AutoExpand = true;
  rlbBanda14_InformacoesComplementares->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::Banda14);
  Moldura(*rlbBanda14_InformacoesComplementares);
  Rotulo(*rlbBanda14_InformacoesComplementares, "", "INFORMAÇÕES COMPLEMENTARES", 5, 2, 400, 11, 8, true);
  rlmDadosAdicionais = &Memo(*rlbBanda14_InformacoesComplementares, "rlmDadosAdicionais", 5, 14, 730, 11, 7.5);
  // Beside the caption: the memo above grows with its lines.
  rllMsgTeste = &Rotulo(*rlbBanda14_InformacoesComplementares, "rllMsgTeste", kMsgHomologacao, 335, 1, 400, 12, 9,
                        true);
  rllMsgTeste->Alignment = TRLAlignment::taRightJustify;
  rllMsgTeste->Font.Color = clRed;
  // Starts hidden; Banda14 hands it to AplicarMarca at print time.
  rllMsgTeste->Visible = false;

  // This band has no handler of its own. Banda14 passes its two labels to AplicarRodapeImpressao,
  // so that band's handler has to run before this one is painted.
  rlbBanda16_Sistema = &AddBand("rlbBanda16_Sistema", TRLBandType::btSummary, 16);
  rllDataHoraImpressao = &Rotulo(*rlbBanda16_Sistema, "rllDataHoraImpressao", "", 0, 2, 370, 11, 7);
  rllSistema = &Rotulo(*rlbBanda16_Sistema, "rllSistema", "", 370, 2, 370, 11, 7);
  rllSistema->Alignment = TRLAlignment::taRightJustify;

  rlbCanhoto = &AddBand("rlbCanhoto", TRLBandType::btSummary, 50);
  rlbCanhoto->BeforePrint = Handler(&TfrlXDANFSeRLPadraoNacional::BandaCanhoto);
  TRLBand& c = *rlbCanhoto;
  Moldura(c);
  Rotulo(c, "", "N. NFS-e / Chave NFS-e", 5, 3, 400, 9, 6, true);
  rllNumNFSe = &Rotulo(c, "rllNumNFSe", "", 5, 13, 80, 12, 8, true);
  rllNumChave = &Rotulo(c, "rllNumChave", "", 90, 13, 400, 12, 8);
  Rotulo(c, "", "DATA", 5, 28, 40, 9, 6, true);
  Rotulo(c, "", "_______ / _______ / __________", 5, 37, 150, 11, 7);
  // The signature line, 1 unit above its caption and with the same left edge and width.
  Linha(c, 300, 38, 400);
  Rotulo(c, "", "Identificação e Assinatura do Recebedor", 300, 39, 400, 9, 6).Alignment = TRLAlignment::taCenter;
}

// Chooses one of two layouts from the provider setting: the free-text description, or the column
// headings with the item rows. The row band sits inside the sub-detail, so it needs no switch of
// its own. The choice is kept in fDetalhar because Banda07 must size itself to match.
void TfrlXDANFSeRLPadraoNacional::RLNFSeBeforePrint(TRLReport&, bool&) {
  fDetalhar = ConfigProvedor().DetalharItens;
  AjustarTituloMargens();
  rlmDescServico->Visible = !fDetalhar;
  rlbBanda08_ItensDetalhado->Visible = fDetalhar;
  rlbBanda09_SubItens->Visible = fDetalhar;
}

void TfrlXDANFSeRLPadraoNacional::Banda01(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  // The image's own geometry is passed in, height before width and top before left; all four are
  // easy to swap unnoticed.
  CarregarLogo(*rliLogoNFSe, fpDANFSe->LogoNFSe, nullptr, rliLogoNFSe->Height, rliLogoNFSe->Width,
               rliLogoNFSe->Top, rliLogoNFSe->Left);
  // Only an explicit snNao marks the note as a test issue. Any other value hides the red notice
  // and prints as production in the box on the right.
  rlbHomologacao->Visible = n.Producao == TnfseSimNao::snNao;
  rlmPrefeitura->Lines = {"Município: " + n.infNFSe.xLocEmi + "/" + n.infNFSe.UFLocEmi,
                          "Ambiente Gerador: " + ambGerToDesc(n.infNFSe.ambGer),
                          std::string("Tipo Ambiente: ") + (n.Producao == TnfseSimNao::snNao ? "Homologação" : "Produção")};
}

void TfrlXDANFSeRLPadraoNacional::Banda02(TRLBand& Sender, bool&) {
  const TNFSe& n = *fpNFSe;
  Definir("rllChaveAcesso", n.CodigoVerificacao);
  Definir("rllNumNF0", n.Numero);
  // A date of zero means no competence was given and prints as blank. In these format strings mm
  // is the month and nn the minutes.
  Definir("rllCompetencia", n.Competencia > 0 ? FormatDateTime("dd/mm/yyyy", n.Competencia) : "");
  Definir("rllEmissaoNFSe", FormatDateTime("dd/mm/yyyy hh:nn:ss", n.DataEmissao));
  Definir("rllNumDPS", n.IdentificacaoRps.Numero);
  Definir("rllSerieDPS", n.IdentificacaoRps.Serie);
  Definir("rllEmissaoDPS", FormatDateTime("dd/mm/yyyy hh:nn:ss", n.DataEmissaoRps));
  // The last text is the fallback: any value other than provider or taker prints as intermediary.
  Definir("rllEmitente", n.tpEmit == TtpEmit::tePrestador  ? "Prestador do Serviço"
                         : n.tpEmit == TtpEmit::teTomador ? "Tomador do Serviço"
                                                          : "Intermediário do Serviço");
  Definir("rllSituacao", cStatToDesc(n.infNFSe.cStat));
  Definir("rllFinalidade", finNFSeToDesc(n.IBSCBS.finNFSe));
  // Adds the QR image only if the band does not have one yet, so running the handler again does
  // not stack copies. The test depends on CriarQRCode naming its image imgQRCode.
  if (Sender.FindControl("imgQRCode") == nullptr) CriarQRCode(Sender, 620, 3, 77, 77);
}

// Takes the issuer from the block returned in the issued note, infNFSe.emit. The municipality code
// is the exception and comes from Prestador.
void TfrlXDANFSeRLPadraoNacional::Banda03(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  const TDadosPessoa& e = n.infNFSe.emit;
  Definir("EmitNome", e.RazaoSocial);
  Definir("EmitEndereco", e.Endereco.Endereco + ", " + e.Endereco.Numero + ", " + e.Endereco.Bairro);
  Definir("EmitMunicipio", e.Endereco.xMunicipio + "/" + e.Endereco.UF);
  Definir("EmitFone", FormatarFone(e.Contato.Telefone));
  Definir("EmitEmail", e.Contato.Email);
  Definir("EmitIM", e.Identificacao.InscricaoMunicipal);
  Definir("EmitCNPJ", Documento(e.Identificacao.NIF, e.Identificacao.CNPJCPF));
  Definir("EmitIBGE", n.Prestador.Endereco.CodigoMunicipio + " / " + FormatarCEP(e.Endereco.CEP));
  // Indexed by the numeric value of OptanteSN, so the texts must follow the order of that enum,
  // starting at 0. A value added to the enum needs a text here, as there is no range check; the
  // regime texts below work the same way.
  const char* sn[] = {"Não Optante", "Optante - Microempreendedor Individual (MEI)", "Optante - MicroEmpresa EPP"};
  Definir("EmitSN", sn[static_cast<int>(n.OptanteSN)]);
  const char* regime[] = {"Federais e Municipal pelo SN", "Federais pelo SN", "Federais e Municipal fora SN"};
  Definir("EmitRegimeSN",
          n.OptanteSN == TOptanteSN::osnOptanteMEEPP ? regime[static_cast<int>(n.RegimeApuracaoSN)] : "-");
}

// Unlike the recipient and the intermediary, the taker has no notice strip: the band keeps its
// fixed height and all its fields, even when the name is empty.
void TfrlXDANFSeRLPadraoNacional::Banda04(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  fpDANFSe->CarregarDadosTomador(n);
  const TDadosTomador& t = n.Tomador;
  Definir("TomaNome", t.RazaoSocial);
  Definir("TomaEndereco", t.Endereco.Endereco + ", " + t.Endereco.Numero + ", " + t.Endereco.Bairro);
  Definir("TomaMunicipio", t.Endereco.xMunicipio + "/" + t.Endereco.UF);
  Definir("TomaFone", FormatarFone(t.Contato.Telefone));
  Definir("TomaEmail", t.Contato.Email);
  Definir("TomaIM", t.IdentificacaoTomador.InscricaoMunicipal);
  Definir("TomaCNPJ", Documento(t.IdentificacaoTomador.NIF, t.IdentificacaoTomador.CNPJCPF));
  Definir("TomaIBGE", t.Endereco.CodigoMunicipio + " / " + FormatarCEP(t.Endereco.CEP));
}

namespace {

// A party band in its not-identified strip, or in full: this layer paints
// every visible control, so the strip hides the rest instead of clipping it.
void MostrarParte(TRLBand& ABand, TRLLabel& ANaoIdentificado, bool AIdentificado) {
  // This loop also touches the notice and the frame, so both are set again afterwards. Running it
  // last would show the notice over the fields, or hide the frame of the strip.
  for (const auto& c : ABand.Controls()) c->Visible = AIdentificado;
  ANaoIdentificado.Visible = !AIdentificado;
  // Both callers lower the full height to 76 right after this call; the 20 for the strip stays as
  // it is.
  ABand.Height = AIdentificado ? 120 : 20;
  // The frame is found by the band's name followed by Moldura and stays visible in both states, so
  // the strip is also boxed.
  if (auto* moldura = ABand.FindControl(ABand.Name + "Moldura")) moldura->Visible = true;
}

}  // namespace

// The name alone decides whether a recipient counts as identified. Without it the band shrinks to
// the notice, even if other data such as a document or address is filled.
void TfrlXDANFSeRLPadraoNacional::Banda05(TRLBand& Sender, bool&) {
  const TDadosdaPessoa& d = fpNFSe->IBSCBS.dest;
  // The labels keep their text between prints, so they are emptied before the early return below
  // can skip filling them.
  for (const char* campo : {"Nome", "CNPJ", "IM", "Endereco", "Municipio", "IBGE", "Fone", "Email"})
    Definir(std::string("Dest") + campo, "");
  MostrarParte(Sender, *rllDestinatarioNaoIdentificado, !d.RazaoSocial.empty());
  if (d.RazaoSocial.empty()) return;
  Sender.Height = 76;
  Definir("DestNome", d.RazaoSocial);
  Definir("DestEndereco", d.Endereco.Logradouro + ", " + d.Endereco.Numero + ", " + d.Endereco.Bairro);
  Definir("DestCNPJ", Documento(d.NIF, d.CNPJCPF));
  Definir("DestIM", d.InscricaoMunicipal);
  Definir("DestEmail", d.Email);
  Definir("DestMunicipio", std::to_string(d.Endereco.endNac.CodigoMunicipio) + "/" + d.Endereco.endNac.UF);
  Definir("DestFone", FormatarFone(d.Telefone));
  // The municipality code is a number in this structure and needs converting, while the other
  // parties hold it as text. A code that was never set therefore prints as 0.
  Definir("DestIBGE", std::to_string(d.Endereco.endNac.CodigoMunicipio) + " / " + FormatarCEP(d.Endereco.endNac.CEP));
}

// Follows the same steps as Banda05: clear, choose strip or full band by the name, then set the
// height and fill.
void TfrlXDANFSeRLPadraoNacional::Banda06(TRLBand& Sender, bool&) {
  const TDadosIntermediario& i = fpNFSe->Intermediario;
  for (const char* campo : {"Nome", "CNPJ", "IM", "Endereco", "Municipio", "IBGE", "Fone", "Email"})
    Definir(std::string("Inter") + campo, "");
  MostrarParte(Sender, *rllIntermediarioNaoIdentificado, !i.RazaoSocial.empty());
  if (i.RazaoSocial.empty()) return;
  Sender.Height = 76;
  Definir("InterNome", i.RazaoSocial);
  Definir("InterEndereco", i.Endereco.Endereco + ", " + i.Endereco.Numero + ", " + i.Endereco.Bairro);
  Definir("InterCNPJ", Documento(i.IdentificacaoIntermediario.NIF, i.IdentificacaoIntermediario.CNPJCPF));
  Definir("InterIM", i.IdentificacaoIntermediario.InscricaoMunicipal);
  Definir("InterEmail", i.Contato.Email);
  Definir("InterMunicipio", i.Endereco.xMunicipio + "/" + i.Endereco.UF);
  Definir("InterFone", FormatarFone(i.Contato.Telefone));
  Definir("InterIBGE", i.Endereco.CodigoMunicipio + " / " + FormatarCEP(i.Endereco.CEP));
}

void TfrlXDANFSeRLPadraoNacional::Banda07(TRLBand& Sender, bool&) {
  const TNFSe& n = *fpNFSe;
  const TDadosServico& s = n.Servico;
  // The municipal description of the tax code takes precedence; the national one is used only when
  // the municipal one is empty.
  rlmCodTribNac->SetText(s.ItemListaServico + " - " +
                         (!n.infNFSe.xTribMun.empty() ? n.infNFSe.xTribMun : n.infNFSe.xTribNac));
  Definir("rllCodNBS", s.CodigoNBS);
  Definir("rllLocalPrestacao", s.MunicipioPrestacaoServico + " / " + CodigoPaisToISOAlfa2(s.CodigoPais));
  rlmDescServico->SetText(s.Discriminacao);
  // With the item table in use the description memo is hidden but still holds its text. Fixing the
  // height and turning AutoExpand off keeps that unseen text from stretching the band.
  if (fDetalhar) {
    Sender.Height = 76;
    Sender.AutoExpand = false;
  }
}

// Relies on fItem being a valid index into ItemServico, set by the row loop before this runs. The
// figures use FormatoB directly, so a zero prints as a number here and not as the dash that
// Dinheiro gives.
void TfrlXDANFSeRLPadraoNacional::Banda08Item(TRLBand&, bool&) {
  const TItemServicoCollectionItem& i = *fpNFSe->Servico.ItemServico[fItem];
  rlmServicoDescricao->SetText(i.Descricao);
  txtServicoUnitario->Caption = FormatoB(i.ValorUnitario);
  txtServicoQtde->Caption = FormatoB(i.Quantidade);
  txtServicoTotal->Caption = FormatoB(i.ValorTotal);
  txtBaseCalculo->Caption = FormatoB(i.BaseCalculo);
  txtISS->Caption = FormatoB(i.ValorISS);
}

void TfrlXDANFSeRLPadraoNacional::Banda10(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  const TValores& v = n.Servico.Valores;
  const TtribMun& m = v.tribMun;
  // Both text tables in this method are indexed by enum value, without a range check: four entries
  // here and seven for the immunity type. Their order must stay that of the enums.
  const char* trib[] = {"Operação Tributável", "Imunidade", "Exportação", "Não Incidência"};
  Definir("TribISSQN", trib[static_cast<int>(m.tribISSQN)]);
  const char* imun[] = {"-", "Imunidade", "Patrimonio", "Templos", "Patrimonio Partidos", "Livros", "Fonogramas"};
  Definir("TpImunidade", imun[static_cast<int>(m.tpImunidade)]);
  Definir("BCISSQN", Dinheiro(n.infNFSe.valores.BaseCalculo));
  Definir("DescIncond10", Dinheiro(v.DescontoIncondicionado));
  Definir("AliqAplicada", Taxa(n.infNFSe.valores.Aliquota));
  Definir("Suspensao", m.tpSusp == TtpSusp::tsDecisaoJudicial ? "Decisão Judicial"
                       : m.tpSusp == TtpSusp::tsProcessoAdm   ? "Processo Administrativo"
                                                              : "Não");
  Definir("ProcSuspensao", OuTraco(m.nProcesso));
  std::string incidencia = n.infNFSe.xLocIncid;
  if (m.cPaisResult > 0) incidencia += " / " + CodigoPaisToISOAlfa2(m.cPaisResult);
  // An empty place of incidence prints as none, even when a result country was given; the country
  // is only ever an addition to the place.
  Definir("MunIncidencia", n.infNFSe.xLocIncid.empty() ? "Nenhum" : incidencia);
  // The sum of the deduction documents has priority over the single total. Documents of 100 and 50
  // print as 150 even if ValorDeducoes holds 200; the total is used only when the documents add up
  // to zero or there are none.
  double deducoes = 0;
  for (int k = 0; k < v.DocDeducao.Count(); ++k) deducoes += v.DocDeducao[k]->vDeducaoReducao;
  Definir("TotalDeducoes", Dinheiro(deducoes != 0 ? deducoes : v.ValorDeducoes));
  Definir("RetencaoISSQN", m.tpRetISSQN == TtpRetISSQN::trRetidoPeloTomador         ? "Retido Pelo Tomador"
                           : m.tpRetISSQN == TtpRetISSQN::trRetidoPeloIntermediario ? "Retido Pelo Intermediário"
                                                                                     : "Não Retido");
  using R = TnfseRegimeEspecialTributacao;
  // Stands for every regime that the switch does not name.
  std::string regime = "Nenhum";
  switch (n.RegimeEspecialTributacao) {
    case R::retMicroempresaMunicipal: regime = "Microempresa Municipal"; break;
    case R::retEstimativa: regime = "Estimativa"; break;
    case R::retSociedadeProfissionais: regime = "Sociedade Profissionais"; break;
    case R::retCooperativa: regime = "Cooperativa"; break;
    case R::retOutros: regime = "Outros"; break;
    case R::retISSQNAutonomos: regime = "Autonomos"; break;
    case R::retNotarioRegistrador: regime = "Notario Registrador"; break;
    default: break;
  }
  Definir("RegimeEspecial", regime);
  Definir("BeneficioMunicipal", OuTraco(m.nBM));
  Definir("CalculoBM", Dinheiro(n.infNFSe.valores.vCalcBM));
  Definir("ISSQNApurado", Dinheiro(n.infNFSe.valores.ValorIss));
}

// Reads the federal amounts declared with the service values. Amounts of zero print as a dash, so
// the band keeps all its cells whatever was declared.
void TfrlXDANFSeRLPadraoNacional::Banda11(TRLBand&, bool&) {
  const TtribFed& f = fpNFSe->Servico.Valores.tribFed;
  Definir("IRRF", Dinheiro(f.vRetIRRF));
  Definir("PIS", Dinheiro(f.vPis));
  Definir("CP", Dinheiro(f.vRetCP));
  Definir("COFINS", Dinheiro(f.vCofins));
  Definir("CSLL", Dinheiro(f.vRetCSLL));
  Definir("DescRetPisCofins", tpRetPisCofinsToDesc(f.tpRetPisCofins));
}

void TfrlXDANFSeRLPadraoNacional::Banda12(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  // Two sources are mixed here, and their names differ only in case: N is the IBS/CBS block of the
  // issued note, with bases, rates and totals, while n.IBSCBS holds the declared data, such as the
  // CST and the operation indicator.
  const TIBSCBSNfse& N = n.infNFSe.IBSCBS;
  const TgIBSCBS& g = n.IBSCBS.valores.trib.gIBSCBS;
  Definir("CSTcClassTrib", g.CST != TCSTIBSCBS::cstNenhum
                               ? VozuDFeConversao::CSTIBSCBSToStr(g.CST) + " / " + g.cClassTrib
                               : "-");
  Definir("IndOp", !n.IBSCBS.cIndOp.empty() ? n.IBSCBS.cIndOp + " / " + std::to_string(N.cLocalidadeIncid) + " / " +
                                                  N.xLocalidadeIncid + "/" + N.UFLocalidadeIncid
                                            : "-");
  const TtribFed& f = n.Servico.Valores.tribFed;
  // This total is worked out here and not read from a field. For example, a discount of 10, no
  // reimbursements, ISS of 5, PIS of 1 and COFINS of 4 print as 20.
  Definir("ExclusoesBC", Dinheiro(n.Servico.Valores.DescontoIncondicionado + N.valores.vCalcReeRepRes +
                                  n.infNFSe.valores.ValorIss + f.vPis + f.vCofins));
  Definir("BCAposExclusoes", Dinheiro(N.valores.vBC));
  const TvaloresIBSCBS& a = N.valores;
  // The sum only tests whether any of the three reductions is present. If one is, all three print
  // in the order state, municipality, CBS, zeros included, so that each keeps its position. The
  // IBS rates below follow the same rule with two values.
  Definir("RedAliq", a.uf.pRedAliqUF + a.mun.pRedAliqMun + a.fed.pRedAliqCBS > 0
                         ? FormatoB(a.uf.pRedAliqUF) + "% " + FormatoB(a.mun.pRedAliqMun) + "% " +
                               FormatoB(a.fed.pRedAliqCBS) + "%"
                         : "-");
  Definir("AliqIBS", a.uf.pIBSUF + a.mun.pIBSMun > 0 ? FormatoB(a.uf.pIBSUF) + "% " + FormatoB(a.mun.pIBSMun) + "%"
                                                     : "-");
  Definir("AliqEfetUF", Taxa(a.uf.pAliqEfetUF));
  Definir("AliqEfetMun", Taxa(a.mun.pAliqEfetMun));
  Definir("AliqCBS", Taxa(a.fed.pCBS));
  Definir("AliqEfetCBS", Taxa(a.fed.pAliqEfetCBS));
  Definir("vIBSTot", Dinheiro(N.totCIBS.gIBS.vIBSTot));
  Definir("vIBSUF", Dinheiro(N.totCIBS.gIBS.gIBSUFTot.vIBSUF));
  Definir("vIBSMun", Dinheiro(N.totCIBS.gIBS.gIBSMunTot.vIBSMun));
  Definir("vCBS", Dinheiro(N.totCIBS.gCBS.vCBS));
}

void TfrlXDANFSeRLPadraoNacional::Banda13(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  const TValores& v = n.Servico.Valores;
  const TtotCIBS& t = n.infNFSe.IBSCBS.totCIBS;
  Definir("ValorServico", Dinheiro(v.ValorServicos));
  Definir("DescIncond13", Dinheiro(v.DescontoIncondicionado));
  Definir("DescCond13", Dinheiro(v.DescontoCondicionado));
  Definir("TotalRetencoes", Dinheiro(n.infNFSe.valores.vTotalRet));
  Definir("ValorLiquido", Dinheiro(n.infNFSe.valores.ValorLiquidoNfse));
  // Adds the two taxes that Banda12 lists separately, from the same totals block.
  Definir("TotalIBSCBS", Dinheiro(t.gIBS.vIBSTot + t.gCBS.vCBS));
  Definir("LiquidoIBSCBS", "R$ " + FormatoB(v.ValorServicos + t.gIBS.vIBSTot + t.gCBS.vCBS));
}

// Collects the lines first and joins them at the end, so that empty sources leave no blank lines.
// It also completes the test notice and the footer labels, the latter belonging to the next band.
void TfrlXDANFSeRLPadraoNacional::Banda14(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  std::vector<std::string> linhas;
  if (!n.Servico.CodigoNBS.empty()) linhas.push_back("NBS: " + n.Servico.CodigoNBS);
  // The order is fixed: the text set on the print object, then the two texts of the note. Pointers
  // let the loop test and skip empty ones without copying them.
  for (const std::string* t : std::initializer_list<const std::string*>{&fpDANFSe->OutrasInformacaoesImp, &n.OutrasInformacoes, &n.InformacoesComplementares})
    if (!t->empty()) linhas.push_back(Marcado(*t));
  const TtotTrib& tt = n.Servico.Valores.totTrib;
  // The tax transparency line appears as soon as one of the six figures is positive, and it then
  // lists all three levels of government.
  if (tt.vTotTribFed > 0 || tt.vTotTribEst > 0 || tt.vTotTribMun > 0 || tt.pTotTribFed > 0 || tt.pTotTribEst > 0 ||
      tt.pTotTribMun > 0) {
    // Decides for each level separately: a positive amount wins, then a positive rate, and with
    // neither it shows zero reais. A federal amount of 13 with a rate of 5 prints the 13; a state
    // with no amount and a rate of 18 prints the percentage.
    const auto parte = [](double AValor, double ATaxa) {
      if (AValor > 0) return "R$ " + FormatoB(AValor);
      if (ATaxa > 0) return FormatoB(ATaxa) + " %";
      return "R$ " + FormatoB(0);
    };
    linhas.push_back("Totais Aproximados dos Tributos cfe. Lei n. 12.741/2012: Federais: " +
                     parte(tt.vTotTribFed, tt.pTotTribFed) + " Estaduais: " + parte(tt.vTotTribEst, tt.pTotTribEst) +
                     " Municipais: " + parte(tt.vTotTribMun, tt.pTotTribMun));
  }
  std::string texto;
  // The break goes in front of every line but the first, so the text does not end in an empty line
  // that would make the memo taller.
  for (const std::string& l : linhas) texto += (texto.empty() ? "" : "\r\n") + l;
  rlmDadosAdicionais->SetText(texto);
  AplicarMarca(*rllMsgTeste);
  AplicarRodapeImpressao(*rllDataHoraImpressao, *rllSistema);
}

// Repeats the number and access key of Banda02 on the stub. These labels are not in fValores, so
// they are written through their member pointers.
void TfrlXDANFSeRLPadraoNacional::BandaCanhoto(TRLBand&, bool&) {
  rllNumNFSe->Caption = fpNFSe->Numero;
  rllNumChave->Caption = fpNFSe->CodigoVerificacao;
}

}  // namespace vero::documents::nfse::danfse
