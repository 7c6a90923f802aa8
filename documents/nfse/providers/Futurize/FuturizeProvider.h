#pragma once
// The Futurize system: ABRASF 2.02 in the standard request wrapper, one RPS
// per emission by default, no client certificate on the connection; its
// answers come in CDATA sections, which are unwrapped but not decoded.
// Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoFuturize202;
using TVozuNFSeProviderFuturize202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoFuturize202>;

}  // namespace vero::documents::nfse
