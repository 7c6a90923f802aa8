/*
 * Checks the eSocial converters: service layouts, schema names, layout versions, event types, the
 * event matrix, and the recognisers that find an event type in INI or XML text. Expected values
 * sit in tables that are walked through the converters in both directions where a reverse one
 * exists. Two styles of reader appear: those with an ok flag return a fallback value on unknown
 * text, while the version readers raise EVozuException. The table of event types serves both the
 * code test and the matrix test, so its row order and its codes must agree with the enum and with
 * MatrixEventoInfo. The recogniser tests come last because their results rest on the matrix rows
 * and version ranges checked before them.
 */
#include "documents/core/vkesConversaoeSocial.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/base/VozuException.h"

namespace vero::documents::vkesConversaoeSocial {
namespace {

using SC = TeSocialSchema;
using TE = TTipoEvento;
using VE = TVersaoeSocial;
using LO = TLayOuteSocial;

// Listed from oldest to newest, the three 02 layouts before the four S01 ones. A version added to
// the enum has to be added here by hand to be covered by the loop over versions.
constexpr VE kVersoes[] = {VE::ve02_04_01,  VE::ve02_04_02,  VE::ve02_05_00, VE::veS01_00_00,
                           VE::veS01_01_00, VE::veS01_02_00, VE::veS01_03_00};

// Runs the call and requires an EVozuException whose whole message matches. An exception of
// another type is not caught here; it leaves the helper and GoogleTest reports it as a failure of
// the running test.
void EsperaErro(const std::function<void()>& chamada, const std::string& mensagem) {
  try {
    chamada();
    // Reached only when the call returned normally. ADD_FAILURE records the failure and goes on,
    // so a loop calling this helper still tries its remaining texts.
    ADD_FAILURE() << "no exception, expected: " << mensagem;
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), mensagem);
  }
}

// ---- layouts and schemas ----

TEST(eSocialLayouts, ServiceNamesBothWaysAndSchemas) {
  struct Caso {
    LO layout;
    const char* servico;
    SC schema;
  } casos[] = {
      {LO::LayEnvioLoteEventos, "EnviarLoteEventos", SC::schEnvioLoteEventos},
      {LO::LayConsultaLoteEventos, "ConsultarLoteEventos", SC::schConsultaLoteEventos},
      {LO::LayConsultaIdentEventos, "ConsultarIdentificadoresEventos", SC::schConsultaIdentEventos},
      {LO::LayDownloadEventos, "DownloadEventos", SC::schDownloadEventos},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(LayOuteSocialToServico(c.layout), c.servico);
    // Starting from false means the EXPECT_TRUE below can pass only if the reader itself set the
    // flag.
    bool ok = false;
    EXPECT_EQ(ServicoToLayOuteSocial(ok, c.servico), c.layout);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LayOuteSocialToSchema(c.layout), c.schema);
  }
  bool ok = false;
  EXPECT_EQ(ServicoToLayOuteSocial(ok, "downloadeventos"), LO::LayDownloadEventos);  // case ignored
  EXPECT_TRUE(ok);
  // The trailing blank is not trimmed, so the text is unknown: the result falls back to
  // LayEnvioLoteEventos, a valid layout, and only the flag tells this from a real match. The flag
  // is still true from the read above, so the next check proves that it was cleared.
  EXPECT_EQ(ServicoToLayOuteSocial(ok, "DownloadEventos "), LO::LayEnvioLoteEventos);
  EXPECT_FALSE(ok);
  // A value that is none of the four layouts yields schErro instead of raising, so a caller has to
  // test for schErro itself.
  EXPECT_EQ(LayOuteSocialToSchema(static_cast<LO>(4)), SC::schErro);
  // How the component names the schema of a service, and of an unknown one.
  EXPECT_EQ(SchemaeSocialToStr(LayOuteSocialToSchema(ServicoToLayOuteSocial(ok, "ConsultarLoteEventos"))),
            "ConsultaLoteEventos");
}

TEST(eSocialSchemas, EveryNameWithoutItsPrefixCaseKept) {
  // Position i holds the name of the schema with ordinal i, so the order is that of the enum and
  // not alphabetical. Only the sch prefix is dropped and the letter case stays: schEvtToxic gives
  // "EvtToxic" while schevtCAT gives "evtCAT".
  const char* nomes[] = {
      "Erro", "ConsultaLoteEventos", "EnvioLoteEventos", "evtAdesao", "evtAdmissao", "evtAdmPrelim",
      "evtAfastTemp", "evtAltCadastral", "evtAltContratual", "evtAqProd", "evtAvPrevio", "evtBasesTrab",
      "evtCdBenefIn", "evtCadInicial", "evtCAT", "evtBenPrRP", "evtComProd", "evtContratAvNP",
      "evtContrSindPatr", "evtConvInterm", "evtCS", "evtDeslig", "evtExclusao", "evtExpRisco", "evtFechaEvPer",
      "evtInfoComplPer", "evtInfoEmpregador", "evtInsApo", "evtIrrf", "evtIrrfBenef", "evtMonit", "evtPgtos",
      "evtReabreEvper", "evtReintegr", "evtRemun", "evtRmnRPPS", "evtTabAmbiente", "evtTabCargo",
      "evtTabCarreira", "evtTabEstab", "evtTabFuncao", "evtTabHorTur", "evtTabLotacao", "evtTabOperPort",
      "evtTabProcesso", "evtTabRubrica", "evtTotConting", "evtTSVAltContr", "evtTSVInicio", "evtTSVTermino",
      "RetornoEnvioLoteEventos", "RetornoEvento", "RetornoProcessamentoLote", "ConsultaIdentEventos",
      "DownloadEventos", "EvtToxic", "EvtTreiCap", "evtCdBenefAlt", "evtCdBenIn", "evtCessao", "evtCdBenAlt",
      "evtReativBen", "evtCdBenTerm", "NaoIdentificado", "evtProcTrab", "evtContProc", "EvtConsolidContProc",
      "evtInfoIR", "evtExcProcTrab", "evtCdBenPrRP"};
  // Together these two asserts tie the table to the enum at compile time: 70 names, and the last
  // listed schema at ordinal 69, so the casts in the loop cover 0 to 69. Inserting an enumerator
  // before the last one breaks the build until its name is added at the same position.
  static_assert(std::size(nomes) == 70);
  static_assert(Ordinal(SC::schevtCdBenPrRP) == 69);
  for (std::size_t i = 0; i < std::size(nomes); ++i)
    EXPECT_EQ(SchemaeSocialToStr(static_cast<SC>(i)), nomes[i]) << i;
}

// ---- versions ----

TEST(eSocialVersoes, ThreeFormsOfEveryVersion) {
  struct Caso {
    // One version in its forms: texto is the bare form, str the prefixed one, and numero the value
    // for comparisons. The S versions take a "v_S_" prefix in str, whereas the older ones just
    // take "v".
    VE versao;
    const char* texto;
    const char* str;
    // For the 02 layouts the second and third groups become decimals, so 02_04_01 is 2.0401. The S
    // layouts start from 10 and add a tenth per step of the middle group, so S01_02_00 is 10.2.
    // Numeric order therefore follows version order across both families.
    double numero;
  } casos[] = {
      {VE::ve02_04_01, "02_04_01", "v02_04_01", 2.0401},    {VE::ve02_04_02, "02_04_02", "v02_04_02", 2.0402},
      {VE::ve02_05_00, "02_05_00", "v02_05_00", 2.05},      {VE::veS01_00_00, "S01_00_00", "v_S_01_00_00", 10.0},
      {VE::veS01_01_00, "S01_01_00", "v_S_01_01_00", 10.1}, {VE::veS01_02_00, "S01_02_00", "v_S_01_02_00", 10.2},
      {VE::veS01_03_00, "S01_03_00", "v_S_01_03_00", 10.3},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(VersaoeSocialToTexto(c.versao), c.texto);
    EXPECT_EQ(TextoToVersaoeSocial(c.texto), c.versao);
    EXPECT_EQ(VersaoeSocialToStr(c.versao), c.str);
    EXPECT_EQ(StrToVersaoeSocial(c.str), c.versao);
    // Values such as 10.1 have no exact binary form, so the comparison allows the few units in the
    // last place that EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(VersaoeSocialToDbl(c.versao), c.numero);
  }
}

// These readers have no flag, so wrong text can only surface as an exception. The refused text is
// repeated in the message exactly as given; the "%s" case shows that it is not taken as a format,
// and the empty text leaves the message ending after the colon and blank.
TEST(eSocialVersoes, ReadingIsExactAndRaises) {
  // Lower-case letter, blanks, the other form, nothing.
  for (const char* texto : {"s01_00_00", " S01_00_00", "S01_00_00 ", "v_S_01_00_00", "", "%s"})
    EsperaErro([&] { TextoToVersaoeSocial(texto); },
               std::string("Valor string inválido para TVersaoeSocial: ") + texto);
  // The prefixed form is just as strict: a capital V, a lower-case s, the bare form and a trailing
  // blank are all refused. "S01_00_00" is valid for TextoToVersaoeSocial, so the two readers
  // cannot be swapped.
  for (const char* texto : {"V02_04_01", "v_s_01_00_00", "S01_00_00", "v02_04_01 "})
    EsperaErro([&] { StrToVersaoeSocial(texto); }, std::string("Valor string inválido para TVersaoeSocial: ") + texto);
}

// ---- event types ----

struct TLinhaTipo {
  // Must equal the row's position in kTipos; the loop over the table compares its ordinal with the
  // index.
  TE tipo;
  const char* codigo;
  // Holds schErro where the type resolves to no schema, as with S-2100 or the service types.
  SC schema;  // for the S-1.0 layouts
};
// Rows follow the declaration order of the enum, which is not the order of the codes: S-2231 comes
// after S-4999, and S-2221 after S-5013. A new type goes in at its own ordinal, since sorting the
// rows by code would break the index check. The matrix test walks the same table to find out which
// types have a row.
constexpr TLinhaTipo kTipos[] = {
    {TE::teS1000, "S-1000", SC::schevtInfoEmpregador},
    {TE::teS1005, "S-1005", SC::schevtTabEstab},
    {TE::teS1010, "S-1010", SC::schevtTabRubrica},
    {TE::teS1020, "S-1020", SC::schevtTabLotacao},
    {TE::teS1030, "S-1030", SC::schevtTabCargo},
    {TE::teS1035, "S-1035", SC::schevtTabCarreira},
    {TE::teS1040, "S-1040", SC::schevtTabFuncao},
    {TE::teS1050, "S-1050", SC::schevtTabHorTur},
    {TE::teS1060, "S-1060", SC::schevtTabAmbiente},
    {TE::teS1070, "S-1070", SC::schevtTabProcesso},
    {TE::teS1080, "S-1080", SC::schevtTabOperPort},
    {TE::teS2100, "S-2100", SC::schErro},
    {TE::teS1200, "S-1200", SC::schevtRemun},
    {TE::teS1202, "S-1202", SC::schevtRmnRPPS},
    {TE::teS1207, "S-1207", SC::schevtBenPrRP},
    {TE::teS1210, "S-1210", SC::schevtPgtos},
    {TE::teS1220, "S-1220", SC::schevtInfoIR},
    {TE::teS1250, "S-1250", SC::schevtAqProd},
    {TE::teS1260, "S-1260", SC::schevtComProd},
    {TE::teS1270, "S-1270", SC::schevtContratAvNP},
    {TE::teS1280, "S-1280", SC::schevtInfoComplPer},
    {TE::teS1295, "S-1295", SC::schevtTotConting},
    {TE::teS1298, "S-1298", SC::schevtReabreEvper},
    {TE::teS1299, "S-1299", SC::schevtFechaEvPer},
    {TE::teS1300, "S-1300", SC::schevtContrSindPatr},
    {TE::teS2190, "S-2190", SC::schevtAdmPrelim},
    {TE::teS2200, "S-2200", SC::schevtAdmissao},
    {TE::teS2205, "S-2205", SC::schevtAltCadastral},
    {TE::teS2206, "S-2206", SC::schevtAltContratual},
    {TE::teS2210, "S-2210", SC::schevtCAT},
    {TE::teS2220, "S-2220", SC::schevtMonit},
    {TE::teS2230, "S-2230", SC::schevtAfastTemp},
    {TE::teS2240, "S-2240", SC::schevtExpRisco},
    {TE::teS2245, "S-2245", SC::schEvtTreiCap},
    {TE::teS2250, "S-2250", SC::schevtAvPrevio},
    {TE::teS2260, "S-2260", SC::schevtConvInterm},
    {TE::teS2298, "S-2298", SC::schevtReintegr},
    {TE::teS2299, "S-2299", SC::schevtDeslig},
    {TE::teS2300, "S-2300", SC::schevtTSVInicio},
    {TE::teS2305, "S-2305", SC::schErro},
    {TE::teS2306, "S-2306", SC::schevtTSVAltContr},
    {TE::teS2399, "S-2399", SC::schevtTSVTermino},
    {TE::teS2400, "S-2400", SC::schevtCdBenefIn},
    {TE::teS3000, "S-3000", SC::schevtExclusao},
    {TE::teS4000, "S-4000", SC::schErro},
    {TE::teS4999, "S-4999", SC::schErro},
    {TE::teS2231, "S-2231", SC::schevtCessao},
    {TE::teS5002, "S-5002", SC::schErro},
    {TE::teS5003, "S-5003", SC::schErro},
    {TE::teS5011, "S-5011", SC::schErro},
    {TE::teS5012, "S-5012", SC::schErro},
    {TE::teS5013, "S-5013", SC::schErro},
    {TE::teS2221, "S-2221", SC::schEvtToxic},
    {TE::teS2405, "S-2405", SC::schevtCdBenefAlt},
    {TE::teS2410, "S-2410", SC::schevtCdBenIn},
    {TE::teS5001, "S-5001", SC::schErro},
    {TE::teS2416, "S-2416", SC::schevtCdBenAlt},
    {TE::teS2418, "S-2418", SC::schevtReativBen},
    {TE::teS2420, "S-2420", SC::schevtCdBenTerm},
    {TE::teS2500, "S-2500", SC::schevtProcTrab},
    {TE::teS2501, "S-2501", SC::schevtContProc},
    {TE::teS2555, "S-2555", SC::schEvtConsolidContProc},
    {TE::teS3500, "S-3500", SC::schevtExcProcTrab},
    {TE::teS5501, "S-5501", SC::schErro},
    {TE::teS5503, "S-5503", SC::schErro},
    {TE::teS8299, "S-8299", SC::schErro},
    {TE::teConsultaIdentEventos, "S-CONSULTAIDENTEVENTOS", SC::schErro},
    {TE::teConsultaLoteEventos, "S-CONSULTALOTEEVENTOS", SC::schErro},
    {TE::teDownloadEventos, "S-DOWNLOADEVENTOS", SC::schErro},
    {TE::teEnvioLoteEventos, "S-ENVIOLOTEEVENTOS", SC::schErro},
    {TE::teErro, "S-ERRO", SC::schErro},
    {TE::teRetornoEnvioLoteEventos, "S-RETORNOENVIOLOTEEVENTOS", SC::schErro},
    {TE::teRetornoEvento, "S-RETORNOEVENTO", SC::schErro},
    {TE::teRetornoProcessamentoLote, "S-RETORNOPROCESSAMENTOLOTE", SC::schErro},
    {TE::teInsApo, "S-EVTINSAPO", SC::schErro},
    {TE::teAdesao, "S-EVTADESAO", SC::schErro},
    {TE::teCadInicial, "S-EVTCADINICIAL", SC::schErro},
    {TE::teASO, "S-EVTASO", SC::schErro},
    {TE::teNaoIdentificado, "", SC::schErro},
};

TEST(eSocialTiposEvento, EveryCodeBothWaysAndItsSchema) {
  // With 79 rows and the index check in the loop, ordinals 0 to 78 are covered without a gap or a
  // repeat.
  static_assert(std::size(kTipos) == 79);
  for (std::size_t i = 0; i < std::size(kTipos); ++i) {
    const auto& t = kTipos[i];
    EXPECT_EQ(static_cast<std::size_t>(Ordinal(t.tipo)), i);  // the ordinals the models store
    EXPECT_EQ(TipoEventoESocialToStr(t.tipo), t.codigo);
    bool ok = false;
    EXPECT_EQ(StrToTipoEventoESocial(ok, t.codigo), t.tipo) << t.codigo;
    EXPECT_TRUE(ok);
    // The version is fixed at S01_03_00 because the schema of S-1207 depends on it; the table
    // holds the S-layout answer, schevtBenPrRP.
    EXPECT_EQ(TipoEventoToSchemaeSocial(t.tipo, VE::veS01_03_00), t.schema) << t.codigo;
  }
}

TEST(eSocialTiposEvento, ReadingEdges) {
  // Unknown text returns teS1000, which is also a valid type, so the flag is the only sign of
  // failure. Empty text, by contrast, is a successful read, because the code of teNaoIdentificado
  // is itself empty. Case is ignored, but blanks and a missing hyphen are not forgiven.
  struct Caso {
    const char* texto;
    bool ok;
    TE tipo;
  } casos[] = {
      {"S-2231", true, TE::teS2231},  // declared after S-4999
      {"s-retornoevento", true, TE::teRetornoEvento},
      {"", true, TE::teNaoIdentificado},
      {"S-9999", false, TE::teS1000},
      {" S-1000", false, TE::teS1000},
      {"S1000", false, TE::teS1000},
  };
  for (const auto& c : casos) {
    // The flag starts at the opposite of what is expected, so a reader that left it untouched
    // would fail in both kinds of case. For "S-9999" it starts true and must come back false.
    bool ok = !c.ok;
    EXPECT_EQ(StrToTipoEventoESocial(ok, c.texto), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  EXPECT_EQ(Ordinal(TE::teS2231), 46);
}

TEST(eSocialTiposEvento, SchemaOfS1207DependsOnTheVersion) {
  for (VE v : kVersoes) {
    // The switch falls between 02_05_00 and S01_00_00 and is decided by ordinal, so it relies on
    // the enum declaring the versions from oldest to newest.
    const SC esperado = Ordinal(v) >= Ordinal(VE::veS01_00_00) ? SC::schevtBenPrRP : SC::schevtCdBenPrRP;
    EXPECT_EQ(TipoEventoToSchemaeSocial(TE::teS1207, v), esperado) << VersaoeSocialToTexto(v);
    // No other type changes with the version.
    EXPECT_EQ(TipoEventoToSchemaeSocial(TE::teS1200, v), SC::schevtRemun);
  }
  // Repeats the two versions on either side of the switch with literal answers, so that they do
  // not depend on the ordinal comparison used to compute the expected value above.
  EXPECT_EQ(TipoEventoToSchemaeSocial(TE::teS1207, VE::ve02_05_00), SC::schevtCdBenPrRP);
  EXPECT_EQ(TipoEventoToSchemaeSocial(TE::teS1207, VE::veS01_00_00), SC::schevtBenPrRP);
}

// ---- the matrix ----

TEST(eSocialMatrix, RowsAgreeWithTheEventCodes) {
  // An ASSERT, because the checks further down index fixed rows and must not run on a shorter
  // matrix. The count fits the lists used here: 79 types less the 16 without a row leaves 63.
  ASSERT_EQ(MatrixEventoInfo.size(), 63u);
  // Gathers the types that have a row; it serves both to detect repeats and, after the loop, to
  // compare with the types expected to have none.
  std::set<TE> comLinha;
  for (std::size_t i = 0; i < MatrixEventoInfo.size(); ++i) {
    const auto& l = MatrixEventoInfo[i];
    // Failures print i + 1, the row number counted from one, which is also how the range 45 to 51
    // below is expressed.
    EXPECT_EQ(TipoEventoESocialToStr(l.TipoEvento), l.Codigo) << i + 1;
    EXPECT_TRUE(l.Extra.empty()) << i + 1;
    EXPECT_LE(Ordinal(l.VersaoInicial), Ordinal(l.VersaoFinal)) << i + 1;
    // With this check and the next, a row's range starts at S01_00_00 or later and ends at
    // S01_03_00. It follows that no row covers an 02 layout, which the later lookups with those
    // versions depend on.
    EXPECT_EQ(l.VersaoFinal, VE::veS01_03_00) << i + 1;
    EXPECT_GE(Ordinal(l.VersaoInicial), Ordinal(VE::veS01_00_00)) << i + 1;
    // NomeEvento2 differs only in the rows of S-4000 to S-5013.
    const bool outroNome = i + 1 >= 45 && i + 1 <= 51;
    // Compares two conditions, so it fails both when a name differs outside rows 45 to 51 and when
    // the names agree inside them.
    EXPECT_EQ(l.NomeEvento2 == l.NomeEvento, !outroNome) << i + 1;
    if (outroNome) {
      EXPECT_EQ(l.NomeEvento2, l.Codigo) << i + 1;
    }
    // insert().second is false when the type is already in the set. With one row per type, a
    // lookup by type has a single candidate.
    EXPECT_TRUE(comLinha.insert(l.TipoEvento).second) << "two rows of one type: row " << i + 1;
  }
  // From here on positions are pinned as well as contents, so moving a row within the matrix fails
  // these checks even if its data is unchanged.
  EXPECT_EQ(MatrixEventoInfo[12].Observacao, "Até a v2.5 a tag era evtCdBenPrRP");
  // The rows that begin later than S01_00_00 are placed first: row 0 at S01_03_00, row 1 at
  // S01_02_00 and rows 2 to 4 at S01_01_00. This order shows in lookups by Extra, where the first
  // row in range wins.
  EXPECT_EQ(MatrixEventoInfo[0].VersaoInicial, VE::veS01_03_00);
  EXPECT_EQ(MatrixEventoInfo[1].VersaoInicial, VE::veS01_02_00);
  for (std::size_t i : {2u, 3u, 4u}) EXPECT_EQ(MatrixEventoInfo[i].VersaoInicial, VE::veS01_01_00);

  // The types without a row, and nothing else, have no element name.
  const std::set<TE> semLinha = {TE::teS1030, TE::teS1035, TE::teS1040, TE::teS1050, TE::teS1060, TE::teS1080,
                                 TE::teS1250, TE::teS1295, TE::teS1300, TE::teS2245, TE::teS2250, TE::teS2260,
                                 TE::teS5012, TE::teS5501, TE::teS5503, TE::teNaoIdentificado};
  for (const auto& t : kTipos) {
    // Both sides are conditions, so a type fails if it has a row and is also listed as lacking
    // one, or if it is in neither group.
    EXPECT_EQ(comLinha.count(t.tipo) == 0, semLinha.count(t.tipo) == 1) << t.codigo;
    // Asked at S01_03_00, the version that ends every row's range, so an empty name here means
    // that the type has no row and not that the version is out of range.
    EXPECT_EQ(TipoEventoToStrEvento(t.tipo, VE::veS01_03_00).empty(), semLinha.count(t.tipo) == 1) << t.codigo;
  }
}

TEST(eSocialMatrix, ElementNameWithinTheVersion) {
  // The first six cases test the start of a range from both sides: S-2555 has no name at S01_02_00
  // and gets one at S01_03_00. The name comes from NomeEvento, hence "NI" for S-4000, whose second
  // name is its code. It is not derived from the schema name either: S-1298 is "evtReabreEvPer"
  // here but "evtReabreEvper" as a schema.
  struct Caso {
    TE tipo;
    VE versao;
    const char* nome;
  } casos[] = {
      {TE::teS2555, VE::veS01_02_00, ""},
      {TE::teS2555, VE::veS01_03_00, "evtConsolidContProc"},
      {TE::teS2221, VE::veS01_01_00, ""},
      {TE::teS2221, VE::veS01_02_00, "evtToxic"},
      {TE::teS2500, VE::veS01_00_00, ""},
      {TE::teS2500, VE::veS01_01_00, "evtProcTrab"},
      {TE::teRetornoProcessamentoLote, VE::ve02_05_00, ""},
      {TE::teRetornoProcessamentoLote, VE::veS01_00_00, "evtRetornoProcessamentoLote"},
      {TE::teS1207, VE::veS01_00_00, "evtBenPrRP"},
      {TE::teS1298, VE::veS01_00_00, "evtReabreEvPer"},
      {TE::teS4000, VE::veS01_00_00, "NI"},
      {TE::teS1220, VE::veS01_03_00, "S-1220"},
      {TE::teS8299, VE::veS01_03_00, "evtBaixa"},
      {TE::teS1000, VE::ve02_04_01, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TipoEventoToStrEvento(c.tipo, c.versao), c.nome)
        << TipoEventoESocialToStr(c.tipo) << " " << VersaoeSocialToTexto(c.versao);
}

// Describes the row returned when a lookup finds nothing: error type and schema, both versions at
// S01_00_00 and empty texts. The empty texts matter, because the matrix also has a real row for
// teErro.
void EsperaPadrao(const TRecMatrixEventoInfo& l) {
  EXPECT_EQ(l.TipoEvento, TE::teErro);
  EXPECT_EQ(l.Schema, SC::schErro);
  EXPECT_EQ(l.VersaoInicial, VE::veS01_00_00);
  EXPECT_EQ(l.VersaoFinal, VE::veS01_00_00);
  EXPECT_TRUE(l.Codigo.empty() && l.Extra.empty() && l.NomeEvento.empty() && l.NomeEvento2.empty() &&
              l.Observacao.empty());
}

TEST(eSocialMatrix, LookUpByEveryColumn) {
  using C = TColunaMatrixEvento;
  struct Caso {
    C coluna;
    // For the type and schema columns the key is the enumerator's identifier with its prefix, so
    // "schevtRemun" is found and "evtRemun" is not. Other columns are matched against the row's
    // text, where case counts: "S-2231" is found and "s-2231" is not.
    const char* chave;
    VE versao;
    TE tipo;  // teErro: the default row
  } casos[] = {
      {C::cmeTipoEvento, "teS1010", VE::veS01_02_00, TE::teS1010},
      {C::cmeTipoEvento, "TES1010", VE::veS01_02_00, TE::teErro},  // names compared exactly
      {C::cmeTipoEvento, "teS2555", VE::veS01_02_00, TE::teErro},  // row outside the version
      {C::cmeTipoEvento, "teS1030", VE::veS01_02_00, TE::teErro},  // type without a row
      {C::cmeTipoEvento, "teNada", VE::veS01_02_00, TE::teErro},
      {C::cmeCodigo, "S-2231", VE::veS01_00_00, TE::teS2231},
      {C::cmeCodigo, "s-2231", VE::veS01_00_00, TE::teErro},
      {C::cmeNomeEvento, "evtCessao", VE::veS01_03_00, TE::teS2231},
      {C::cmeNomeEvento, "NI", VE::veS01_03_00, TE::teS4000},  // first of two rows
      {C::cmeNomeEvento2, "S-4999", VE::veS01_03_00, TE::teS4999},
      {C::cmeNomeEvento2, "evtBasesTrab", VE::veS01_03_00, TE::teErro},
      {C::cmeSchema, "schNaoIdentificado", VE::veS01_00_00, TE::teS8299},
      {C::cmeSchema, "schevtRemun", VE::veS01_00_00, TE::teS1200},
      {C::cmeSchema, "schEvtToxic", VE::veS01_01_00, TE::teErro},
      {C::cmeSchema, "evtRemun", VE::veS01_00_00, TE::teErro},
      {C::cmeExtra, "", VE::veS01_00_00, TE::teS1000},  // every Extra is empty: first row in range
      {C::cmeExtra, "", VE::veS01_03_00, TE::teS2555},
      {C::cmeExtra, "", VE::ve02_05_00, TE::teErro},
  };
  for (const auto& c : casos) {
    const auto l = LocalizarMatrixEvento(c.coluna, c.chave, c.versao);
    EXPECT_EQ(l.TipoEvento, c.tipo) << c.chave;
    // Only a miss is expected to have the default contents; for a hit the type alone is compared.
    if (c.tipo == TE::teErro) EsperaPadrao(l);
  }
  const auto l = LocalizarMatrixEvento(C::cmeCodigo, "S-1207", VE::veS01_01_00);
  EXPECT_EQ(l.NomeEvento, "evtBenPrRP");
  EXPECT_EQ(l.Schema, SC::schevtBenPrRP);
  // The result carries the row's own range, not the version asked for: the lookup used S01_01_00
  // and the row starts at S01_00_00.
  EXPECT_EQ(l.VersaoInicial, VE::veS01_00_00);
  // The operational row of teErro is a row of its own, not the default.
  const auto erro = LocalizarMatrixEvento(C::cmeTipoEvento, "teErro", VE::veS01_00_00);
  // The type is teErro for this row and for the default one, so the name is what tells a hit from
  // a miss.
  EXPECT_EQ(erro.NomeEvento, "evtErro");
}

// ---- INI and XML recognisers ----

TEST(eSocialReconhecimento, IniSection) {
  struct Caso {
    // The name is what stands between the first "[" and the first "]", trimmed, and is then looked
    // up as an element name within the version. That is why "[S-1220]" works: its element name in
    // the matrix is its code.
    const char* texto;
    VE versao;
    // Tells whether a section name was read at all, not whether it is known. "[evtQualquer]" gives
    // true with teErro, while text without a usable section gives false with teNaoIdentificado, so
    // callers have to look at both results.
    bool ok;
    TE tipo;
  } casos[] = {
      {"[evtTabRubrica]\nModoLancamento=inclusao\n[ideEvento]\n", VE::veS01_02_00, true, TE::teS1010},
      {"[S-1220]\n", VE::veS01_02_00, true, TE::teS1220},
      {"[ evtRemun ]\n", VE::veS01_00_00, true, TE::teS1200},  // the name is trimmed
      {"[evtToxic]", VE::veS01_01_00, true, TE::teErro},      // no row within the version
      {"[evtTabRubrica]", VE::ve02_05_00, true, TE::teErro},
      {"[evtQualquer]", VE::veS01_02_00, true, TE::teErro},
      {"evtTabRubrica", VE::veS01_02_00, false, TE::teNaoIdentificado},
      {"[evtTabRubrica", VE::veS01_02_00, false, TE::teNaoIdentificado},
      {"evtTabRubrica]", VE::veS01_02_00, false, TE::teNaoIdentificado},
      {"[ ]", VE::veS01_02_00, false, TE::teNaoIdentificado},
      {"x]\n[evtTabRubrica]", VE::veS01_02_00, false, TE::teNaoIdentificado},  // "[" after the first "]"
      {"", VE::veS01_02_00, false, TE::teNaoIdentificado},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StringINIToTipoEvento(ok, c.texto, c.versao), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
}

// A signed event with one Id on the event element and three more inside the signature, which must
// not be picked up. The namespace names S01_02_00, yet the version argument decides the lookup:
// the same text read with 02_05_00 ends in teErro.
constexpr const char* kXmlAssinado =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
    "<evtInfoEmpregador Id=\"ID1123456780000002024010112000000001\">"
    "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
    "</evtInfoEmpregador>"
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"assinatura\"><SignedInfo>"
    "<Reference Id=\"ref1\" URI=\"#ID1123456780000002024010112000000001\"/></SignedInfo>"
    "<KeyInfo Id=\"chave\"/></Signature></eSocial>";

TEST(eSocialReconhecimento, XmlElementHoldingTheLastIdBeforeTheSignature) {
  struct Caso {
    // The name is the trimmed text between a "<" and the Id that follows it, so Id has to be the
    // first attribute. With xmlns in front, the attribute becomes part of the name, no row matches
    // and the result is teErro with ok true. A lower-case "id" does not count, and leaves ok
    // false.
    std::string texto;
    VE versao;
    bool ok;
    TE tipo;
  } casos[] = {
      {kXmlAssinado, VE::veS01_02_00, true, TE::teS1000},
      {kXmlAssinado, VE::ve02_05_00, true, TE::teErro},  // no row covers the old layouts
      {"<eSocial><evtCdBenPrRP Id=\"ID1\"></evtCdBenPrRP></eSocial>", VE::veS01_00_00, true, TE::teErro},
      {"<eSocial><evtBenPrRP Id=\"ID1\"></evtBenPrRP></eSocial>", VE::veS01_00_00, true, TE::teS1207},
      {"<eSocial>\n  <evtRemun\n   Id=\"ID1\">", VE::veS01_00_00, true, TE::teS1200},  // trimmed
      {"<eSocial><evtRemun xmlns=\"x\" Id=\"ID1\"/>", VE::veS01_00_00, true, TE::teErro},
      {"<eSocial><evtRemun id=\"ID1\"/></eSocial>", VE::veS01_00_00, false, TE::teNaoIdentificado},
      {"<eSocial><evtRemun/></eSocial>", VE::veS01_00_00, false, TE::teNaoIdentificado},
      {"Id=\"ID1\"", VE::veS01_00_00, false, TE::teNaoIdentificado},  // no "<" before it
      {"<Id=\"ID1\"", VE::veS01_00_00, false, TE::teNaoIdentificado},  // empty name
      // Only the signature holds an Id: the part before it has none.
      {"<eSocial><evtRemun/><Signature Id=\"s\"/></eSocial>", VE::veS01_00_00, false, TE::teNaoIdentificado},
      {"", VE::veS01_00_00, false, TE::teNaoIdentificado},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StringXMLToTipoEvento(ok, c.texto, c.versao), c.tipo) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
}

TEST(eSocialReconhecimento, EventBaseChainFromXml) {
  // Type from the XML, then element name and schema, as an event sets its XML.
  bool ok = false;
  const TE tipo = StringXMLToTipoEvento(ok, kXmlAssinado, VE::veS01_02_00);
  // Stops here on failure, since the two conversions below would otherwise run on
  // teNaoIdentificado and report misleading differences.
  ASSERT_TRUE(ok);
  // The two equal strings are reached separately: this one is the element name stored in the
  // matrix row, the next is the schema's enumerator name without its prefix.
  EXPECT_EQ(TipoEventoToStrEvento(tipo, VE::veS01_02_00), "evtInfoEmpregador");
  EXPECT_EQ(SchemaeSocialToStr(TipoEventoToSchemaeSocial(tipo, VE::veS01_02_00)), "evtInfoEmpregador");
}

}  // namespace
}  // namespace vero::documents::vkesConversaoeSocial
