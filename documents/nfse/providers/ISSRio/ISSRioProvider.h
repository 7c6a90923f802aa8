#pragma once
// The Rio de Janeiro system: ABRASF 1.00 batch services and a unit
// emission ("GerarNfse") whose request is rewritten into the city's
// schema namespace once validated, every operation with the escaped
// message in "inputXML".

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSRio;
using TVozuNFSeProviderISSRioBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSRio>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderISSRio : public TVozuNFSeProviderISSRioBase {
 public:
  using TVozuNFSeProviderISSRioBase::TVozuNFSeProviderISSRioBase;

 protected:
  // meUnitario: the notes' RPS in "GerarNfseEnvio".
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  // meUnitario: the one "CompNfse" of the answer into the note of its RPS.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
