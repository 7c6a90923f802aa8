#pragma once
// The Fiorilli system, ABRASF 2.00: each data message as it is (not
// escaped) in an operation element of the city's service, followed by the
// web-service user and password; no header travels. The batch number goes
// as a plain integer.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceFiorilli200 = "http://ws.issweb.fiorilli.com.br/";

extern const TDefinicaoProvedor kDefinicaoFiorilli200;

using TVozuNFSeProviderFiorilli200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoFiorilli200>;
class TVozuNFSeProviderFiorilli200 : public TVozuNFSeProviderFiorilli200Base {
 public:
  using TVozuNFSeProviderFiorilli200Base::TVozuNFSeProviderFiorilli200Base;

  // Once the city's parameters are read: what it signs.
  void CarregarURL() override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
