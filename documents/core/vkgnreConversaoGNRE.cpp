/*
 * Translates between the enumerated values of GNRE guides and the texts or numbers that stand for
 * them. Text lookups go through lists that pair a value with its text, while schema names, request
 * schemas and version numbers come from arrays indexed by a value's ordinal. Those arrays must
 * therefore keep the order in which the header declares the enums.
 */
#include "documents/core/vkgnreConversaoGNRE.h"

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::vkgnreConversaoGNRE {

namespace {

template <typename E>
using L = TEnumCodigo<E>;

using SC = TSchemaGNRE;
// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchemaGNRE[] = {"schErro", "schGNRE", "schretGNRE", "schprocGNRE",
                                                 "schconsReciGNRE"};
// Only the number of entries is checked here; two swapped names would still compile.
static_assert(std::size(kNomesSchemaGNRE) == Ordinal(SC::schconsReciGNRE) + 1u);

using LO = TLayOutGNRE;
constexpr L<LO> kServicos[] = {{LO::LayGNRERecepcao, "GNRERecepcao"},
                               {LO::LayGNRERetRecepcao, "GNRERetRecepcao"},
                               {LO::LayGNREConsultaConfigUF, "GNREConsultaConfigUF"}};

// Request schema of each layout, by ordinal.
constexpr SC kSchemaLayOut[] = {SC::schGNRE, SC::schretGNRE, SC::schconsReciGNRE};
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayGNREConsultaConfigUF) + 1u);

using VE = TVersaoGNRE;
constexpr L<VE> kVersaoGNRE[] = {{VE::ve100, "1.00"}, {VE::ve200, "2.00"}};
constexpr double kVersaoGNRENumero[] = {1, 2};
static_assert(std::size(kVersaoGNRENumero) == Ordinal(VE::ve200) + 1u);

using TG = TTipoGNRE;
constexpr L<TG> kTipoGNRE[] = {{TG::tgSimples, "0"}, {TG::tgMultiplosDocOrigem, "1"}, {TG::tgMultiplasReceitas, "2"}};

}  // namespace

// The index is not checked, so the value must be a declared one. schretGNRE has ordinal 2, and
// dropping three characters leaves "retGNRE".
std::string SchemaGNREToStr(TSchemaGNRE valor) { return std::string(kNomesSchemaGNRE[Ordinal(valor)].substr(3)); }

std::string LayOutGNREToServico(TLayOutGNRE valor) { return EnumeradoVarToStr(valor, kServicos); }

// An unknown name yields LayGNRERecepcao, a real layout, so test ok before using the result.
TLayOutGNRE ServicoToLayOutGNRE(bool& ok, std::string_view servico) {
  return StrToEnumeradoVar(ok, servico, kServicos);
}

TSchemaGNRE LayOutGNREToSchema(TLayOutGNRE valor) {
  // An ordinal beyond the table gives schErro instead of an out-of-range read. LayGNRERetRecepcao
  // is 1 and gives schretGNRE.
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

TVersaoGNRE StrToVersaoGNRE(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kVersaoGNRE); }

double VersaoGNREToDbl(TVersaoGNRE valor) { return kVersaoGNRENumero[Ordinal(valor)]; }

VERO_CONVERSORES_LISTA(TTipoGNRE, TipoGNRE, kTipoGNRE)

}  // namespace vero::documents::vkgnreConversaoGNRE
