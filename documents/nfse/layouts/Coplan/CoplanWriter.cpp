#include "documents/nfse/layouts/Coplan/CoplanWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_Coplan201::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_Coplan201::GerarXml() {
  if (NFSe != nullptr)
    OcorrResponsavelRetencao = NFSe->Servico.Valores.IssRetido == TnfseIssRetido::stNormal ? -1 : 0;
  return TNFSeW_ABRASFv2::GerarXml();
}

}  // namespace vero::documents::nfse
