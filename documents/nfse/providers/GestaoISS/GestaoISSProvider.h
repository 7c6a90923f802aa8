#pragma once
// The GestaoISS system: plain ABRASF 2.02 over SOAP 1.1, every operation in
// the standard ABRASF 2 request wrapper. Rows only: the factory makes it
// from its definition.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The ABRASF service namespace of the standard request wrapper.
inline constexpr std::string_view kNameSpaceServicoABRASF = "http://nfse.abrasf.org.br";

extern const TDefinicaoProvedor kDefinicaoGestaoISS202;
using TVozuNFSeProviderGestaoISS202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoGestaoISS202>;

}  // namespace vero::documents::nfse
