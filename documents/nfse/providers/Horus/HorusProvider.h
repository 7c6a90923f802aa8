#pragma once
// The Horus system: ABRASF 1.00 on the short ABRASF namespace, the escaped
// message in "xml"; the service address, namespace and action carry the
// city's alias as the host's first label. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoHorus;
using TVozuNFSeProviderHorus = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoHorus>;

}  // namespace vero::documents::nfse
