#pragma once
// The XTRTecnologia system: JSON over REST, one RPS per emission, the note
// queried by RPS or NFS-e number in the query string, every request
// carrying the issuer's authorization key as it stands. A reply without
// "DadosNfse" is the service's error ("message" and "dados").

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoXTRTecnologia;
using TVozuNFSeProviderXTRTecnologiaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoXTRTecnologia>;

class TVozuNFSeProviderXTRTecnologia : public TVozuNFSeProviderXTRTecnologiaBase {
 public:
  using TVozuNFSeProviderXTRTecnologiaBase::TVozuNFSeProviderXTRTecnologiaBase;

  // The RPS JSON goes as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

  // An error reply (no "DadosNfse") adds its one error; true when it did.
  static bool LerErroJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta);

 protected:
  // The batch checks and each RPS written, its saved copy masked.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  // The note of a query reply: its numbers into the response, the whole
  // reply into the note of its RPS (else its NFS-e number), saved.
  void LerNotaConsultada(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
