#pragma once
// Sam runs the WebFisco service under its own fixed address: WebFisco's
// client and steps over another action base.

#include "documents/nfse/providers/WebFisco/WebFiscoProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSam;
extern const TDefinicaoProvedor kDefinicaoSam101;
using TVozuNFSeProviderSam = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco, kDefinicaoSam>;
using TVozuNFSeProviderSam101 = TVozuNFSeProviderDefinido<TVozuNFSeProviderWebFisco101, kDefinicaoSam101>;

}  // namespace vero::documents::nfse
