#pragma once
// The eReceita system: ABRASF 2.02 in the standard request wrapper with
// every element in the prefix nfs, its service namespace and SOAP action
// root chosen by the environment. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoeReceita202;
using TVozuNFSeProvidereReceita202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoeReceita202>;

}  // namespace vero::documents::nfse
