/*
 * Adjusts three occurrence settings to the note's data before the shared ABRASF 2 writer builds
 * the XML from them.
 */
#include "documents/nfse/layouts/Pronim/PronimWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_Pronim202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_Pronim202::GerarXml() {
  if (NFSe != nullptr) {
    const bool retido = NFSe->Servico.Valores.IssRetido == TnfseIssRetido::stRetencao;
    if (NFSe->OptanteSimplesNacional == TnfseSimNao::snSim || retido) OcorrAliquota = 1;
    // A withheld ISS keeps the configured occurrence.
    if (!retido) OcorrResponsavelRetencao = -1;
    // Any code but 9999999 counts as a national address here, an empty one included.
    if (NFSe->Tomador.Endereco.CodigoMunicipio != "9999999") OcorrCodigoPaisTomador = -1;
  }
  return TNFSeW_ABRASFv2::GerarXml();
}

}  // namespace vero::documents::nfse
