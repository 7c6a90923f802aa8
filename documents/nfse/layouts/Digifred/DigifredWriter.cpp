/*
 * Switches off both Id texts and builds the NFS-e document directly, returning false when there is
 * no note.
 */
#include "documents/nfse/layouts/Digifred/DigifredWriter.h"

namespace vero::documents::nfse {

void TNFSeW_DigifredAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  OmitirIdNFSe = true;
  OmitirIdDPS = true;
}

bool TNFSeW_DigifredAPIPropria::GerarXml() {
  if (NFSe == nullptr) return false;
  Document().Clear();
  return GerarXmlNFSe();
}

}  // namespace vero::documents::nfse
