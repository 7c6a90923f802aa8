#include "documents/nfse/layouts/Abaco/AbacoWriter.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

void TNFSeW_Abaco::DefinirIDRps() {
  NFSe->InfID.ID = vero::foundation::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

}  // namespace vero::documents::nfse
