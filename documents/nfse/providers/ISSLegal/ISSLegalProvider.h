#pragma once
// The ISSLegal system: ABRASF 2.03 in the standard ABRASF 2 request
// wrapper, every request carrying the taxpayer's authorization key as its
// "Authorization" header. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSLegal203;
using TVozuNFSeProviderISSLegal203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSLegal203>;

}  // namespace vero::documents::nfse
