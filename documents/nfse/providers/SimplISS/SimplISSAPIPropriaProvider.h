#pragma once
// SimplISS's own API for the national NFS-e model: the national provider
// with no schema check, its own event request (the rejections' motive in
// "infRej", the request number always 1 and not written) and event reply
// (its messages and date alone), and a client that cleans the answer and
// turns a bare text into the national error reply.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSimplISSAPIPropria;
using TVozuNFSeProviderSimplISSAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoSimplISSAPIPropria>;

class TVozuNFSeProviderSimplISSAPIPropria : public TVozuNFSeProviderSimplISSAPIPropriaBase {
 public:
  using TVozuNFSeProviderSimplISSAPIPropriaBase::TVozuNFSeProviderSimplISSAPIPropriaBase;
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

 protected:
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
};

class TVozuNFSeXWebserviceSimplISSAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

// The client's clean-up of an answer's body: a PDF as it is; else
// decoded and freed of declaration, blanks between tags and prefixes; a
// text that is neither JSON nor XML becomes the national error reply.
std::string TratarRetornoSimplISSAPIPropria(const std::string& ACorpo);

}  // namespace vero::documents::nfse
