#pragma once
// FGMaiss runs the WebFisco service under its own fixed address (with an
// explicit port): WebFisco's client and steps over another action base.

#include "documents/nfse/providers/WebFisco/WebFiscoProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoFGMaiss;
extern const TDefinicaoProvedor kDefinicaoFGMaiss101;
using TVozuNFSeProviderFGMaiss = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco, kDefinicaoFGMaiss>;
using TVozuNFSeProviderFGMaiss101 = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco101, kDefinicaoFGMaiss101>;

}  // namespace vero::documents::nfse
