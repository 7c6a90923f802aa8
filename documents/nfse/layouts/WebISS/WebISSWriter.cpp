#include "documents/nfse/layouts/WebISS/WebISSWriter.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

namespace {

// The group as a child of the element, or of its child of that name.
const TVozuXmlNode* GrupoIBSCBS(const TVozuXmlNode* no, std::string_view filho) {
  if (const TVozuXmlNode* g = FilhoLocal(no, "IBSCBS")) return g;
  return FilhoLocal(FilhoLocal(no, filho), "IBSCBS");
}

}  // namespace

void TNFSeW_WebISS202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_WebISS202::GerarXml() {
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) OcorrAliquota = 1;
  return TNFSeW_ABRASFv2::GerarXml();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_WebISS202::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

void TNFSeR_WebISS202::LerInfNfse(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerInfNfse(ANode);
  LerXMLIBSCBSNFSe(GrupoIBSCBS(ANode, "InfNfse"), NFSe->infNFSe.IBSCBS);
}

void TNFSeR_WebISS202::LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerInfDeclaracaoPrestacaoServico(ANode);
  LerXMLIBSCBS(GrupoIBSCBS(ANode, "InfDeclaracaoPrestacaoServico"), NFSe->IBSCBS);
}

}  // namespace vero::documents::nfse
