#pragma once
// The SystemPro system: ABRASF 2.01 over SOAP 1.1, five operations in ns2
// elements with header and message in "nfseCabecMsg" and "nfseDadosMsg",
// as CDATA in the three emissions and escaped in the range query and the
// cancellation; no action. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of its description.
inline constexpr std::string_view kNameSpaceServicoSystemPro = "http://NFSe.wsservices.systempro.com.br/";

extern const TDefinicaoProvedor kDefinicaoSystemPro201;
using TVozuNFSeProviderSystemPro201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSystemPro201>;

}  // namespace vero::documents::nfse
