#pragma once
// The ISSIntel system: ABRASF 1.00 on the short ABRASF namespace, the
// message itself in each operation element; service namespace and action
// are the city's of the environment. Its error lists may come with
// lower-case names, and its server's error pages become one message.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSIntel;
using TVozuNFSeProviderISSIntelBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSIntel>;

// Its rows, and the step no row says.
class TVozuNFSeProviderISSIntel : public TVozuNFSeProviderISSIntelBase {
 public:
  using TVozuNFSeProviderISSIntelBase::TVozuNFSeProviderISSIntelBase;

 protected:
  // The family's reading, then the list's items once more by their
  // lower-case "codigo", "mensagem" and "correcao".
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

}  // namespace vero::documents::nfse
