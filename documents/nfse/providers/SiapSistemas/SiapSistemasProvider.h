#pragma once
// The SiapSistemas system: a service per city alias (its namespace and
// actions are the city's "AliasCidade" followed by "RPS" and
// "RPSaction/"), header and message unescaped one after the other in an
// ".Execute" operation element, lower-case message roots in its "nfse"
// prefix, a fixed header and a batch of its own (the issuer's "Cnpj"
// wrapping its number, Id and version as elements).

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSiapSistemas203;
using TVozuNFSeProviderSiapSistemas203Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSiapSistemas203>;

class TVozuNFSeProviderSiapSistemas203 : public TVozuNFSeProviderSiapSistemas203Base {
 public:
  using TVozuNFSeProviderSiapSistemas203Base::TVozuNFSeProviderSiapSistemas203Base;

 protected:
  // The batches' own form; a unit or test emission is the root around
  // the RPS.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
