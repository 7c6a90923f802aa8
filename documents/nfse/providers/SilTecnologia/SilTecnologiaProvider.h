#pragma once
// The SilTecnologia system in its ABRASF generations: every message in
// CDATA in "xml" of its service's operation element (prefix ns2 in 1.00,
// nfse in 2.03), no action, no header sent, the answer under "return".
// 1.00 signs the batch, 2.03 nearly every message, both with "ID" as the
// signed Id attribute.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of both generations.
inline constexpr std::string_view kNameSpaceSilTecnologia = "http://ws.nfse.siltecnologia.com.br/";

extern const TDefinicaoProvedor kDefinicaoSilTecnologia203;
using TVozuNFSeProviderSilTecnologia203Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSilTecnologia203>;

class TVozuNFSeProviderSilTecnologia203 : public TVozuNFSeProviderSilTecnologia203Base {
 public:
  using TVozuNFSeProviderSilTecnologia203Base::TVozuNFSeProviderSilTecnologia203Base;

 protected:
  // The family's reading; a failed emission whose answer is a "return"
  // element gets that element's text as one more error, without code.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
