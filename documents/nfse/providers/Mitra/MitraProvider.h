#pragma once
// The Mitra system: ABRASF 2.00 in one schema of its own for every message,
// the standard header and message pair in operation elements of the prefix
// ns2 (bound to that schema's address), no SOAP action. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceMitra = "http://nfse.mitra.com.br/cruzeiro/nfse/xsd/rps_importacao_manual.xsd";

extern const TDefinicaoProvedor kDefinicaoMitra200;
using TVozuNFSeProviderMitra200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoMitra200>;

}  // namespace vero::documents::nfse
