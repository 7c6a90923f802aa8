#pragma once
// The ISSLencois system: SOAP 1.2, one note issued from one RPS and its
// cancellation, each call carrying the issuer's registration and password
// beside the message escaped in "xml"; the service namespace (prefix apl2)
// is the city's, and so is the action root. The reply embeds the note,
// loaded into the component's first note.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSLencois;
using TVozuNFSeProviderISSLencoisBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoISSLencois>;

class TVozuNFSeProviderISSLencois : public TVozuNFSeProviderISSLencoisBase {
 public:
  using TVozuNFSeProviderISSLencoisBase::TVozuNFSeProviderISSLencoisBase;

  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem child of the list (else of the root): "Codigo",
  // "Descricao" (else the item's whole text) and "AvisoTecnico".
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
