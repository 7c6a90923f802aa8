#pragma once
// The BWSistemas system (ABRASF 2.00, one note at a time): user and password
// travel in a "Credenciais" group of every request, the messages as XML in
// the body, actions without a namespace; its own special-regime codes and
// no schema validation.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoBWSistemas200;
using TVozuNFSeProviderBWSistemas200Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoBWSistemas200>;

class TVozuNFSeProviderBWSistemas200 : public TVozuNFSeProviderBWSistemas200Base {
 public:
  using TVozuNFSeProviderBWSistemas200Base::TVozuNFSeProviderBWSistemas200Base;

 protected:
  // The root without a namespace, the credentials as its first child.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  // "Pedido" alone (the client puts "CancelarNfseEnvio" around it), with
  // the city code given with the request.
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
