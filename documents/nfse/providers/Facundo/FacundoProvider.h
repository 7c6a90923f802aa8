#pragma once
// Facundo runs the WebFisco service under its own fixed address: WebFisco's
// client and steps over another action base.

#include "documents/nfse/providers/WebFisco/WebFiscoProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoFacundo;
extern const TDefinicaoProvedor kDefinicaoFacundo101;
using TVozuNFSeProviderFacundo = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco, kDefinicaoFacundo>;
using TVozuNFSeProviderFacundo101 = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco101, kDefinicaoFacundo101>;

}  // namespace vero::documents::nfse
