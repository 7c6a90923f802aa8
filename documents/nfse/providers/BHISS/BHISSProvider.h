#pragma once
// The BHISS system: ABRASF 1.00 on the short ABRASF namespace, header and
// message in CDATA sections, and a unit emission ("GerarNfse") of up to
// three RPS in a small batch of its own, with its own range query.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoBHISS;
using TVozuNFSeProviderBHISSBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoBHISS>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderBHISS : public TVozuNFSeProviderBHISSBase {
 public:
  using TVozuNFSeProviderBHISSBase::TVozuNFSeProviderBHISSBase;

 protected:
  // By number and by range only, both as "ConsultarNfseFaixaEnvio".
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  // meUnitario: "GerarNfseEnvio" around its own "LoteRps".
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
