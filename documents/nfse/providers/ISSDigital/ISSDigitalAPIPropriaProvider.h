#pragma once
// The ISSDigital own API over the national DPS: the signed DPS in CDATA of
// the SOAP "RecepcionarDps", the situation and batch queries as small
// signed documents of the national namespace escaped in "ConsultarStatusDps"
// and "ConsultarDps"; the other national services stay JSON. Its message
// lists: "erros" of "erro" items (or one bare), "L000" codes alerts.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSDigitalAPIPropria;
using TVozuNFSeProviderISSDigitalAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoISSDigitalAPIPropria>;

class TVozuNFSeProviderISSDigitalAPIPropria : public TVozuNFSeProviderISSDigitalAPIPropriaBase {
 public:
  using TVozuNFSeProviderISSDigitalAPIPropriaBase::TVozuNFSeProviderISSDigitalAPIPropriaBase;

  // The operation's URL with the current path and method; XML for the
  // emission and the two queries, JSON for the rest.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;

 private:
  // The situation and batch queries: one shape, its root named.
  void PrepararConsulta(TNFSeWebserviceResponse& AResposta, const std::string& ARaiz);
  void TratarRetornoConsulta(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
