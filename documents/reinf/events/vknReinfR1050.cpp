/*
 * Writes and reads the ideEntLig group of the linked-entities event from one field table,
 * kIdeEntLig, so the XML and the INI share tags, sizes and order. The writer takes from
 * ModoLancamento whether the entity's type is left out, the reader from its ADados argument; both
 * ask the same predicate.
 */
#include "documents/reinf/events/vknReinfR1050.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r1050 {

namespace {

using namespace campos;

inline constexpr TDescricaoCampo<TideEntLig> kIdeEntLig[] = {
    Linha<TideEntLig>("tpEntLig", F::fcTexto, 1, 1, M,
                      Codigo<&TideEntLig::tpEntLig, TpEntLigReinfToStr, StrToTpEntLigReinf>(), I::Codigo, "1"),
    Linha<TideEntLig>("cnpjLig", F::fcTexto, 1, 14, M, Membro<&TideEntLig::cnpjLig>()),
    Linha<TideEntLig>("iniValid", F::fcTexto, 7, 7, M, Membro<&TideEntLig::iniValid>()),
    Linha<TideEntLig>("fimValid", F::fcTexto, 7, 7, O, Membro<&TideEntLig::fimValid>()),
};

// An exclusion names the entity without its type, in both forms.
bool ForaDaExclusao(const TDescricaoCampo<TideEntLig>& c) { return c.Tag != "tpEntLig"; }

}  // namespace

void TevtTabLig::GerarDadosTabela() { GerarIdeEntLig(infoLig.ideEntLig); }

void TevtTabLig::GerarIdeEntLig(const TideEntLig& AIde) {
  const bool exclusao = ModoLancamento == TModoLancamentoReinf::mlExclusao;
  Gerador().GerarGrupo("ideEntLig");
  // The filter is asked row by row: in an exclusion tpEntLig is dropped and cnpjLig, iniValid and
  // fimValid remain.
  GerarCampos(Gerador(), AIde, kIdeEntLig, {},
              [exclusao](const TDescricaoCampo<TideEntLig>& c) { return !exclusao || ForaDaExclusao(c); });
  Gerador().GerarGrupo("/ideEntLig");
}

// With ADados false the type is not read, so tpEntLig keeps what it held, c1 in a new event.
void TevtTabLig::LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) {
  for (const TDescricaoCampo<TideEntLig>& c : kIdeEntLig)
    if (ADados || ForaDaExclusao(c)) LerCampoIni(AIni, "ideEntLig", infoLig.ideEntLig, c);
}

}  // namespace vero::documents::reinf::r1050
