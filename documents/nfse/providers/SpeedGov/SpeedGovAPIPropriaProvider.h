#pragma once
// SpeedGov's own API for the national NFS-e model: the national provider
// with the DPS and the event request posted as plain XML to its "/v101"
// paths, the DPS queried by the batch protocol, error objects keyed
// "codigo_erro", and {"Message": ...} replies turned into a national error.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSpeedGovAPIPropria;
using TVozuNFSeProviderSpeedGovAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoSpeedGovAPIPropria>;

class TVozuNFSeProviderSpeedGovAPIPropria : public TVozuNFSeProviderSpeedGovAPIPropriaBase {
 public:
  using TVozuNFSeProviderSpeedGovAPIPropriaBase::TVozuNFSeProviderSpeedGovAPIPropriaBase;

  // The emission as XML, every other request as JSON.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // Only objects with a "codigo_erro" are messages.
  void ProcessarMensagemErrosJson(vero::foundation::TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp,
                                  const std::string& AListaErros) override;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  // By the batch protocol, not by the DPS identifier.
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
};

class TVozuNFSeXWebserviceSpeedGovAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;

  std::string ConsultarSituacaoLoteRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

// A reply holding {"Message": ...} as the national error object "E9999"
// with that message; any other text as it is.
std::string TratarMensagemSpeedGov(const std::string& ATexto);

}  // namespace vero::documents::nfse
