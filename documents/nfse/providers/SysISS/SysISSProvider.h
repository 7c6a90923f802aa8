#pragma once
// The SysISS system: ABRASF 2.02 with operation elements in capitals under
// the bare namespace "ws", actions without a host, and the escaped message
// alone in each operation's input element (the header is not sent). Rows
// only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSysISS202;
using TVozuNFSeProviderSysISS202 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSysISS202>;

}  // namespace vero::documents::nfse
