#pragma once
// ModernizacaoPublica's own JSON API on the national DPS: the DPS and the
// event posted as plain XML to the operation's address, Basic
// authorization, its own message objects, and answers that are not JSON
// turned into a JSON error.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoModernizacaoPublicaAPIPropria;
using TVozuNFSeProviderModernizacaoPublicaAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoModernizacaoPublicaAPIPropria>;

class TVozuNFSeProviderModernizacaoPublicaAPIPropria : public TVozuNFSeProviderModernizacaoPublicaAPIPropriaBase {
 public:
  using TVozuNFSeProviderModernizacaoPublicaAPIPropriaBase::TVozuNFSeProviderModernizacaoPublicaAPIPropriaBase;

  // The operation's address as it is (no path), the provider's method.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The named member, "erros" and "erro" into Erros, "Alertas" and
  // "alertas" into Alertas: arrays of objects, an object, or a text code
  // with the reply's "mensagem".
  void ProcessarMensagemErrosJson(vero::foundation::TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp,
                                  const std::string& AListaErros) override;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

class TVozuNFSeXWebserviceModernizacaoPublicaAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;

  // "Authorization: Basic " + Base64(user ":" password).
  void DefinirHeaders(vero::foundation::THttpHeader& AHeaders) override;
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

// A PDF as it is; a JSON reply with "sucesso" "false" as its "mensagem";
// JSON as it is; anything else the national JSON error "E9999" quoting it.
std::string TratarRespostaModernizacaoPublica(const std::string& ATexto);

}  // namespace vero::documents::nfse
