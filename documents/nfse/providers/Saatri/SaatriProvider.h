#pragma once
// The Saatri system: ABRASF 2.01 and 2.03 in the standard ABRASF 2 request
// wrapper, actions under "/Infse/", the caller known by a WS-Security
// UsernameToken of its web-service user and password rather than by a
// client certificate. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSaatri201;
extern const TDefinicaoProvedor kDefinicaoSaatri203;
using TVozuNFSeProviderSaatri201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSaatri201>;
using TVozuNFSeProviderSaatri203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSaatri203>;

}  // namespace vero::documents::nfse
