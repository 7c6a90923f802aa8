/*
 * Translates EFD-Reinf enum values to texts, schemas and version numbers, and texts back to enum
 * values, out of constexpr tables and with no mutable state. Two kinds of table serve this: lists
 * of value and text pairs, and lists read by position, where a row's index is the value's ordinal.
 * Event types have one wider table, kEventos, which feeds the code list, the tag and schema
 * look-ups and the XML and INI recognisers. Because positions carry meaning, an enum in the header
 * and its table here must change together; static_asserts check the lengths of the tables read by
 * position, and for kEventos the order too.
 */
#include "documents/core/vknConversaoReinf.h"

#include <array>

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::vknConversaoReinf {

namespace {

template <typename E>
using L = TEnumCodigo<E>;

// E does not take part in the resulting type: two lists of equal length are the same std::array
// whatever enum they name. It tells the reader which enum the positions belong to, but the
// compiler will not object to a list used with another enum.
template <typename E, std::size_t N>
using Indice = std::array<std::string_view, N>;

// An index list sized by the type's last value, so a missing code fails the
// build (and an extra one does not compile).
template <typename E>
constexpr std::size_t Tamanho(E ultimo) {
  // Ordinals start at 0, so the count is the last ordinal plus one: teR9015 has ordinal 25 and
  // gives 26. The caller names the last value by hand, so appending an enum value means updating
  // that argument as well as the table.
  return static_cast<std::size_t>(Ordinal(ultimo)) + 1;
}

// ---- layouts, versions, schemas and event types ----

using LO = TLayOutReinf;
using SC = TReinfSchema;

// Each row carries its own value, whereas kSchemaLayOut below has bare schemas and relies on their
// position.
constexpr L<LO> kServicos[] = {{LO::LayEnvioLoteEventos, "EnviarLoteEventos"},
                               {LO::LayConsultaLoteEventos, "ConsultarLoteEventos"}};
constexpr SC kSchemaLayOut[] = {SC::schEnvioLoteEventos, SC::schConsultaLoteEventos};
// The array takes its length from its initialisers, so a missing or an extra row breaks this
// equality. Two swapped rows would still pass; the order has to be kept by hand. The same holds
// for the length checks on kNomesSchema, kVersaoNumero and kCodigosClassTrib.
static_assert(std::size(kSchemaLayOut) == Tamanho(LO::LayConsultaLoteEventos));

// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchema[] = {
    "schevtInfoContribuinte", "schevtFechamento", "schevtTabProcesso", "schevtTomadorServicos",
    "schevtPrestadorServicos", "schevtRecursoRecebidoAssociacao", "schevtRecursoRepassadoAssociacao",
    "schevtInfoProdRural", "schevtAquisicaoProdRural", "schevtInfoCPRB", "schevtPgtosDivs", "schevtReabreEvPer",
    "schevtEspDesportivo", "schevtTotalv1", "schevtTotalConsolidv1", "schevtExclusao", "schErro",
    "schConsultaLoteEventos", "schEnvioLoteEventos", "schevt1050TabLig", "schevt4010PagtoBeneficiarioPF",
    "schevt4020PagtoBeneficiarioPJ", "schevt4040PagtoBenefNaoIdentificado", "schevt4080RetencaoRecebimento",
    "schevt4099FechamentoDirf", "schevtTotal", "schevtRet", "schevtTotalConsolid", "schevtRetConsolid"};
static_assert(std::size(kNomesSchema) == Tamanho(SC::schevtRetConsolid));

using VE = TVersaoReinf;
// The texts use underscores and must match in full, so "1.03.02" is not a version here.
constexpr L<VE> kVersao[] = {{VE::v1_03_00, "1_03_00"}, {VE::v1_03_02, "1_03_02"}, {VE::v1_04_00, "1_04_00"},
                             {VE::v1_05_00, "1_05_00"}, {VE::v1_05_01, "1_05_01"}, {VE::v2_01_01, "2_01_01"},
                             {VE::v2_01_02, "2_01_02"}};
// Not derived from the texts: the services' look-up keys.
constexpr double kVersaoNumero[] = {1.3, 1.32, 1.4, 1.5, 1.51, 2.21, 2.22};
static_assert(std::size(kVersaoNumero) == Tamanho(VE::v2_01_02));

using TE = TTipoEventoReinf;
// One row per event type, found by using the type's ordinal as index. Valor repeats that ordinal
// so that EventosEmOrdem can verify the row's place at compile time.
struct TEventoReinf {
  TE Valor;
  std::string_view Codigo;
  std::string_view Elemento;  // XML element and INI section
  SC Schema;
};
// Codigo is unique in each row but Elemento and Schema are not: evtTotal stands in rows 13 and 22,
// evtTotalContrib in rows 14 and 24. A look-up by element therefore depends on the row order, one
// by code does not.
constexpr TEventoReinf kEventos[] = {
    {TE::teR1000, "R-1000", "evtInfoContri", SC::schevtInfoContribuinte},
    {TE::teR2099, "R-2099", "evtFechaEvPer", SC::schevtFechamento},
    {TE::teR1070, "R-1070", "evtTabProcesso", SC::schevtTabProcesso},
    {TE::teR2010, "R-2010", "evtServTom", SC::schevtTomadorServicos},
    {TE::teR2020, "R-2020", "evtServPrest", SC::schevtPrestadorServicos},
    {TE::teR2030, "R-2030", "evtAssocDespRec", SC::schevtRecursoRecebidoAssociacao},
    {TE::teR2040, "R-2040", "evtAssocDespRep", SC::schevtRecursoRepassadoAssociacao},
    {TE::teR2050, "R-2050", "evtComProd", SC::schevtInfoProdRural},
    {TE::teR2055, "R-2055", "evtAqProd", SC::schevtAquisicaoProdRural},
    {TE::teR2060, "R-2060", "evtCPRB", SC::schevtInfoCPRB},
    {TE::teR2070, "R-2070", "evtPgtosDivs", SC::schevtPgtosDivs},
    {TE::teR2098, "R-2098", "evtReabreEvPer", SC::schevtReabreEvPer},
    {TE::teR3010, "R-3010", "evtEspDesportivo", SC::schevtEspDesportivo},
    {TE::teR5001, "R-5001", "evtTotal", SC::schevtTotal},
    {TE::teR5011, "R-5011", "evtTotalContrib", SC::schevtTotalConsolid},
    {TE::teR9000, "R-9000", "evtExclusao", SC::schevtExclusao},
    {TE::teR1050, "R-1050", "evtTabLig", SC::schevt1050TabLig},
    {TE::teR4010, "R-4010", "evtRetPF", SC::schevt4010PagtoBeneficiarioPF},
    {TE::teR4020, "R-4020", "evtRetPJ", SC::schevt4020PagtoBeneficiarioPJ},
    {TE::teR4040, "R-4040", "evtBenefNId", SC::schevt4040PagtoBenefNaoIdentificado},
    {TE::teR4080, "R-4080", "evtRetRec", SC::schevt4080RetencaoRecebimento},
    {TE::teR4099, "R-4099", "evtFech", SC::schevt4099FechamentoDirf},
    {TE::teR9001, "R-9001", "evtTotal", SC::schevtTotal},
    {TE::teR9005, "R-9005", "evtRet", SC::schevtRet},
    {TE::teR9011, "R-9011", "evtTotalContrib", SC::schevtTotalConsolid},
    {TE::teR9015, "R-9015", "evtRetConsolid", SC::schevtRetConsolid},
};
constexpr std::size_t kNumEventos = Tamanho(TE::teR9015);

// Guards the two uses of the row index: reading kEventos[ordinal] without a search, and turning a
// found index back into a TE by a cast. A row out of place would make both return a neighbour's
// data.
constexpr bool EventosEmOrdem() {
  for (std::size_t i = 0; i < std::size(kEventos); ++i)
    if (Ordinal(kEventos[i].Valor) != i) return false;
  // The loop visits just the rows present, so a table cut short at the end would pass it;
  // comparing the lengths catches that case.
  return std::size(kEventos) == kNumEventos;
}
static_assert(EventosEmOrdem(), "one event row per value, in value order");

// The codes column as the index list of the from-text look-up.
constexpr Indice<TE, kNumEventos> CodigosEventos() {
  Indice<TE, kNumEventos> r{};
  for (std::size_t i = 0; i < kNumEventos; ++i) r[i] = kEventos[i].Codigo;
  return r;
}
constexpr auto kCodigosEventos = CodigosEventos();

using CT = TContribuinte;
// A std::array accepts fewer initialisers than its size and fills the rest with empty views, so
// the size alone would let a short list compile. That is why the index lists are also passed to
// ListaCompleta.
constexpr Indice<CT, Tamanho(CT::tcPessoaFisica)> kNomesContribuinte = {"tcPessoaJuridica", "tcOrgaoPublico",
                                                                        "tcPessoaFisica"};
// Kept apart from the names because the two directions use different texts: ContribuinteToStr
// writes from kNomesContribuinte, StrToContribuinte reads from this list.
constexpr Indice<CT, Tamanho(CT::tcPessoaFisica)> kCodigosContribuinte = {"0", "1", "2"};
static_assert(ListaCompleta(kNomesContribuinte) && ListaCompleta(kCodigosContribuinte));

using ML = TModoLancamentoReinf;
constexpr Indice<ML, Tamanho(ML::mlExclusao)> kModoLancamento = {"inclusao", "alteracao", "exclusao"};
static_assert(ListaCompleta(kModoLancamento));

// Shared scan of the two recognisers, which differ in how contem looks for an element name. It
// stops at the first hit, so an element listed twice yields the earlier row: "[evtTotal]" stops at
// i = 13 and gives teR5001, and row 22 (teR9001) is not reached.
template <typename Busca>
TE PrimeiroEvento(bool& ok, Busca&& contem) {
  ok = false;
  for (std::size_t i = 0; i < kNumEventos; ++i)
    if (contem(kEventos[i].Elemento)) {
      ok = true;
      // The cast is valid because row i holds the value with ordinal i, as EventosEmOrdem has
      // proved.
      return static_cast<TE>(i);
    }
  // Same result as a genuine R-1000 document, so callers must test ok before using the value.
  return TE::teR1000;
}

}  // namespace

std::string LayOutReinfToServico(TLayOutReinf valor) { return EnumeradoVarToStr(valor, kServicos); }

TLayOutReinf ServicoToLayOutReinf(bool& ok, std::string_view servico) {
  return StrToEnumeradoVar(ok, servico, kServicos);
}

// The index is checked before the read, so a number cast to the enum from outside its range gives
// schErro instead of reading past the table.
TReinfSchema LayOutReinfToSchema(TLayOutReinf valor) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

// Every entry of kNomesSchema starts with the three letters "sch", which substr(3) drops:
// "schErro" becomes "Erro". The index is not checked, so valor must be a declared value.
std::string SchemaReinfToStr(TReinfSchema valor) { return std::string(kNomesSchema[Ordinal(valor)].substr(3)); }

// Defines VersaoReinfToStr and StrToVersaoReinf, declared in the header, from kVersao.
VERO_CONVERSORES_LISTA(TVersaoReinf, VersaoReinf, kVersao)

double VersaoReinfToDbl(TVersaoReinf valor) {
  // v1_03_02 has ordinal 1 and reads 1.32. A value outside the table gives 0, which no version
  // uses.
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kVersaoNumero) ? kVersaoNumero[i] : 0;
}

std::string TipoEventoReinfToStr(TTipoEventoReinf valor) { return EnumeradoIndiceToStr(valor, kCodigosEventos); }

// The look-up yields a position in kCodigosEventos, which equals the ordinal: "R-2099" is found at
// 1 and becomes teR2099.
TTipoEventoReinf StrToTipoEventoReinf(bool& ok, std::string_view codigo) {
  return static_cast<TE>(StrToEnumeradoIndice(ok, codigo, kCodigosEventos));
}

// Reads the row directly, so valor must be a declared value; the same goes for
// TipoEventoReinfToSchema.
std::string TipoEventoReinfToTag(TTipoEventoReinf valor) {
  return std::string(kEventos[Ordinal(valor)].Elemento);
}

TReinfSchema TipoEventoReinfToSchema(TTipoEventoReinf valor) { return kEventos[Ordinal(valor)].Schema; }

TTipoEventoReinf StrXmlToTipoEventoReinf(bool& ok, std::string_view xml) {
  return PrimeiroEvento(ok, [xml](std::string_view elemento) {
    // The name is searched with "<" in front but no ">" behind, so a start tag that goes on with
    // attributes such as xmlns is still found. A tag written with a namespace prefix is not, since
    // the prefix comes between "<" and the name.
    return xml.find("<" + std::string(elemento)) != std::string_view::npos;
  });
}

TTipoEventoReinf StrIniToTipoEventoReinf(bool& ok, std::string_view ini) {
  return PrimeiroEvento(ok, [ini](std::string_view elemento) {
    // Both brackets belong to the search text, so the whole section name must match:
    // "[evtTotalContrib]" does not count as "[evtTotal]" and gives teR5011. Spaces inside the
    // brackets prevent a match.
    return ini.find("[" + std::string(elemento) + "]") != std::string_view::npos;
  });
}

std::string ContribuinteToStr(TContribuinte valor) { return EnumeradoIndiceToStr(valor, kNomesContribuinte); }

TContribuinte StrToContribuinte(bool& ok, std::string_view codigo) {
  return static_cast<CT>(StrToEnumeradoIndice(ok, codigo, kCodigosContribuinte));
}

TModoLancamentoReinf StrToModoLancamentoReinf(bool& ok, std::string_view texto) {
  return static_cast<ML>(StrToEnumeradoIndice(ok, texto, kModoLancamento));
}

// ---- field codes: one line per type, its codes in declaration order ----

#define VERO_REINF_INDICE(Tipo, Nome, ultimo, ...)                                                \
  namespace {                                                                                     \
  constexpr Indice<Tipo, Tamanho(Tipo::ultimo)> k##Nome = {__VA_ARGS__};                          \
  static_assert(ListaCompleta(k##Nome), "k" #Nome " is short of codes");                         \
  }                                                                                               \
  std::string Nome##ToStr(Tipo valor) { return EnumeradoIndiceToStr(valor, k##Nome); }           \
  Tipo StrTo##Nome(bool& ok, std::string_view texto) {                                           \
    return static_cast<Tipo>(StrToEnumeradoIndice(ok, texto, k##Nome));                          \
  }

// Each use creates a private list plus its ToStr and StrTo functions. The third argument must be
// the enum's last value and the codes must follow the enum's order, as position alone links them:
// in IndSuspReinf "90" is at position 11 and becomes c90, so an ordinal is not the code's number.
// Codes are compared as text, so "1" does not match "01".
VERO_REINF_INDICE(TtpInscReinf, TpInscReinf, c4, "1", "2", "3", "4")
VERO_REINF_INDICE(TprocEmiReinf, ProcEmiReinf, c2, "0", "1", "2")
VERO_REINF_INDICE(TindRetifReinf, IndRetifReinf, c2, "1", "2")
VERO_REINF_INDICE(TindEscrituracaoReinf, IndEscrituracaoReinf, c1, "0", "1")
VERO_REINF_INDICE(TindDesoneracaoReinf, IndDesoneracaoReinf, c1, "0", "1")
VERO_REINF_INDICE(TindAcordoIsenMultaReinf, IndAcordoIsenMultaReinf, c1, "0", "1")
VERO_REINF_INDICE(TindSitPJReinf, IndSitPJReinf, c4, "0", "1", "2", "3", "4")
VERO_REINF_INDICE(TSimNaoReinf, SimNaoReinf, cN, "S", "N")
VERO_REINF_INDICE(TtpEntLigReinf, TpEntLigReinf, c4, "1", "2", "3", "4")
VERO_REINF_INDICE(TtpProcReinf, TpProcReinf, c3, "1", "2", "3")
VERO_REINF_INDICE(TindAutoriaReinf, IndAutoriaReinf, c2, "1", "2")
VERO_REINF_INDICE(TindSuspReinf, IndSuspReinf, c92, "01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13",
                  "90", "92")
VERO_REINF_INDICE(TindExistInfoReinf, IndExistInfoReinf, c3, "1", "2", "3")
VERO_REINF_INDICE(TfechRetReinf, FechRetReinf, c1, "0", "1")
VERO_REINF_INDICE(TperApurQuiReinf, PerApurQuiReinf, c2, "1", "2")
VERO_REINF_INDICE(TperApurDecReinf, PerApurDecReinf, c3, "1", "2", "3")
VERO_REINF_INDICE(TperApurSemReinf, PerApurSemReinf, c5, "1", "2", "3", "4", "5")

VERO_REINF_INDICE(TindObraReinf, IndObraReinf, c2, "0", "1", "2")
VERO_REINF_INDICE(TindCPRBReinf, IndCPRBReinf, c1, "0", "1")
VERO_REINF_INDICE(TtpRepasseReinf, TpRepasseReinf, c5, "1", "2", "3", "4", "5")
VERO_REINF_INDICE(TindComReinf, IndComReinf, c9, "1", "7", "8", "9")
VERO_REINF_INDICE(TindAquisReinf, IndAquisReinf, c7, "1", "2", "3", "4", "5", "6", "7")
VERO_REINF_INDICE(TtpAjusteReinf, TpAjusteReinf, c1, "0", "1")
VERO_REINF_INDICE(TcodAjusteReinf, CodAjusteReinf, c11, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11")
VERO_REINF_INDICE(TindNIFReinf, IndNIFReinf, c3, "1", "2", "3")
VERO_REINF_INDICE(TindTpDeducaoReinf, IndTpDeducaoReinf, c8, "1", "2", "3", "4", "5", "7", "8")
VERO_REINF_INDICE(TtpIsencaoReinf, TpIsencaoReinf, c99, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                  "99")
VERO_REINF_INDICE(TindPerReferenciaReinf, IndPerReferenciaReinf, c2, "1", "2")
VERO_REINF_INDICE(TindOrigemRecursosReinf, IndOrigemRecursosReinf, c2, "1", "2")
VERO_REINF_INDICE(TtpCompeticaoReinf, TpCompeticaoReinf, c2, "1", "2")
VERO_REINF_INDICE(TcategEventoReinf, CategEventoReinf, c4, "1", "2", "3", "4")
VERO_REINF_INDICE(TtpIngressoReinf, TpIngressoReinf, c4, "1", "2", "3", "4")
VERO_REINF_INDICE(TtpReceitaReinf, TpReceitaReinf, c5, "1", "2", "3", "4", "5")
VERO_REINF_INDICE(TrelDepReinf, RelDepReinf, c99, "1", "2", "3", "6", "9", "10", "11", "12", "99")
VERO_REINF_INDICE(TisenImunReinf, IsenImunReinf, c3, "", "1", "2", "3")

#undef VERO_REINF_INDICE

// The tax classification is a parallel list (its codes are all different,
// so it reads as an index list would).
namespace {

using CL = TclassTribReinf;
// The codes have gaps, so position and number part ways after "04": "06" is at index 5, the
// ordinal of c06.
constexpr std::string_view kCodigosClassTrib[] = {"00", "01", "02", "03", "04", "06", "07", "08", "09", "10",
                                                  "11", "13", "14", "21", "22", "60", "70", "80", "85", "99"};
static_assert(std::size(kCodigosClassTrib) == Tamanho(CL::c99));

// A function cannot return a built-in array, so the struct carries it out of ListaClassTrib. Its
// member remains a plain array of pairs, the same form as kVersao, which the converter macro below
// takes.
struct TListaClassTrib {
  L<CL> itens[std::size(kCodigosClassTrib)];
};
constexpr TListaClassTrib ListaClassTrib() {
  TListaClassTrib r{};
  // Pairs each code with the value at the same position: i = 5 gives c06 with "06", i = 19 gives
  // c99 with "99". The length assertion above keeps the cast within the declared values.
  for (std::size_t i = 0; i < std::size(kCodigosClassTrib); ++i) r.itens[i] = {static_cast<CL>(i), kCodigosClassTrib[i]};
  return r;
}
constexpr auto kClassTrib = ListaClassTrib();

}  // namespace

// Defines ClassTribReinfToStr and StrToClassTribReinf; the macro gets the inner array, not the
// struct around it.
VERO_CONVERSORES_LISTA(TclassTribReinf, ClassTribReinf, kClassTrib.itens)

}  // namespace vero::documents::vknConversaoReinf
