#pragma once
// The ISSFortaleza system: ABRASF 1.00 with the Ginfes namespaces and
// header, and a short cancellation form whose reply it reads itself.

#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace, one for both environments.
inline constexpr std::string_view kNameSpaceISSFortaleza = "http://www.issfortaleza.com.br";

class TVozuNFSeProviderISSFortaleza : public TVozuNFSeProviderABRASFv1 {
 public:
  using TVozuNFSeProviderABRASFv1::TVozuNFSeProviderABRASFv1;

  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe) override;
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;
  // "Prestador" and "NumeroNfse" only; the code is not asked for.
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
