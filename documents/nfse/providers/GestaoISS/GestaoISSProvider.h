#pragma once
// The GestaoISS system: plain ABRASF 2.02 over SOAP 1.1, every operation in
// the standard ABRASF 2 request wrapper.

#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The ABRASF service namespace of the standard request wrapper.
inline constexpr std::string_view kNameSpaceServicoABRASF = "http://nfse.abrasf.org.br";

class TVozuNFSeProviderGestaoISS202 : public TVozuNFSeProviderABRASFv2 {
 public:
  using TVozuNFSeProviderABRASFv2::TVozuNFSeProviderABRASFv2;

  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe) override;
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;
  // The header again for the 2.02 versions.
  void AjustarConfiguracao() override;
};

}  // namespace vero::documents::nfse
