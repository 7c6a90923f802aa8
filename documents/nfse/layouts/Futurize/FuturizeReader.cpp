#include "documents/nfse/layouts/Futurize/FuturizeReader.h"

#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::nfse {

void TNFSeR_Futurize202::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerServico(ANode);
  TDadosServico& s = NFSe->Servico;
  // Beside Servico, overwritten even when absent. Our own RPS carries them
  // inside Servico, where its writer puts them: read there only in an RPS.
  const TVozuXmlNode* lugar = ANode;
  if (tpXML == TtpXML::txmlRPS && FilhoLocal(ANode, "CTribNac") == nullptr && FilhoLocal(ANode, "cNBS") == nullptr)
    if (const TVozuXmlNode* servico = FilhoLocal(ANode, "Servico")) lugar = servico;
  std::string codigo = LerTextoFilho(lugar, "CTribNac");
  if (codigo.empty() && lugar != ANode) codigo = LerTextoFilho(lugar, "cTribNac");
  // An absent code stays empty (the normaliser would make one up).
  s.ItemListaServico = codigo.empty() ? std::string() : NormatizarItemListaServico(codigo);
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.CodigoNBS = LerTextoFilho(lugar, "cNBS");
}

}  // namespace vero::documents::nfse
