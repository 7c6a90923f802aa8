#pragma once
// The Coplan system's ABRASF 2.01 face: every message as two CDATA
// sections in an operation element of "Tributario", the header and the
// message in a second namespace that changes with the environment; the
// answer comes back as CDATA in "outputXML". Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespaces of the argument elements, by environment.
inline constexpr std::string_view kNameSpaceCoplanProducao = "Tributario_PRODUCAO_FULL";
inline constexpr std::string_view kNameSpaceCoplanHomologacao = "TributarioGx16New";

extern const TDefinicaoProvedor kDefinicaoCoplan201;
using TVozuNFSeProviderCoplan201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoCoplan201>;

}  // namespace vero::documents::nfse
