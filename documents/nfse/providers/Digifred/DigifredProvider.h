#pragma once
// The Digifred system: ABRASF 2.00 over SOAP 1.1, header and message
// escaped in the standard request wrapper under the prefix "ns2", bound to
// the ABRASF service namespace, which with "/" + the operation is the
// action. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoDigifred200;
using TVozuNFSeProviderDigifred200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDigifred200>;

}  // namespace vero::documents::nfse
