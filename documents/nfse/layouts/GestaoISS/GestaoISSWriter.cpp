/*
 * Fits the ABRASF 2.0x writer to this layout by running each inherited step and adding to it:
 * settings adjusted by class name, an optant's rate forced before GerarXml, the IBS/CBS group
 * appended after the declaration.
 */
#include "documents/nfse/layouts/GestaoISS/GestaoISSWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_GestaoISS202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_GestaoISS202::GerarXml() {
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) OcorrAliquota = 1;
  return TNFSeW_ABRASFv2::GerarXml();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GestaoISS202::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

}  // namespace vero::documents::nfse
