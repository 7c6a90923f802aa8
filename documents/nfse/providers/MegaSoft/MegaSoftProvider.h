#pragma once
// The MegaSoft system: the ABRASF 2 messages at version 1.00 in its own
// schema namespace, one RPS at a time (emission and the query by RPS); the
// emission travels in CDATA sections, and the query loses the RPS series
// and type before it is judged and sent.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceMegaSoft = "http://megasoftarrecadanet.com.br/xsd/nfse_v01.xsd";
inline constexpr std::string_view kNameSpaceServicoMegaSoft = "http://ws.megasoftarrecadanet.com.br";

extern const TDefinicaoProvedor kDefinicaoMegaSoft200;
using TVozuNFSeProviderMegaSoft200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoMegaSoft200>;

class TVozuNFSeProviderMegaSoft200 : public TVozuNFSeProviderMegaSoft200Base {
 public:
  using TVozuNFSeProviderMegaSoft200Base::TVozuNFSeProviderMegaSoft200Base;

  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

// The query by RPS without what lies from the first "<Serie>" to the first
// "</IdentificacaoRps>"; a message lacking either (or in the other order)
// as it is.
std::string ConsultaRpsSemSerieMegaSoft(const std::string& AMensagem);

}  // namespace vero::documents::nfse
