#pragma once
// The geNFe system: ABRASF 1.00 over SOAP 1.1, the message escaped in
// "inputXML" of a "urn:NFSE" request element. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its service namespace, the same in both environments.
inline constexpr std::string_view kNameSpaceGeNFe = "urn:NFSE";

extern const TDefinicaoProvedor kDefinicaogeNFe;
using TVozuNFSeProvidergeNFe = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaogeNFe>;

}  // namespace vero::documents::nfse
