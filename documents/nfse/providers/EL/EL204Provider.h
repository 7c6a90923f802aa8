#pragma once
// The EL system on ABRASF 2.04: the ABRASF 2 messages, each RPS and the lot
// signed, header and message in CDATA inside the operation's Request
// element, the answer under "outputXML". Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoEL204;
using TVozuNFSeProviderEL204 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoEL204>;

}  // namespace vero::documents::nfse
