#include "documents/nfse/layouts/Etherium/EtheriumWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

void TNFSeW_Etherium204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Etherium204::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  no->AppendChild(GerarXMLIBSCBSNFSe());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Etherium204::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  no->AppendChild(Campo(TFormatoCampo::fcTexto, "#32", "cNBS", 1, 9, 1, NFSe->Servico.CodigoNBS, "Código NBS"));
  return no;
}

}  // namespace vero::documents::nfse
