#pragma once
// The SafeWeb system: unprefixed operation elements in its own service
// namespace (the city's "NameSpace"), each with a "cabecalho" and a
// lower-camel request element, both escaped; its header message is fixed
// when the provider is configured.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSafeWeb200;
using TVozuNFSeProviderSafeWeb200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSafeWeb200>;

class TVozuNFSeProviderSafeWeb200 : public TVozuNFSeProviderSafeWeb200Base {
 public:
  using TVozuNFSeProviderSafeWeb200Base::TVozuNFSeProviderSafeWeb200Base;

 protected:
  // Its CabecalhoEnvio: environment, issuer's user as CNPJ, city code.
  void AjustarConfiguracao() override;
};

}  // namespace vero::documents::nfse
