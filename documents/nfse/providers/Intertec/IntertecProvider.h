#pragma once
// The Intertec system: Giap's own layout, messages, headers and replies,
// with its own writer and reader names, and a refused access (status 401)
// always an error.

#include <string>

#include "documents/nfse/providers/Giap/GiapProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoIntertec;
using TVozuNFSeProviderIntertecBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderGiap, kDefinicaoIntertec>;

class TVozuNFSeProviderIntertec : public TVozuNFSeProviderIntertecBase {
 public:
  using TVozuNFSeProviderIntertecBase::TVozuNFSeProviderIntertecBase;

 protected:
  // Giap's reading, then one more error for a status 401: with its
  // message a second equal error, without one an error of no text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
