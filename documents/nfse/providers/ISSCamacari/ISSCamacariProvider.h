#pragma once
// The ISSCamacari system: plain ABRASF 2.01 over SOAP 1.1, every operation
// in the standard ABRASF 2 request wrapper. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSCamacari201;
using TVozuNFSeProviderISSCamacari201 =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSCamacari201>;

}  // namespace vero::documents::nfse
