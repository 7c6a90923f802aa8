#pragma once
// The HM2 system: the ABRASF 2.03 batch over REST, the signed batch as the
// "xml" member of a JSON body; the query by RPS, the period queries and
// the cancellation are small JSON objects, and every answer is JSON (a
// reply that is not becomes one error "E9999" in the client's clean-up).
// Every address takes "?sys=TRB".

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoHM2203;
using TVozuNFSeProviderHM2203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoHM2203>;

class TVozuNFSeProviderHM2203 : public TVozuNFSeProviderHM2203Base {
 public:
  using TVozuNFSeProviderHM2203Base::TVozuNFSeProviderHM2203Base;

  // The message lists of a JSON answer: the member AListaErros, "erros"
  // and "erro" into the errors, "Alertas" and "alertas" into the alerts;
  // each an object or an array of them.
  virtual void ProcessarMensagemErros(vero::foundation::TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp,
                                      const std::string& AListaErros);
  using TVozuNFSeProviderHM2203Base::ProcessarMensagemErros;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  // The answer reading every service shares.
  void LerRespostaJson(TNFSeWebserviceResponse& AResposta);
  // The body of both period queries.
  void PrepararConsultaServicos(TNFSeConsultaNFSeResponse& AResposta);
};

}  // namespace vero::documents::nfse
