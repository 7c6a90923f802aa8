#pragma once
// ABase's own API for the national NFS-e model: the national provider with
// the DPS and the cancellation event posted as plain XML to its paths, the
// batch and the DPS queried by GET paths, every reply read as XML with an
// "Erros"/"Erro" list, and the access key as a bearer token on each call.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoABaseAPIPropria;
using TVozuNFSeProviderABaseAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoABaseAPIPropria>;

class TVozuNFSeProviderABaseAPIPropria : public TVozuNFSeProviderABaseAPIPropriaBase {
 public:
  using TVozuNFSeProviderABaseAPIPropriaBase::TVozuNFSeProviderABaseAPIPropriaBase;

  // The emission and the event as XML, every other request as JSON.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

  // "L000" codes as alerts, the others as errors; the items of "Erros"
  // once more as alerts (a bare "Erro" of it too).
  void ProcessarMensagemErrosXml(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                 const std::string& ALista = "Erros", const std::string& AMensagem = "Erro");

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
};

class TVozuNFSeXWebserviceABaseAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;

  std::string ConsultarLoteRps(const std::string& ACabecalho, const std::string& AMSG) override;
  // Always "Authorization: Bearer " + the access key.
  void DefinirHeaders(vero::foundation::THttpHeader& AHeaders) override;
  // The reply stays XML: the body's content cleaned; a bare "<Erro>" becomes
  // an "Erros" list of one item with an empty code. A PDF as it came.
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

}  // namespace vero::documents::nfse
