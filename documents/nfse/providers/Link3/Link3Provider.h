#pragma once
// The Link3 system: ABRASF 2.00 with operations named in lower camel case
// in the prefix tns, the escaped message straight inside the operation
// element and the bare operation name as its action. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceServicoLink3 = "http://nfse.link3.com.br/";

extern const TDefinicaoProvedor kDefinicaoLink3200;
using TVozuNFSeProviderLink3200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoLink3200>;

}  // namespace vero::documents::nfse
