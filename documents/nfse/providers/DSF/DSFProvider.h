#pragma once
// The DSF system in its three generations: 1.00 on the ABRASF 1.00 layout
// with header and message as CDATA arguments of its "V3" operations, 2.00
// with the bare message inside each operation element, and 2.03, which
// signs more and sends its messages without a namespace.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The ABRASF 2.0x schema namespace as DSF writes it: one slash after the
// scheme's colon.
inline constexpr std::string_view kNameSpaceDSFBarraUnica = "http:/www.abrasf.org.br/nfse.xsd";
// The fixed header of every 1.00 request, whatever the versions say.
inline constexpr std::string_view kCabecalhoDSF =
    "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"http:/www.abrasf.org.br/nfse.xsd\">"
    "<versaoDados>3</versaoDados></ns2:cabecalho>";

// The 2.03 reply clean-up, whose steps after the first two are 2.00's.
extern const TLimpeza kLimpezaDSF203[7];

extern const TDefinicaoProvedor kDefinicaoDSF200;

using TVozuNFSeProviderDSF200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDSF200>;
class TVozuNFSeProviderDSF200 : public TVozuNFSeProviderDSF200Base {
 public:
  using TVozuNFSeProviderDSF200Base::TVozuNFSeProviderDSF200Base;

 protected:
  // The message is judged with its default namespace declaration and sent
  // without its first one (also when the judgement failed).
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

}  // namespace vero::documents::nfse
