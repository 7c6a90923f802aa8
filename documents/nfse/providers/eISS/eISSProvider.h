#pragma once
// The eISS system: JSON over REST with a bearer token. The token request
// sends the issuer's access key, CNPJ and city code and is answered with
// the token itself; the import sends every RPS of the list in one "Notas"
// array, Base64-encoded, under the token of the last token request. Its
// replies are read only for the service's "message".

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoeISS;
using TVozuNFSeProvidereISSBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioJSON, kDefinicaoeISS>;

class TVozuNFSeProvidereISS : public TVozuNFSeProvidereISSBase {
 public:
  using TVozuNFSeProvidereISSBase::TVozuNFSeProvidereISSBase;

  // Each RPS JSON followed by a comma.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml + ","; }
  // {"Notas":[...]} of the joined documents, without line breaks, in
  // Base64.
  static std::string MensagemImportacao(const std::string& AJuntos);

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;

 private:
  void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);
};

}  // namespace vero::documents::nfse
