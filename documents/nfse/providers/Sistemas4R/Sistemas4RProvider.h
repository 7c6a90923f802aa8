#pragma once
// The Sistemas4R system: four services only, each an "<Entrada>" with the
// escaped message inside an element of a bare namespace ("Abrasf2",
// "AbrasfNFSe") whose name and action change with the environment; no
// header message. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicao4R200;
using TVozuNFSeProvider4R200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicao4R200>;

}  // namespace vero::documents::nfse
