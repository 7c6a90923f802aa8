#pragma once
// The Recife system: ABRASF 1.00 batch services and a unit emission
// ("GerarNfse") whose message goes out in the city's schema namespace,
// every operation with the escaped message in "inputXML".

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSRecife;
using TVozuNFSeProviderISSRecifeBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSRecife>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderISSRecife : public TVozuNFSeProviderISSRecifeBase {
 public:
  using TVozuNFSeProviderISSRecifeBase::TVozuNFSeProviderISSRecifeBase;

 protected:
  // meUnitario: the notes' RPS in "GerarNfseEnvio".
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  // meUnitario: each "CompNfse" of "ListaNfse" into the note of its RPS.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
