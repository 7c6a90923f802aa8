#pragma once
// The RLZ system in ABRASF 2.03: the standard ABRASF 2 request wrapper over
// SOAP 1.1, no client certificate on the connection, the RPS and the batch
// signed. Rows only: the factory makes it from its definition.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoRLZ203;
using TVozuNFSeProviderRLZ203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoRLZ203>;

}  // namespace vero::documents::nfse
