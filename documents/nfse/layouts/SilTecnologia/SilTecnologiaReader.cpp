#include "documents/nfse/layouts/SilTecnologia/SilTecnologiaReader.h"

#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"

namespace vero::documents::nfse {

// The same keys as the provider's, the city name staying the issuer's.
void TNFSeR_SilTecnologiaAPIPropria::LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni) {
  TNFSeR_PadraoNacional::LerINISecaoEmitente(AIni);
  if (AIni.SectionExists("Emitente"))
    LerChavesIni<TDadosPrestador>(AIni, "Emitente", NFSe->Emitente, Provider, padraonacional::kIniEmitentePrestador);
}

}  // namespace vero::documents::nfse
