#pragma once
// The SisPMJP system: plain ABRASF 2.02 in the standard ABRASF 2 request
// wrapper, only the batch signed. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSisPMJP202;
using TVozuNFSeProviderSisPMJP202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSisPMJP202>;

}  // namespace vero::documents::nfse
