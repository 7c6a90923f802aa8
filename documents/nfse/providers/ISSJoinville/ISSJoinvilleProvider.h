#pragma once
// The ISSJoinville system: ABRASF 2.04 with a service per environment. The
// messages' namespace is the environment's own web address, the message
// itself is the SOAP body, the batch query has a reader of its own and the
// schemas lie in a folder per environment.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The messages' namespaces (no closing "/") and the service addresses
// (with it), per environment.
inline constexpr std::string_view kNameSpaceISSJoinvilleProducao = "https://nfemws.joinville.sc.gov.br";
inline constexpr std::string_view kNameSpaceISSJoinvilleHomologacao = "https://nfemwshomologacao.joinville.sc.gov.br";
inline constexpr std::string_view kServicoISSJoinvilleProducao = "https://nfemws.joinville.sc.gov.br/servicos/";
inline constexpr std::string_view kServicoISSJoinvilleHomologacao =
    "https://nfemwshomologacao.joinville.sc.gov.br/servicos/";

extern const TDefinicaoProvedor kDefinicaoISSJoinville204;
using TVozuNFSeProviderISSJoinville204Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSJoinville204>;

class TVozuNFSeProviderISSJoinville204 : public TVozuNFSeProviderISSJoinville204Base {
 public:
  using TVozuNFSeProviderISSJoinville204Base::TVozuNFSeProviderISSJoinville204Base;

  // The family's folder and "Producao" or "Homologacao".
  std::string GetSchemaPath() override;

 protected:
  // The messages' namespace of the environment set when it is configured.
  void AjustarConfiguracao() override;
  // Situation "3" until read, then the reply's; "4" once a note is loaded.
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
