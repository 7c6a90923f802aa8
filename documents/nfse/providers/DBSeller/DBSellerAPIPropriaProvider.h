#pragma once
// The DBSeller own API over the national layout: the notes' NFS-e documents
// go one after the other through the 1.00 service's batch operation (the
// same "e:" operations, CDATA in "xml", the namespace of the address and
// the environment), the batch situation is asked in ABRASF form, an event
// is built as a whole "evento" document, and "L000" messages are alerts.
// The client has no event operation: the event run ends at the base's
// answer once its document is made and saved.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoDBSellerAPIPropria;
using TVozuNFSeProviderDBSellerAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderNacionalXml, kDefinicaoDBSellerAPIPropria>;

class TVozuNFSeProviderDBSellerAPIPropria : public TVozuNFSeProviderDBSellerAPIPropriaBase {
 public:
  using TVozuNFSeProviderDBSellerAPIPropriaBase::TVozuNFSeProviderDBSellerAPIPropriaBase;

  // The operation's URL with the current path and method; "application/json"
  // for the national queries, "text/xml" for the rest.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The list's messages ("L000": alerts), else the system's error element;
  // then the alert list, else the root's own MensagemErro as an alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

  // The event reply as the system would give it (no operation sends one).
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
