#pragma once
// The GovBr system: ABRASF 1.00 over SOAP 1.1, the message escaped in
// "tem:xmlEnvio", actions named by service interface (emission and
// cancellation "INFSEGeracao", the queries "INFSEConsultas"). Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its service namespace (the published service description's), the same
// in both environments.
inline constexpr std::string_view kNameSpaceGovBr = "http://tempuri.org/";

extern const TDefinicaoProvedor kDefinicaoGovBr;
using TVozuNFSeProviderGovBr = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoGovBr>;

}  // namespace vero::documents::nfse
