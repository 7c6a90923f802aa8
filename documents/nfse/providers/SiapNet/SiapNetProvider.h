#pragma once
// The SiapNet system: ABRASF 2.00 over SOAP 1.1, every operation in the
// standard ABRASF 2 request wrapper; its batch answers under
// "RecepcionarLoteRpsResposta" and come entity-encoded. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSiapNet200;
using TVozuNFSeProviderSiapNet200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSiapNet200>;

}  // namespace vero::documents::nfse
