#pragma once
// The CIGA system: ABRASF 1.00 on the short ABRASF namespace through the
// ABRASF service interface, header and message in CDATA sections; its
// error pages come back as messages, whatever the HTTP status, and it
// reads its cancellation reply in its own way.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoCIGA;
using TVozuNFSeProviderCIGABase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoCIGA>;

// Its rows, and the step no row says.
class TVozuNFSeProviderCIGA : public TVozuNFSeProviderCIGABase {
 public:
  using TVozuNFSeProviderCIGABase::TVozuNFSeProviderCIGABase;

 protected:
  // "Cancelamento" or "RetCancelamento" into the cancellation record.
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
