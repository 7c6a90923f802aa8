#pragma once
// The AEG system: ABRASF 2.02 messages through an RPC-style service of its
// own, the escaped message alone in "nfseDadosMsg". The keys go inside
// every message: once validated, it is rebuilt in the ABRASF namespace with
// a "MetodoInfo" block (keys, method version) at the end of its root. Its
// answers report problems as "Resultado" elements.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoAEG202;
using TVozuNFSeProviderAEG202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoAEG202>;

class TVozuNFSeProviderAEG202 : public TVozuNFSeProviderAEG202Base {
 public:
  using TVozuNFSeProviderAEG202Base::TVozuNFSeProviderAEG202Base;

  // The family's validation of the message as built, then the rebuilt
  // message (the root and the method by the operation).
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  // Every "Resultado" of the answer's root is an error; nothing else is
  // read.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

// The message rebuilt for AEG: the content of its root R (the family's
// root AOrigem, R when empty) under "<R xmlns=ABRASF 2.0x>", the keys and
// the method version at the end; the message as it is for an operation
// without a root of its own.
std::string MensagemAEG(conv::TMetodo AMetodo, const std::string& AMensagem, const std::string& AChaveAcesso,
                        const std::string& AChaveAutoriz);

}  // namespace vero::documents::nfse
