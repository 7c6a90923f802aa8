#pragma once
// The Tributus system: ABRASF 2.04 over SOAP 1.1 in the standard ABRASF 2
// request wrapper under its own namespace (prefix "api"), header and
// message as CDATA, the emitter's authorization key in the query of every
// address. Rows only: the factory makes it from its definition.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace, on the system's own domain; the SOAP actions
// follow it with the operation's name.
inline constexpr std::string_view kNameSpaceTributus = "http://www.tributus.com.br/nfse/api/";

extern const TDefinicaoProvedor kDefinicaoTributus204;
using TVozuNFSeProviderTributus204 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoTributus204>;

}  // namespace vero::documents::nfse
