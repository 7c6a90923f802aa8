#include "documents/nfse/layouts/Virtual/VirtualWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_Virtual202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_Virtual202::DefinirIDRps() { NFSe->InfID.ID = "\"\""; }
void TNFSeW_Virtual202::DefinirIDDeclaracao() { NFSe->InfID.ID = "\"\""; }

}  // namespace vero::documents::nfse
