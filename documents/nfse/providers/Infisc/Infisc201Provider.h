#pragma once
// The Infisc system on ABRASF 2.01 and 2.03: the ABRASF 2 messages, the
// RPS, the lot, the queries and the cancellation signed; header and
// message as XML in "nfseCabecMsg" and "nfseDadosMsg" of the operation
// element, the ABRASF service namespace the envelope's default one, no
// action. 2.01's messages and fixed header declare no namespace; 2.03's
// are in that service namespace and also sign the unit RPS, cancel with
// the series and always write the range's last number. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoInfisc201;
extern const TDefinicaoProvedor kDefinicaoInfisc203;
using TVozuNFSeProviderInfisc201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoInfisc201>;
using TVozuNFSeProviderInfisc203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoInfisc203>;

}  // namespace vero::documents::nfse
