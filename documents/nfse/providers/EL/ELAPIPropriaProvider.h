#pragma once
// EL's own API on the national model: the national provider with the
// access key in the query of every address, the event request inside
// EL's "evento" (whose "infEvento" is signed), any successful event read
// as the note cancelled, and replies cleaned of escaping before the JSON
// readers (a text that is neither JSON nor XML becomes the "E9999" error).

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

class TVozuNFSeXWebserviceELAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;

  std::string TratarXmlRetornado(const std::string& aXML) override;
};

extern const TDefinicaoProvedor kDefinicaoELAPIPropria;
using TVozuNFSeProviderELAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoELAPIPropria>;

class TVozuNFSeProviderELAPIPropria : public TVozuNFSeProviderELAPIPropriaBase {
 public:
  using TVozuNFSeProviderELAPIPropriaBase::TVozuNFSeProviderELAPIPropriaBase;

  // The operation's address, the path, then "?token=" and the access key
  // (URL-encoded; masked where errors show the address).
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

 protected:
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
