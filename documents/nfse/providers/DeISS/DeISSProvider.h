#pragma once
// The DeISS system: ABRASF 2.03 over SOAP 1.1, header and message escaped in
// the standard request wrapper, whose prefix is bound to the city's
// services-INI namespace and whose action is the city's SoapAction + the
// operation, both of the environment in force. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoDeISS203;
using TVozuNFSeProviderDeISS203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDeISS203>;

}  // namespace vero::documents::nfse
