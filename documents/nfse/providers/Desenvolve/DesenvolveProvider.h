#pragma once
// The Desenvolve system: ABRASF 2.03 over an RPC-style SOAP 1.1 service,
// the escaped message alone in "xml" under an operation element of its own,
// no header and an empty action. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of its operation elements.
inline constexpr std::string_view kNameSpaceServicoDesenvolve = "http://ws.integracao.nfsd.desenvolve/";

extern const TDefinicaoProvedor kDefinicaoDesenvolve203;
using TVozuNFSeProviderDesenvolve203 =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDesenvolve203>;

}  // namespace vero::documents::nfse
