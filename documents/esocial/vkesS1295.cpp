/*
 * Reads the responsible person's section only when SecaoIniPresente finds it by nmResp; otherwise
 * ideRespInf keeps what it held.
 */
#include "documents/esocial/vkesS1295.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1295 {

void TEvtTotConting::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  if (SecaoIniPresente(AIni, "ideRespInf", "nmResp"))
    LerCamposIni(AIni, "ideRespInf", ideRespInf, grupos::kIdeRespInf);
}

}  // namespace vero::documents::esocial::s1295
