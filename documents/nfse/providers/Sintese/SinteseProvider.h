#pragma once
// The Sintese system: ABRASF 2.04 in the standard header and data
// wrapping, with the request roots ("...Envio") as operation elements and
// the actions the city's SoapAction of the environment ("/" added when it
// lacks one), else the system's own base, + the operation name.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The action base of a city whose services entry names none.
inline constexpr std::string_view kAcaoSintesePadrao = "urn:sintese:nfse/";

extern const TDefinicaoProvedor kDefinicaoSintese204;
using TVozuNFSeProviderSintese204 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSintese204>;

}  // namespace vero::documents::nfse
