/*
 * Writes one contribSind group per contribution in the list and fills that list from numbered INI
 * sections, with the table kContribSind describing both fields for the two directions.
 */
#include "documents/esocial/vkesS1300.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1300 {

using namespace grupos;

namespace {

using CS = TContribSindItem;
inline constexpr TDescricaoCampo<CS> kContribSind[] = {
    ComIni(Linha<CS>("cnpjSindic", F::fcTexto, 14, 14, M, Membro<&CS::cnpjSindic>()), TTipoIni::Texto),
    ComIni(Linha<CS>("vlrContribSind", F::fcDecimal2, 1, 14, M, Membro<&CS::vlrContribSind>()), TTipoIni::Numero),
};

}  // namespace

void TEvtContrSindPatr::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TContribSindItem &c : contribSind) {
    g.GerarGrupo("contribSind");
    GerarCampos(g, c, kContribSind);
    g.GerarGrupo("/contribSind");
  }
  // Checked after the loop, so the groups beyond 999 are already written when the limit is tested.
  AGrupos.AlertaLimite(contribSind.Count(), 999, "contribSind", "Lista de Contribuição Sindical");
}

void TEvtContrSindPatr::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  // The second argument, the section's cnpjSindic, goes unused because kContribSind reads that key
  // again into the new item.
  LerSecoesNumeradasIni(AIni, "contribSind", 3, "cnpjSindic", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, contribSind.New(), kContribSind);
  });
}

}  // namespace vero::documents::esocial::s1300
