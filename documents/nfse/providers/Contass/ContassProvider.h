#pragma once
// The Contass system: the DBSeller service and messages under its own
// writer and reader names. Rows only.

#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoContass;
using TVozuNFSeProviderContass = TVozuNFSeProviderDefinido<TVozuNFSeProviderDBSeller, kDefinicaoContass>;

}  // namespace vero::documents::nfse
