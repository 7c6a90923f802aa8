#pragma once
// The Elmar system: ABRASF 2.02 over REST with a bearer token. The batch is
// posted bare to a path of the user and the CNPJ, which every later
// request of the provider keeps; the other operations travel in the
// standard ABRASF 2 request wrapper.

#include <memory>
#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoElmar202;
using TVozuNFSeProviderElmar202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoElmar202>;

class TVozuNFSeProviderElmar202 : public TVozuNFSeProviderElmar202Base {
 public:
  using TVozuNFSeProviderElmar202Base::TVozuNFSeProviderElmar202Base;

  // Content type of the next clients; empty until an emission sets it.
  std::string MimeType;

  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

 protected:
  // "<LoteRps>" around the RPS, no namespace, number or provider; the
  // path, method and content type of the batch.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  // Only the answer's messages: an error list is no success.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
