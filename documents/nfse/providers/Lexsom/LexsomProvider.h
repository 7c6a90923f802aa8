#pragma once
// The Lexsom system: ABRASF 1.00 over SOAP 1.1, the message as XML in an
// "xml" element of an operation whose default namespace is the service's,
// the action the namespace followed by the method. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its service namespace (the published service description's), the same
// in both environments.
inline constexpr std::string_view kNameSpaceLexsom = "http://tempuri.org/";

extern const TDefinicaoProvedor kDefinicaoLexsom;
using TVozuNFSeProviderLexsom = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoLexsom>;

}  // namespace vero::documents::nfse
