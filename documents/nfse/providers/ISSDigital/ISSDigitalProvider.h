#pragma once
// The ISSDigital system, ABRASF 2.00 over SOAP 1.1: the message alone,
// escaped in "<xml>" of a ws-prefixed element, no action; the queries by
// batch, RPS, range and services rendered carry the issuer's password and
// secret phrase at the end of "Prestador". Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The ISSDigital service namespace.
inline constexpr std::string_view kNameSpaceISSDigital = "http://ws.supernova.com.br/";

extern const TDefinicaoProvedor kDefinicaoISSDigital200;
using TVozuNFSeProviderISSDigital200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSDigital200>;

}  // namespace vero::documents::nfse
