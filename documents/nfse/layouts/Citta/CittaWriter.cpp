#include "documents/nfse/layouts/Citta/CittaWriter.h"

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"

namespace vero::documents::nfse {

void TNFSeW_CittaAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  AplicarAjustesPadraoNacional(*this, ClassName());
}

// The NFS-e document runs Configuracao and loads the service table itself.
bool TNFSeW_CittaAPIPropria::GerarXml() {
  if (NFSe == nullptr) return false;
  Document().Clear();
  return GerarXmlNFSe();
}

}  // namespace vero::documents::nfse
