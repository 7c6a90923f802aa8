#pragma once
// The Virtual system: ABRASF 2.02 over SOAP 1.1 in the standard request
// wrapper, without client certificate; its actions are a fixed root after
// the service namespace and the operation in capitals, its answers come
// inside "return", and its range query answers in
// "ConsultarNfsePorFaixaResposta". Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoVirtual202;
using TVozuNFSeProviderVirtual202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoVirtual202>;

}  // namespace vero::documents::nfse
