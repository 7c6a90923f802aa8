#pragma once
// The DBSeller system, ABRASF 1.00: every operation "e:" + its name with
// the message as a CDATA section in "xml", no action, the answer under
// "return"; the operations' namespace is the address's base followed by
// "/webservice/index/" and the environment's name. Its own error element
// is read where the ABRASF list is missing.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoDBSeller;
using TVozuNFSeProviderDBSellerBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoDBSeller>;

class TVozuNFSeProviderDBSeller : public TVozuNFSeProviderDBSellerBase {
 public:
  using TVozuNFSeProviderDBSellerBase::TVozuNFSeProviderDBSellerBase;

 protected:
  // The list when the root has it; else "ErroWebServiceResposta"'s
  // MensagemErro (with its CodigoErro) when it has a text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

}  // namespace vero::documents::nfse
