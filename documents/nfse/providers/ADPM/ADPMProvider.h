#pragma once
// The ADPM system (ABRASF 2.03): the standard ABRASF 2 request wrapper, its
// namespace declared on the envelope, authenticated by the authorization
// key in the HTTP "Authorization" header. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoADPM203;
using TVozuNFSeProviderADPM203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoADPM203>;

}  // namespace vero::documents::nfse
