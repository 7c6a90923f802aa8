#pragma once
// The SSInformatica system: ABRASF 2.03 in the standard ABRASF 2 request
// wrapper, every call with a WS-Security UsernameToken made anew (a random
// nonce, the creation time, the CNPJ in Base64 as password). Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSSInformatica203;
using TVozuNFSeProviderSSInformatica203 =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSSInformatica203>;

}  // namespace vero::documents::nfse
