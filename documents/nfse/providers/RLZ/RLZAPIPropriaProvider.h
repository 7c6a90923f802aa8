#pragma once
// RLZ's own API on the national DPS: the national provider as it is, JSON
// over REST to the city's addresses, under the system's own writer and
// reader names. Rows only: the factory makes it from its definition.

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoRLZAPIPropria;
using TVozuNFSeProviderRLZAPIPropria =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoRLZAPIPropria>;

}  // namespace vero::documents::nfse
