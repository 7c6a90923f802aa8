/*
 * Writes the reactivation event as two sibling groups, the benefit's identification and the two
 * dates, and reads them from INI sections of the same names. One table per group serves both
 * directions, and both groups are written without a condition.
 */
#include "documents/esocial/vkesS2418.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2418 {

using namespace grupos;

namespace {

using IB = TIdeBeneficio;
// The number takes exactly 20 characters here, where the change event in s2416 accepts 0 to 30.
inline constexpr TDescricaoCampo<IB> kIdeBeneficio[] = {
    ComIni(Linha<IB>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&IB::cpfBenef>()), TTipoIni::Texto),
    ComIni(Linha<IB>("nrBeneficio", F::fcTexto, 20, 20, M, Membro<&IB::nrBeneficio>()), TTipoIni::Texto),
};

using IR = TInfoReativ;
// Both dates use "0" as the default text for a missing INI key.
inline constexpr TDescricaoCampo<IR> kInfoReativ[] = {
    ComIni(Linha<IR>("dtEfetReativ", F::fcData, 10, 10, M, Data<&IR::dtEfetReativ>()), TTipoIni::Data, "0"),
    ComIni(Linha<IR>("dtEfeito", F::fcData, 10, 10, M, Data<&IR::dtEfeito>()), TTipoIni::Data, "0"),
};

}  // namespace

void TEvtReativBen::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBeneficio");
  GerarCampos(g, ideBeneficio, kIdeBeneficio);
  g.GerarGrupo("/ideBeneficio");
  g.GerarGrupo("infoReativ");
  GerarCampos(g, infoReativ, kInfoReativ);
  g.GerarGrupo("/infoReativ");
}

void TEvtReativBen::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideBeneficio", ideBeneficio, kIdeBeneficio);
  LerCamposIni(AIni, "infoReativ", infoReativ, kInfoReativ);
}

}  // namespace vero::documents::esocial::s2418
