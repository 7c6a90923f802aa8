// eSocial layouts, schemas, versions, event types and the event matrix.
// The field codes are in vkesConversaoeSocialCampos.cpp.
#include "documents/core/vkesConversaoeSocial.h"

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::vkesConversaoeSocial {

namespace {

using SC = TeSocialSchema;
using TE = TTipoEvento;
using VE = TVersaoeSocial;
using LO = TLayOuteSocial;

// Rows that must stand in declaration order: row i holds ordinal i.
template <typename Linha, std::size_t N>
constexpr bool EmOrdem(const Linha (&linhas)[N]) {
  // The row's position is compared with the ordinal of its Valor, so any row type with a member of
  // that name can be checked. If the first two event rows were swapped, row 0 would hold ordinal 1
  // and the result would be false. Used inside static_assert, a misplaced row stops the build
  // instead of giving wrong look-ups at run time.
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(Ordinal(linhas[i].Valor)) != i) return false;
  return true;
}

// ---- layouts and schemas ----

constexpr TEnumCodigo<LO> kServicos[] = {
    {LO::LayEnvioLoteEventos, "EnviarLoteEventos"},
    {LO::LayConsultaLoteEventos, "ConsultarLoteEventos"},
    {LO::LayConsultaIdentEventos, "ConsultarIdentificadoresEventos"},
    {LO::LayDownloadEventos, "DownloadEventos"},
};

// Indexed by the ordinal of TLayOuteSocial, so the order must follow that enum. A plain cast
// between the two enums would not do: LayEnvioLoteEventos is ordinal 0, while schEnvioLoteEventos
// is ordinal 2 of the schemas.
constexpr SC kSchemaLayOut[] = {SC::schEnvioLoteEventos, SC::schConsultaLoteEventos, SC::schConsultaIdentEventos,
                                SC::schDownloadEventos};
// Checks the count alone (3 + 1 = 4), not the order of the entries. A layout added after
// LayDownloadEventos needs an entry in the table, and this line must then name the new last value.
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayDownloadEventos) + 1u);

// Pairs a schema with its identifier text. Valor serves the order check and the search by schema
// name; Nome views a string literal, so it stays valid for the whole run and copying a row
// allocates nothing.
struct TNomeSchema {
  SC Valor;
  std::string_view Nome;
};
// The name is the identifier itself, so it cannot drift from the enum.
#define VERO_SCH(valor) {SC::valor, #valor}
// Rows stand in the order of TeSocialSchema because SchemaeSocialToStr subscripts this table with
// the ordinal and makes no search. A new schema goes at the same position here as in the enum.
constexpr TNomeSchema kSchemas[] = {
    VERO_SCH(schErro), VERO_SCH(schConsultaLoteEventos), VERO_SCH(schEnvioLoteEventos), VERO_SCH(schevtAdesao),
    VERO_SCH(schevtAdmissao), VERO_SCH(schevtAdmPrelim), VERO_SCH(schevtAfastTemp), VERO_SCH(schevtAltCadastral),
    VERO_SCH(schevtAltContratual), VERO_SCH(schevtAqProd), VERO_SCH(schevtAvPrevio), VERO_SCH(schevtBasesTrab),
    VERO_SCH(schevtCdBenefIn), VERO_SCH(schevtCadInicial), VERO_SCH(schevtCAT), VERO_SCH(schevtBenPrRP),
    VERO_SCH(schevtComProd), VERO_SCH(schevtContratAvNP), VERO_SCH(schevtContrSindPatr),
    VERO_SCH(schevtConvInterm), VERO_SCH(schevtCS), VERO_SCH(schevtDeslig), VERO_SCH(schevtExclusao),
    VERO_SCH(schevtExpRisco), VERO_SCH(schevtFechaEvPer), VERO_SCH(schevtInfoComplPer),
    VERO_SCH(schevtInfoEmpregador), VERO_SCH(schevtInsApo), VERO_SCH(schevtIrrf), VERO_SCH(schevtIrrfBenef),
    VERO_SCH(schevtMonit), VERO_SCH(schevtPgtos), VERO_SCH(schevtReabreEvper), VERO_SCH(schevtReintegr),
    VERO_SCH(schevtRemun), VERO_SCH(schevtRmnRPPS), VERO_SCH(schevtTabAmbiente), VERO_SCH(schevtTabCargo),
    VERO_SCH(schevtTabCarreira), VERO_SCH(schevtTabEstab), VERO_SCH(schevtTabFuncao), VERO_SCH(schevtTabHorTur),
    VERO_SCH(schevtTabLotacao), VERO_SCH(schevtTabOperPort), VERO_SCH(schevtTabProcesso),
    VERO_SCH(schevtTabRubrica), VERO_SCH(schevtTotConting), VERO_SCH(schevtTSVAltContr),
    VERO_SCH(schevtTSVInicio), VERO_SCH(schevtTSVTermino), VERO_SCH(schRetornoEnvioLoteEventos),
    VERO_SCH(schRetornoEvento), VERO_SCH(schRetornoProcessamentoLote), VERO_SCH(schConsultaIdentEventos),
    VERO_SCH(schDownloadEventos), VERO_SCH(schEvtToxic), VERO_SCH(schEvtTreiCap), VERO_SCH(schevtCdBenefAlt),
    VERO_SCH(schevtCdBenIn), VERO_SCH(schevtCessao), VERO_SCH(schevtCdBenAlt), VERO_SCH(schevtReativBen),
    VERO_SCH(schevtCdBenTerm), VERO_SCH(schNaoIdentificado), VERO_SCH(schevtProcTrab), VERO_SCH(schevtContProc),
    VERO_SCH(schEvtConsolidContProc), VERO_SCH(schevtInfoIR), VERO_SCH(schevtExcProcTrab),
    VERO_SCH(schevtCdBenPrRP)};
#undef VERO_SCH
// The size is tied to the last enumerator, whose ordinal is 69. A value appended after
// schevtCdBenPrRP does not trip this check by itself, so add its row and update both the name and
// the number here together.
static_assert(std::size(kSchemas) == Ordinal(SC::schevtCdBenPrRP) + 1u && std::size(kSchemas) == 70);
// Together with the size check this proves that row i describes ordinal i for the whole enum,
// which is what the unchecked subscript in SchemaeSocialToStr relies on.
static_assert(EmOrdem(kSchemas));

// ---- versions ----

#define VERO_VERSOES(nome, ...)                                                                    \
  constexpr TTabelaTipada<VE, std::size_t(Ordinal(VE::veS01_03_00)) + 1> nome = {"TVersaoeSocial", \
                                                                                 {__VA_ARGS__}};  \
  static_assert(ListaCompleta(nome), #nome " is short of entries")
// The array length comes from the last version (ordinal 6, so 7 texts), and the texts are matched
// to versions by position alone. A later version must be named in the macro above and then given a
// text in both lists and a number in kVersaoDbl.
VERO_VERSOES(kVersaoTexto, "02_04_01", "02_04_02", "02_05_00", "S01_00_00", "S01_01_00", "S01_02_00", "S01_03_00");
// The 2.x entries have no underscore after the "v", while the S entries start with "v_S_". Reading
// compares exactly, so these texts have to keep their spelling to the character.
VERO_VERSOES(kVersaoStr, "v02_04_01", "v02_04_02", "v02_05_00", "v_S_01_00_00", "v_S_01_01_00", "v_S_01_02_00",
             "v_S_01_03_00");
#undef VERO_VERSOES
// The numbers rise with the versions: 2.05 is followed by 10.0 for veS01_00_00, so a numeric
// comparison gives the same order as the ordinals. Writing S-1.0 as 1.0 would place it before
// 2.04.
constexpr double kVersaoDbl[] = {2.0401, 2.0402, 2.05, 10.0, 10.1, 10.2, 10.3};
// Guards the count against the text list, so that a version added there cannot be left without a
// number and make VersaoeSocialToDbl read past the end.
static_assert(std::size(kVersaoDbl) == kVersaoTexto.Codigos.size());

// ---- event types: value, its name, its code, its schema ----

struct TInfoTipoEvento {
  // Must equal the row's position; the order check below and the reverse look-up by index both
  // depend on it.
  TE Valor;
  // The enumerator's own name, such as "teS1000". It is the key that LocalizarMatrixEvento
  // compares for the cmeTipoEvento column, so renaming an enumerator also changes the accepted
  // key.
  std::string_view Nome;
  // Copied into kCodigosTipoEvento, from which the text converters work in both directions.
  std::string_view Codigo;
  SC Schema;  // S-1207 had schevtCdBenPrRP before the S-1.0 layouts
};
// The name is made from the enumerator with the # operator, so value and name cannot differ. The
// code and the schema are typed by hand and are not checked against each other.
#define VERO_EVT(valor, codigo, schema) {TE::valor, #valor, codigo, SC::schema}
// Rows follow the declaration order of TTipoEvento, not the event numbers: S-2100 stands at index
// 11, between S-1080 and S-1200. The Schema column is independent of the matrix further down:
// teS5001 has schErro here and schevtBasesTrab there, so the answer depends on which table a
// function reads.
constexpr TInfoTipoEvento kTiposEvento[] = {
    VERO_EVT(teS1000, "S-1000", schevtInfoEmpregador),
    VERO_EVT(teS1005, "S-1005", schevtTabEstab),
    VERO_EVT(teS1010, "S-1010", schevtTabRubrica),
    VERO_EVT(teS1020, "S-1020", schevtTabLotacao),
    VERO_EVT(teS1030, "S-1030", schevtTabCargo),
    VERO_EVT(teS1035, "S-1035", schevtTabCarreira),
    VERO_EVT(teS1040, "S-1040", schevtTabFuncao),
    VERO_EVT(teS1050, "S-1050", schevtTabHorTur),
    VERO_EVT(teS1060, "S-1060", schevtTabAmbiente),
    VERO_EVT(teS1070, "S-1070", schevtTabProcesso),
    VERO_EVT(teS1080, "S-1080", schevtTabOperPort),
    VERO_EVT(teS2100, "S-2100", schErro),
    VERO_EVT(teS1200, "S-1200", schevtRemun),
    VERO_EVT(teS1202, "S-1202", schevtRmnRPPS),
    VERO_EVT(teS1207, "S-1207", schevtBenPrRP),
    VERO_EVT(teS1210, "S-1210", schevtPgtos),
    VERO_EVT(teS1220, "S-1220", schevtInfoIR),
    VERO_EVT(teS1250, "S-1250", schevtAqProd),
    VERO_EVT(teS1260, "S-1260", schevtComProd),
    VERO_EVT(teS1270, "S-1270", schevtContratAvNP),
    VERO_EVT(teS1280, "S-1280", schevtInfoComplPer),
    VERO_EVT(teS1295, "S-1295", schevtTotConting),
    VERO_EVT(teS1298, "S-1298", schevtReabreEvper),
    VERO_EVT(teS1299, "S-1299", schevtFechaEvPer),
    VERO_EVT(teS1300, "S-1300", schevtContrSindPatr),
    VERO_EVT(teS2190, "S-2190", schevtAdmPrelim),
    VERO_EVT(teS2200, "S-2200", schevtAdmissao),
    VERO_EVT(teS2205, "S-2205", schevtAltCadastral),
    VERO_EVT(teS2206, "S-2206", schevtAltContratual),
    VERO_EVT(teS2210, "S-2210", schevtCAT),
    VERO_EVT(teS2220, "S-2220", schevtMonit),
    VERO_EVT(teS2230, "S-2230", schevtAfastTemp),
    VERO_EVT(teS2240, "S-2240", schevtExpRisco),
    VERO_EVT(teS2245, "S-2245", schEvtTreiCap),
    VERO_EVT(teS2250, "S-2250", schevtAvPrevio),
    VERO_EVT(teS2260, "S-2260", schevtConvInterm),
    VERO_EVT(teS2298, "S-2298", schevtReintegr),
    VERO_EVT(teS2299, "S-2299", schevtDeslig),
    VERO_EVT(teS2300, "S-2300", schevtTSVInicio),
    VERO_EVT(teS2305, "S-2305", schErro),
    VERO_EVT(teS2306, "S-2306", schevtTSVAltContr),
    VERO_EVT(teS2399, "S-2399", schevtTSVTermino),
    VERO_EVT(teS2400, "S-2400", schevtCdBenefIn),
    VERO_EVT(teS3000, "S-3000", schevtExclusao),
    VERO_EVT(teS4000, "S-4000", schErro),
    VERO_EVT(teS4999, "S-4999", schErro),
    VERO_EVT(teS2231, "S-2231", schevtCessao),
    VERO_EVT(teS5002, "S-5002", schErro),
    VERO_EVT(teS5003, "S-5003", schErro),
    VERO_EVT(teS5011, "S-5011", schErro),
    VERO_EVT(teS5012, "S-5012", schErro),
    VERO_EVT(teS5013, "S-5013", schErro),
    VERO_EVT(teS2221, "S-2221", schEvtToxic),
    VERO_EVT(teS2405, "S-2405", schevtCdBenefAlt),
    VERO_EVT(teS2410, "S-2410", schevtCdBenIn),
    VERO_EVT(teS5001, "S-5001", schErro),
    VERO_EVT(teS2416, "S-2416", schevtCdBenAlt),
    VERO_EVT(teS2418, "S-2418", schevtReativBen),
    VERO_EVT(teS2420, "S-2420", schevtCdBenTerm),
    VERO_EVT(teS2500, "S-2500", schevtProcTrab),
    VERO_EVT(teS2501, "S-2501", schevtContProc),
    VERO_EVT(teS2555, "S-2555", schEvtConsolidContProc),
    VERO_EVT(teS3500, "S-3500", schevtExcProcTrab),
    VERO_EVT(teS5501, "S-5501", schErro),
    VERO_EVT(teS5503, "S-5503", schErro),
    VERO_EVT(teS8299, "S-8299", schErro),
    VERO_EVT(teConsultaIdentEventos, "S-CONSULTAIDENTEVENTOS", schErro),
    VERO_EVT(teConsultaLoteEventos, "S-CONSULTALOTEEVENTOS", schErro),
    VERO_EVT(teDownloadEventos, "S-DOWNLOADEVENTOS", schErro),
    VERO_EVT(teEnvioLoteEventos, "S-ENVIOLOTEEVENTOS", schErro),
    VERO_EVT(teErro, "S-ERRO", schErro),
    VERO_EVT(teRetornoEnvioLoteEventos, "S-RETORNOENVIOLOTEEVENTOS", schErro),
    VERO_EVT(teRetornoEvento, "S-RETORNOEVENTO", schErro),
    VERO_EVT(teRetornoProcessamentoLote, "S-RETORNOPROCESSAMENTOLOTE", schErro),
    VERO_EVT(teInsApo, "S-EVTINSAPO", schErro),
    VERO_EVT(teAdesao, "S-EVTADESAO", schErro),
    VERO_EVT(teCadInicial, "S-EVTCADINICIAL", schErro),
    VERO_EVT(teASO, "S-EVTASO", schErro),
    VERO_EVT(teNaoIdentificado, "", schErro),
};
#undef VERO_EVT
// teNaoIdentificado is the last value, ordinal 78, giving 79 rows. A type inserted before it
// raises that ordinal, and the build stops until a row is added and the literal count is updated.
static_assert(std::size(kTiposEvento) == Ordinal(TE::teNaoIdentificado) + 1u && std::size(kTiposEvento) == 79);
// Both directions of the conversion rest on this order: TipoEventoToSchemaeSocial subscripts by
// ordinal, and StrToTipoEventoESocial casts a found index straight to the enum.
static_assert(EmOrdem(kTiposEvento));

// The code column as an index list.
constexpr auto kCodigosTipoEvento = [] {
  // Filled while compiling, from the rows above, so the codes are written down once. The elements
  // are views of the same literals, not copies of the characters.
  std::array<std::string_view, std::size(kTiposEvento)> r{};
  // Position i is kept, so an index in this list is also the ordinal of the event type.
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = kTiposEvento[i].Codigo;
  return r;
}();

// ---- matrix look-up ----

constexpr TRecMatrixEventoInfo kLinhaPadrao = {TE::teErro, {}, VE::veS01_00_00, VE::veS01_00_00, {}, {},
                                               SC::schErro, {}, {}};

// Returns the first matrix row that satisfies the caller's predicate and whose version range holds
// versao, or null. The pointer refers to the static matrix, so it does not expire and must not be
// freed. The versions are compared by ordinal with both ends included: S-2221 runs from
// veS01_02_00 (5) to veS01_03_00 (6), so it is found for 5 and 6 but not for veS01_01_00 (4).
template <typename Chave>
const TRecMatrixEventoInfo* Localizar(Chave&& chaveIgual, TVersaoeSocial versao) {
  // Row order decides when several rows share a key. The name "NI" belongs to S-4000 and S-4999,
  // and the S-4000 row wins because it comes first. Each range starts at veS01_00_00 or later, so
  // a 2.x version matches no row at all.
  for (const auto& linha : MatrixEventoInfo)
    if (chaveIgual(linha) && Ordinal(linha.VersaoInicial) <= Ordinal(versao) &&
        Ordinal(versao) <= Ordinal(linha.VersaoFinal))
      return &linha;
  return nullptr;
}

// Turns a missing row into the default one, so callers need no null test. The result is a copy,
// but its text members are views of string literals and remain valid after the call.
TRecMatrixEventoInfo LinhaOuPadrao(const TRecMatrixEventoInfo* linha) { return linha ? *linha : kLinhaPadrao; }

// The event type of a row named nome within the version; teErro for none.
TTipoEvento TipoDoNomeEvento(std::string_view nome, TVersaoeSocial versao) {
  // The comparison is exact, letter case included. The lambda holds just a view of nome, which is
  // enough because the search ends before this function returns.
  const auto* linha = Localizar([nome](const TRecMatrixEventoInfo& l) { return l.NomeEvento == nome; }, versao);
  // teErro does not prove that the look-up failed: the matrix has a row of its own for teErro,
  // named "evtErro", and that name gives the same result.
  return LinhaOuPadrao(linha).TipoEvento;
}

}  // namespace

// ---- the matrix ----

// clang-format off
const std::array<TRecMatrixEventoInfo, 63> MatrixEventoInfo = {{
  // TipoEvento, Codigo, VersaoInicial, VersaoFinal, Extra, NomeEvento, Schema, NomeEvento2, Observacao
  {TE::teS2555, "S-2555", VE::veS01_03_00, VE::veS01_03_00, "", "evtConsolidContProc", SC::schEvtConsolidContProc, "evtConsolidContProc", ""},
  {TE::teS2221, "S-2221", VE::veS01_02_00, VE::veS01_03_00, "", "evtToxic", SC::schEvtToxic, "evtToxic", ""},
  {TE::teS2500, "S-2500", VE::veS01_01_00, VE::veS01_03_00, "", "evtProcTrab", SC::schevtProcTrab, "evtProcTrab", ""},
  {TE::teS2501, "S-2501", VE::veS01_01_00, VE::veS01_03_00, "", "evtContProc", SC::schevtContProc, "evtContProc", ""},
  {TE::teS3500, "S-3500", VE::veS01_01_00, VE::veS01_03_00, "", "evtExcProcTrab", SC::schevtExcProcTrab, "evtExcProcTrab", ""},
  {TE::teS1000, "S-1000", VE::veS01_00_00, VE::veS01_03_00, "", "evtInfoEmpregador", SC::schevtInfoEmpregador, "evtInfoEmpregador", ""},
  {TE::teS1005, "S-1005", VE::veS01_00_00, VE::veS01_03_00, "", "evtTabEstab", SC::schevtTabEstab, "evtTabEstab", ""},
  {TE::teS1010, "S-1010", VE::veS01_00_00, VE::veS01_03_00, "", "evtTabRubrica", SC::schevtTabRubrica, "evtTabRubrica", ""},
  {TE::teS1020, "S-1020", VE::veS01_00_00, VE::veS01_03_00, "", "evtTabLotacao", SC::schevtTabLotacao, "evtTabLotacao", ""},
  {TE::teS1070, "S-1070", VE::veS01_00_00, VE::veS01_03_00, "", "evtTabProcesso", SC::schevtTabProcesso, "evtTabProcesso", ""},
  {TE::teS1200, "S-1200", VE::veS01_00_00, VE::veS01_03_00, "", "evtRemun", SC::schevtRemun, "evtRemun", ""},
  {TE::teS1202, "S-1202", VE::veS01_00_00, VE::veS01_03_00, "", "evtRmnRPPS", SC::schevtRmnRPPS, "evtRmnRPPS", ""},
  {TE::teS1207, "S-1207", VE::veS01_00_00, VE::veS01_03_00, "", "evtBenPrRP", SC::schevtBenPrRP, "evtBenPrRP", "Até a v2.5 a tag era evtCdBenPrRP"},
  {TE::teS1210, "S-1210", VE::veS01_00_00, VE::veS01_03_00, "", "evtPgtos", SC::schevtPgtos, "evtPgtos", ""},
  {TE::teS1260, "S-1260", VE::veS01_00_00, VE::veS01_03_00, "", "evtComProd", SC::schevtComProd, "evtComProd", ""},
  {TE::teS1270, "S-1270", VE::veS01_00_00, VE::veS01_03_00, "", "evtContratAvNP", SC::schevtContratAvNP, "evtContratAvNP", ""},
  {TE::teS1280, "S-1280", VE::veS01_00_00, VE::veS01_03_00, "", "evtInfoComplPer", SC::schevtInfoComplPer, "evtInfoComplPer", ""},
  {TE::teS1298, "S-1298", VE::veS01_00_00, VE::veS01_03_00, "", "evtReabreEvPer", SC::schevtReabreEvper, "evtReabreEvPer", ""},
  {TE::teS1299, "S-1299", VE::veS01_00_00, VE::veS01_03_00, "", "evtFechaEvPer", SC::schevtFechaEvPer, "evtFechaEvPer", ""},
  {TE::teS2190, "S-2190", VE::veS01_00_00, VE::veS01_03_00, "", "evtAdmPrelim", SC::schevtAdmPrelim, "evtAdmPrelim", ""},
  {TE::teS2200, "S-2200", VE::veS01_00_00, VE::veS01_03_00, "", "evtAdmissao", SC::schevtAdmissao, "evtAdmissao", ""},
  {TE::teS2205, "S-2205", VE::veS01_00_00, VE::veS01_03_00, "", "evtAltCadastral", SC::schevtAltCadastral, "evtAltCadastral", ""},
  {TE::teS2206, "S-2206", VE::veS01_00_00, VE::veS01_03_00, "", "evtAltContratual", SC::schevtAltContratual, "evtAltContratual", ""},
  {TE::teS2210, "S-2210", VE::veS01_00_00, VE::veS01_03_00, "", "evtCAT", SC::schevtCAT, "evtCAT", ""},
  {TE::teS2220, "S-2220", VE::veS01_00_00, VE::veS01_03_00, "", "evtMonit", SC::schevtMonit, "evtMonit", ""},
  {TE::teS2230, "S-2230", VE::veS01_00_00, VE::veS01_03_00, "", "evtAfastTemp", SC::schevtAfastTemp, "evtAfastTemp", ""},
  {TE::teS2231, "S-2231", VE::veS01_00_00, VE::veS01_03_00, "", "evtCessao", SC::schevtCessao, "evtCessao", ""},
  {TE::teS2240, "S-2240", VE::veS01_00_00, VE::veS01_03_00, "", "evtExpRisco", SC::schevtExpRisco, "evtExpRisco", ""},
  {TE::teS2298, "S-2298", VE::veS01_00_00, VE::veS01_03_00, "", "evtReintegr", SC::schevtReintegr, "evtReintegr", ""},
  {TE::teS2299, "S-2299", VE::veS01_00_00, VE::veS01_03_00, "", "evtDeslig", SC::schevtDeslig, "evtDeslig", ""},
  {TE::teS2300, "S-2300", VE::veS01_00_00, VE::veS01_03_00, "", "evtTSVInicio", SC::schevtTSVInicio, "evtTSVInicio", ""},
  {TE::teS2306, "S-2306", VE::veS01_00_00, VE::veS01_03_00, "", "evtTSVAltContr", SC::schevtTSVAltContr, "evtTSVAltContr", ""},
  {TE::teS2399, "S-2399", VE::veS01_00_00, VE::veS01_03_00, "", "evtTSVTermino", SC::schevtTSVTermino, "evtTSVTermino", ""},
  {TE::teS2400, "S-2400", VE::veS01_00_00, VE::veS01_03_00, "", "evtCdBenefIn", SC::schevtCdBenefIn, "evtCdBenefIn", ""},
  {TE::teS2405, "S-2405", VE::veS01_00_00, VE::veS01_03_00, "", "evtCdBenefAlt", SC::schevtCdBenefAlt, "evtCdBenefAlt", ""},
  {TE::teS2410, "S-2410", VE::veS01_00_00, VE::veS01_03_00, "", "evtCdBenIn", SC::schevtCdBenIn, "evtCdBenIn", ""},
  {TE::teS2416, "S-2416", VE::veS01_00_00, VE::veS01_03_00, "", "evtCdBenAlt", SC::schevtCdBenAlt, "evtCdBenAlt", ""},
  {TE::teS2418, "S-2418", VE::veS01_00_00, VE::veS01_03_00, "", "evtReativBen", SC::schevtReativBen, "evtReativBen", ""},
  {TE::teS2420, "S-2420", VE::veS01_00_00, VE::veS01_03_00, "", "evtCdBenTerm", SC::schevtCdBenTerm, "evtCdBenTerm", ""},
  {TE::teS3000, "S-3000", VE::veS01_00_00, VE::veS01_03_00, "", "evtExclusao", SC::schevtExclusao, "evtExclusao", ""},
  {TE::teS8299, "S-8299", VE::veS01_00_00, VE::veS01_03_00, "", "evtBaixa", SC::schNaoIdentificado, "evtBaixa", ""},
  {TE::teS1220, "S-1220", VE::veS01_00_00, VE::veS01_03_00, "", "S-1220", SC::schNaoIdentificado, "S-1220", "Evento não identificado"},
  {TE::teS2100, "S-2100", VE::veS01_00_00, VE::veS01_03_00, "", "S-2100", SC::schNaoIdentificado, "S-2100", "Evento não identificado"},
  {TE::teS2305, "S-2305", VE::veS01_00_00, VE::veS01_03_00, "", "S-2305", SC::schNaoIdentificado, "S-2305", "Evento não identificado"},
  {TE::teS4000, "S-4000", VE::veS01_00_00, VE::veS01_03_00, "", "NI", SC::schNaoIdentificado, "S-4000", "Evento não identificado"},
  {TE::teS4999, "S-4999", VE::veS01_00_00, VE::veS01_03_00, "", "NI", SC::schNaoIdentificado, "S-4999", "Evento não identificado"},
  {TE::teS5001, "S-5001", VE::veS01_00_00, VE::veS01_03_00, "", "evtBasesTrab", SC::schevtBasesTrab, "S-5001", "TeventoString <> StrEventoToTipoEvento"},
  {TE::teS5002, "S-5002", VE::veS01_00_00, VE::veS01_03_00, "", "evtIrrfBenef", SC::schevtIrrfBenef, "S-5002", "TeventoString <> StrEventoToTipoEvento"},
  {TE::teS5003, "S-5003", VE::veS01_00_00, VE::veS01_03_00, "", "evtBasesFGTS", SC::schNaoIdentificado, "S-5003", "TeventoString <> StrEventoToTipoEvento"},
  {TE::teS5011, "S-5011", VE::veS01_00_00, VE::veS01_03_00, "", "evtCS", SC::schevtCS, "S-5011", "TeventoString <> StrEventoToTipoEvento"},
  {TE::teS5013, "S-5013", VE::veS01_00_00, VE::veS01_03_00, "", "evtFGTS", SC::schNaoIdentificado, "S-5013", "TeventoString <> StrEventoToTipoEvento"},
  {TE::teASO, "S-EVTASO", VE::veS01_00_00, VE::veS01_03_00, "", "evtASO", SC::schNaoIdentificado, "evtASO", "Evento não identificado"},
  {TE::teAdesao, "S-EVTADESAO", VE::veS01_00_00, VE::veS01_03_00, "", "evtAdesao", SC::schevtAdesao, "evtAdesao", "Evento não identificado"},
  {TE::teCadInicial, "S-EVTCADINICIAL", VE::veS01_00_00, VE::veS01_03_00, "", "evtCadInicial", SC::schevtCadInicial, "evtCadInicial", "Evento não identificado"},
  {TE::teConsultaIdentEventos, "S-CONSULTAIDENTEVENTOS", VE::veS01_00_00, VE::veS01_03_00, "", "evtConsultaIdentEventos", SC::schConsultaIdentEventos, "evtConsultaIdentEventos", "Evento operacional"},
  {TE::teConsultaLoteEventos, "S-CONSULTALOTEEVENTOS", VE::veS01_00_00, VE::veS01_03_00, "", "evtConsultaLoteEventos", SC::schConsultaLoteEventos, "evtConsultaLoteEventos", "Evento operacional"},
  {TE::teDownloadEventos, "S-DOWNLOADEVENTOS", VE::veS01_00_00, VE::veS01_03_00, "", "evtDownloadEventos", SC::schDownloadEventos, "evtDownloadEventos", "Evento operacional"},
  {TE::teEnvioLoteEventos, "S-ENVIOLOTEEVENTOS", VE::veS01_00_00, VE::veS01_03_00, "", "evtEnvioLoteEventos", SC::schEnvioLoteEventos, "evtEnvioLoteEventos", "Evento operacional"},
  {TE::teErro, "S-ERRO", VE::veS01_00_00, VE::veS01_03_00, "", "evtErro", SC::schErro, "evtErro", "Evento operacional"},
  {TE::teInsApo, "S-EVTINSAPO", VE::veS01_00_00, VE::veS01_03_00, "", "evtInsApo", SC::schevtInsApo, "evtInsApo", "Evento não identificado"},
  {TE::teRetornoEnvioLoteEventos, "S-RETORNOENVIOLOTEEVENTOS", VE::veS01_00_00, VE::veS01_03_00, "", "evtRetornoEnvioLoteEventos", SC::schRetornoEnvioLoteEventos, "evtRetornoEnvioLoteEventos", "Evento operacional"},
  {TE::teRetornoEvento, "S-RETORNOEVENTO", VE::veS01_00_00, VE::veS01_03_00, "", "evtRetornoEvento", SC::schRetornoEvento, "evtRetornoEvento", "Evento operacional"},
  {TE::teRetornoProcessamentoLote, "S-RETORNOPROCESSAMENTOLOTE", VE::veS01_00_00, VE::veS01_03_00, "", "evtRetornoProcessamentoLote", SC::schRetornoProcessamentoLote, "evtRetornoProcessamentoLote", "Evento operacional"},
}};
// clang-format on

// ---- layouts and schemas ----

std::string LayOuteSocialToServico(TLayOuteSocial valor) { return EnumeradoVarToStr(valor, kServicos); }

// Reads from the same kServicos pairs that LayOuteSocialToServico writes from, so a renamed
// service changes both directions together. Test ok before using the returned layout.
TLayOuteSocial ServicoToLayOuteSocial(bool& ok, std::string_view servico) {
  return StrToEnumeradoVar(ok, servico, kServicos);
}

TeSocialSchema LayOuteSocialToSchema(TLayOuteSocial valor) {
  // The ordinal is checked against the table size, so a number cast to the enum from outside its
  // four values gives schErro instead of reading past the array. LayConsultaIdentEventos has
  // ordinal 2 and gives schConsultaIdentEventos.
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

std::string SchemaeSocialToStr(TeSocialSchema valor) {
  // Drops the first three characters, the "sch" that the schema identifiers start with, so
  // "schErro" becomes "Erro". The subscript is not range-checked: valor must be a declared
  // enumerator.
  return std::string(kSchemas[Ordinal(valor)].Nome.substr(3));
}

// ---- versions ----

std::string VersaoeSocialToTexto(TVersaoeSocial valor) { return EnumeradoTipadoToStr(valor, kVersaoTexto); }
// Accepts the forms of kVersaoTexto and no others: "S01_03_00" gives veS01_03_00, while the
// namespace form "v_S_01_03_00" raises. With no ok flag, a caller holding text from outside has to
// expect the exception.
TVersaoeSocial TextoToVersaoeSocial(std::string_view texto) { return StrToEnumeradoTipado(texto, kVersaoTexto); }
std::string VersaoeSocialToStr(TVersaoeSocial valor) { return EnumeradoTipadoToStr(valor, kVersaoStr); }
// Counterpart for the namespace form, searching kVersaoStr. The two readers are not
// interchangeable, since no text stands in both lists.
TVersaoeSocial StrToVersaoeSocial(std::string_view texto) { return StrToEnumeradoTipado(texto, kVersaoStr); }
double VersaoeSocialToDbl(TVersaoeSocial valor) { return kVersaoDbl[Ordinal(valor)]; }

// ---- event types ----

std::string TipoEventoESocialToStr(TTipoEvento valor) { return EnumeradoIndiceToStr(valor, kCodigosTipoEvento); }

// The position found in the code list is the ordinal, so the cast needs no further mapping:
// "S-2100" is at index 11, which is teS2100. Check ok first, because the value returned for an
// unknown code is a regular enumerator and cannot be told from a real match.
TTipoEvento StrToTipoEventoESocial(bool& ok, std::string_view texto) {
  return static_cast<TTipoEvento>(StrToEnumeradoIndice(ok, texto, kCodigosTipoEvento));
}

TeSocialSchema TipoEventoToSchemaeSocial(TTipoEvento valor, TVersaoeSocial versao) {
  // S-1207 is the one type whose schema depends on the version. With ve02_05_00 (ordinal 2, below
  // 3) the result is schevtCdBenPrRP; from veS01_00_00 on the table's schevtBenPrRP applies. For
  // other types versao has no effect.
  if (valor == TE::teS1207 && Ordinal(versao) < Ordinal(VE::veS01_00_00)) return SC::schevtCdBenPrRP;
  // Reads the type table, not the matrix, so a type listed with schErro here gives schErro even
  // where its matrix row names a schema. The subscript expects a declared enumerator.
  return kTiposEvento[Ordinal(valor)].Schema;
}

std::string TipoEventoToStrEvento(TTipoEvento valor, TVersaoeSocial versao) {
  // The version matters as much as the type: teS2555 gives "evtConsolidContProc" for veS01_03_00
  // and the empty text for veS01_02_00. Types without a matrix row, such as teS1030, give the
  // empty text for any version.
  const auto* linha = Localizar([valor](const TRecMatrixEventoInfo& l) { return l.TipoEvento == valor; }, versao);
  // The name cannot always be turned back into the type: teS4000 and teS4999 both give "NI", which
  // TipoDoNomeEvento reads as teS4000.
  return std::string(LinhaOuPadrao(linha).NomeEvento);
}

TTipoEvento StringINIToTipoEvento(bool& ok, std::string_view texto, TVersaoeSocial versao) {
  // Cleared first, so that each early return below reports failure without setting it again.
  ok = false;
  // The first closing bracket in the text bounds the section, so later sections are never looked
  // at.
  const auto fim = texto.find(']');
  if (fim == std::string_view::npos) return TE::teNaoIdentificado;
  const auto inicio = texto.find('[');
  if (inicio == std::string_view::npos) return TE::teNaoIdentificado;
  // The start must lie before the end; a text such as "]a[b]" has its first "]" at 0 and its first
  // "[" at 2, and counts as having no section name. For "[evtRemun]" the positions are 0 and 9, so
  // 8 characters from index 1 are taken. Trimming also accepts blanks inside the brackets.
  const std::string secao = inicio < fim ? vero::rtl::Trim(texto.substr(inicio + 1, fim - inicio - 1)) : "";
  if (secao.empty()) return TE::teNaoIdentificado;
  // From here ok means that a section name was read, not that it is a known event. An unknown name
  // comes back as teErro with ok = true, so callers must test both.
  ok = true;
  return TipoDoNomeEvento(secao, versao);
}

// Works by plain text search, without parsing the XML: it cuts the text at the signature, finds
// the last Id attribute in what is left, walks back to the start of that tag and looks the name up
// in the matrix for the version. Like StringINIToTipoEvento, it separates "no name found" (ok =
// false) from "name not in the matrix" (teErro with ok = true).
TTipoEvento StringXMLToTipoEvento(bool& ok, std::string_view texto, TVersaoeSocial versao) {
  ok = false;
  // The signature may carry Id attributes of its own.
  std::string_view parte = texto;
  // The cut is made at the last "<Signature "; when there is none, the whole text is searched.
  if (const auto assinatura = texto.rfind("<Signature "); assinatura != std::string_view::npos)
    parte = texto.substr(0, assinatura);
  // Searching from the end picks the Id nearest to the signature, so if several elements carry
  // one, the last of them decides the event type.
  const auto id = parte.rfind("Id=\"");
  if (id == std::string_view::npos) return TE::teNaoIdentificado;
  // Limited to the text before the Id, so the "<" found is the nearest one ahead of the attribute,
  // which opens the tag holding it.
  const auto abre = parte.substr(0, id).rfind('<');
  if (abre == std::string_view::npos) return TE::teNaoIdentificado;
  // Takes what stands between "<" and the attribute. In a text starting with <evtRemun Id=" the
  // positions are 0 and 10, so 9 characters are taken, and trimming removes the blank after the
  // name. The later comparison is exact, hence the need for the trim.
  const std::string elemento = vero::rtl::Trim(parte.substr(abre + 1, id - abre - 1));
  if (elemento.empty()) return TE::teNaoIdentificado;
  ok = true;
  return TipoDoNomeEvento(elemento, versao);
}

// Turns the chosen column and key into a predicate for Localizar. The text columns are compared
// directly; the two enum columns first need the key's identifier resolved to a value through
// kTiposEvento or kSchemas. The row is returned by value and is never null, so a caller recognises
// a miss by the default row's contents.
TRecMatrixEventoInfo LocalizarMatrixEvento(TColunaMatrixEvento coluna, std::string_view chave,
                                           TVersaoeSocial versao) {
  using C = TColunaMatrixEvento;
  // There is no default label, which lets a compiler with the usual switch warnings point out a
  // column added to the enum but not handled here.
  switch (coluna) {
    case C::cmeTipoEvento:
      // Two misses end in the same default row: a key that names no enumerator, and one such as
      // "teS1030" that does but has no matrix row. Capturing t by reference is fine because
      // Localizar finishes within the same iteration.
      for (const auto& t : kTiposEvento)
        if (t.Nome == chave)
          return LinhaOuPadrao(Localizar([&t](const auto& l) { return l.TipoEvento == t.Valor; }, versao));
      return kLinhaPadrao;  // not a value name: no row can hold it
    case C::cmeSchema:
      // A schema can belong to several rows, and the first one in matrix order is returned:
      // "schNaoIdentificado" leads to S-8299, although S-1220 and others carry it too.
      for (const auto& s : kSchemas)
        if (s.Nome == chave)
          return LinhaOuPadrao(Localizar([&s](const auto& l) { return l.Schema == s.Valor; }, versao));
      return kLinhaPadrao;
    // Exact comparison, unlike StrToTipoEventoESocial, which ignores letter case: "s-1000" finds
    // nothing here.
    case C::cmeCodigo:
      return LinhaOuPadrao(Localizar([chave](const auto& l) { return l.Codigo == chave; }, versao));
    case C::cmeExtra:
      return LinhaOuPadrao(Localizar([chave](const auto& l) { return l.Extra == chave; }, versao));
    // This name and NomeEvento2 agree for most events but not for all. S-5001 has "evtBasesTrab"
    // here and "S-5001" in the second column, so the key has to suit the column asked for.
    case C::cmeNomeEvento:
      return LinhaOuPadrao(Localizar([chave](const auto& l) { return l.NomeEvento == chave; }, versao));
    // Tells apart the two rows that share "NI" as NomeEvento, since here they hold "S-4000" and
    // "S-4999".
    case C::cmeNomeEvento2:
      return LinhaOuPadrao(Localizar([chave](const auto& l) { return l.NomeEvento2 == chave; }, versao));
  }
  // Reached when coluna holds a number outside the enum, since each case above returns by itself.
  // Such a call then gets the same result as a search without a match.
  return kLinhaPadrao;
}

}  // namespace vero::documents::vkesConversaoeSocial
