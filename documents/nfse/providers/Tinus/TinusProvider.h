#pragma once
// The Tinus system on layout versions 1.00 to 1.02: ABRASF 1.00 with the
// message straight inside a "tin" operation element. Up to 1.01 its
// namespace is Tinus's own (1.00 also renames the message root "Arg" just
// before sending); 1.02 speaks the ABRASF namespace.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Tinus's namespace in each environment, and the ABRASF one of 1.02.
inline constexpr std::string_view kNameSpaceTinusProducao = "http://www.tinus.com.br";
inline constexpr std::string_view kNameSpaceTinusHomologacao = "http://www2.tinus.com.br";
inline constexpr std::string_view kNameSpaceTinusABRASF = "http://www.abrasf.org.br/nfse.xsd";

extern const TDefinicaoProvedor kDefinicaoTinus;
using TVozuNFSeProviderTinusBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoTinus>;

class TVozuNFSeProviderTinus : public TVozuNFSeProviderTinusBase {
 public:
  using TVozuNFSeProviderTinusBase::TVozuNFSeProviderTinusBase;

  // After the check against the standard names: in homologation the
  // message names the homologation host; 1.00 renames the root "Arg".
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

}  // namespace vero::documents::nfse
