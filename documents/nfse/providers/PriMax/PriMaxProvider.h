#pragma once
// PriMax runs the WebFisco service under its own address: WebFisco's
// client and steps, the city's SoapAction of the environment (else the
// system's own base) as the action base.

#include "documents/nfse/providers/WebFisco/WebFiscoProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoPriMax;
extern const TDefinicaoProvedor kDefinicaoPriMax101;
using TVozuNFSeProviderPriMax = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco, kDefinicaoPriMax>;
using TVozuNFSeProviderPriMax101 = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco101, kDefinicaoPriMax101>;

}  // namespace vero::documents::nfse
