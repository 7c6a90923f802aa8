/*
 * Decides for each note whether ValorIss is forced into the shared ABRASF 2 document, then leaves
 * the whole build to the base writer.
 */
#include "documents/nfse/layouts/DeISS/DeISSWriter.h"

#include <string>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_DeISS203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_DeISS203::GerarXml() {
  if (NFSe != nullptr) {
    const bool retido = NFSe->Servico.Valores.IssRetido == TnfseIssRetido::stRetencao;
    // The incidence city as its text against the provider's city code.
    const bool foraDoMunicipio =
        std::to_string(NFSe->Servico.MunicipioIncidencia) != NFSe->Prestador.Endereco.CodigoMunicipio;
    // Withheld ISS with a taker marked snNao gives 1; local ISS that is not withheld gives -1.
    OcorrValorIss =
        (retido || foraDoMunicipio) && NFSe->Tomador.TomadorSubstitutoTributario == TnfseSimNao::snNao ? 1 : -1;
  }
  return TNFSeW_ABRASFv2::GerarXml();
}

}  // namespace vero::documents::nfse
