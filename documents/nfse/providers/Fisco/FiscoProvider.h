#pragma once
// The Fisco system: ABRASF 2.03 over SOAP 1.2, no header message, the data
// message in a CDATA section of "<nfse:xml>", service address (namespace
// and action root) chosen by the environment at each call, day-first dates
// in the answers. The ABRASF declaration is taken out of every message
// once its schema has judged it.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The Fisco service of each environment.
inline constexpr std::string_view kServicoFiscoProducao = "https://www.fisco.net.br/wsnfseabrasf/ServicosNFSEAbrasf.asmx";
inline constexpr std::string_view kServicoFiscoHomologacao =
    "https://www.fisco.net.br/wsnfseabrasf/ServicosNFSEAbrasfHomologacao.asmx";

extern const TDefinicaoProvedor kDefinicaoFisco203;

using TVozuNFSeProviderFisco203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoFisco203>;
class TVozuNFSeProviderFisco203 : public TVozuNFSeProviderFisco203Base {
 public:
  using TVozuNFSeProviderFisco203Base::TVozuNFSeProviderFisco203Base;

  // The family's validation, then every ABRASF default-namespace
  // declaration leaves the message.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  // Day-first dates in the answers.
  void AjustarConfiguracao() override;
};

}  // namespace vero::documents::nfse
