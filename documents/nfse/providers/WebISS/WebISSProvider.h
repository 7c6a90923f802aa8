#pragma once
// The WebISS system in its ABRASF generations: 1.00 on its .NET service
// (header and message escaped in "cabec" and "msg" of the operation
// element in the service's default namespace, up to three RPS a unit
// send) and 2.02 in the standard ABRASF 2 request wrapper (the sending
// operations in CDATA). Rows only: the factory makes them from their
// definitions.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The .NET service namespace of 1.00, the root of its actions.
inline constexpr std::string_view kNameSpaceWebISS = "http://tempuri.org/";
// The 1.00 messages' namespace.
inline constexpr std::string_view kNameSpaceMensagensWebISS = "http://www.abrasf.org.br/nfse";

extern const TDefinicaoProvedor kDefinicaoWebISS;
extern const TDefinicaoProvedor kDefinicaoWebISS202;
using TVozuNFSeProviderWebISS = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoWebISS>;
using TVozuNFSeProviderWebISS202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoWebISS202>;

}  // namespace vero::documents::nfse
