#pragma once
// The ISSe system: ABRASF 2.01 over SOAP 1.1, the message alone in "<xml>"
// of a ws-prefixed operation element (the emissions in CDATA, the others
// escaped), whose namespace and action root are the city's SoapAction
// entry of the environment. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSe201;
using TVozuNFSeProviderISSe201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSe201>;

}  // namespace vero::documents::nfse
