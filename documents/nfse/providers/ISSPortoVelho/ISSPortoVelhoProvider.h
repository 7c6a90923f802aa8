#pragma once
// The ISSPortoVelho system: ABRASF 2.00 in the standard ABRASF 2 request
// wrapper, signing more than the family and coding the special taxation
// regime with its own table (no code "5").

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSPortoVelho200;
using TVozuNFSeProviderISSPortoVelho200Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSPortoVelho200>;

class TVozuNFSeProviderISSPortoVelho200 : public TVozuNFSeProviderISSPortoVelho200Base {
 public:
  using TVozuNFSeProviderISSPortoVelho200Base::TVozuNFSeProviderISSPortoVelho200Base;

  // The row of its table; "" for a value outside it.
  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;
};

}  // namespace vero::documents::nfse
