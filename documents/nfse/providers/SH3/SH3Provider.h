#pragma once
// The SH3 system: the standard ABRASF 2 request wrapper whose first answer
// element is named by the city parameter "ResponseTag", and service
// descriptions whose line breaks go as the escaped "&lt;br&gt" text. Rows
// only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSH3200;
using TVozuNFSeProviderSH3200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSH3200>;

}  // namespace vero::documents::nfse
