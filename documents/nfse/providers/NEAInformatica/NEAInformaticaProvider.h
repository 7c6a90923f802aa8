#pragma once
// The NEAInformatica system: ABRASF 2.00 over SOAP 1.1, the message as
// CDATA in one element named after its request message, inside an nfse
// operation element; no header, no SOAP action. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoNEAInformatica200;
using TVozuNFSeProviderNEAInformatica200 =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoNEAInformatica200>;

}  // namespace vero::documents::nfse
