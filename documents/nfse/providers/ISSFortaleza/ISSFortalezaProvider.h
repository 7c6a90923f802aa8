#pragma once
// The ISSFortaleza system: ABRASF 1.00 with the Ginfes namespaces and
// header, and a short cancellation form whose reply it reads itself.

#include <string_view>
#include <vector>

#include "documents/nfse/providers/Ginfes/GinfesProvider.h"

namespace vero::documents::nfse {

// The service namespace, one for both environments.
inline constexpr std::string_view kNameSpaceISSFortaleza = "http://www.issfortaleza.com.br";

extern const TDefinicaoProvedor kDefinicaoISSFortaleza;
using TVozuNFSeProviderISSFortalezaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderGinfesV03, kDefinicaoISSFortaleza>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderISSFortaleza : public TVozuNFSeProviderISSFortalezaBase {
 public:
  using TVozuNFSeProviderISSFortalezaBase::TVozuNFSeProviderISSFortalezaBase;

 protected:
  // "Prestador" and "NumeroNfse" only; the code is not asked for.
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
