#pragma once
// The Bauhaus system: JSON over REST, one RPS per emission, the note
// queried by RPS or NFS-e number in the query string, cancelled or
// substituted by small JSON requests; every request carries the issuer's
// authorization key as it stands. A query reply may bring the NFS-e XML
// packed, which is saved beside the note's JSON.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoBauhaus;
using TVozuNFSeProviderBauhausBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoBauhaus>;

class TVozuNFSeProviderBauhaus : public TVozuNFSeProviderBauhausBase {
 public:
  using TVozuNFSeProviderBauhausBase::TVozuNFSeProviderBauhausBase;

  // The RPS JSON goes as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

  // The service's "Message" object, when the reply has one, as one error;
  // true when it added it.
  static bool LerErroJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta);

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Its own checks and message: no RPS is written for it.
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;

 private:
  // The note of a query reply: its numbers into the response, the whole
  // reply into the note of its RPS (else its NFS-e number), saved, and the
  // packed XML it may carry saved beside it.
  void LerNotaConsultada(TNFSeWebserviceResponse& AResposta);
  void SalvarXmlCompactado(TNFSeWebserviceResponse& AResposta, TNotaFiscal& ANota, const std::string& AConteudo);
  // The cancellation and substitution replies: the note's number and the
  // cancellation date.
  void LerCancelamento(TNFSeCancelaNFSeResponse& AResposta);
};

}  // namespace vero::documents::nfse
