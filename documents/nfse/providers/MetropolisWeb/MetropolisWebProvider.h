#pragma once
// The MetropolisWeb system: ABRASF 1.00 over SOAP 1.1, each operation
// element holding a request element with the escaped header and message;
// line breaks of descriptions as "&#xd;". Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of its endpoint's operations (the port type its published
// service descriptions import).
inline constexpr std::string_view kNameSpaceMetropolisWeb = "http://endpoint.nfse.ws.webservicenfse.edza.com.br/";

extern const TDefinicaoProvedor kDefinicaoMetropolisWeb;
using TVozuNFSeProviderMetropolisWeb =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoMetropolisWeb>;

}  // namespace vero::documents::nfse
