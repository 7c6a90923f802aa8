#pragma once
// The Ginfes system (ABRASF 1.00 with the "v03" schema set) and what it
// shares with the ISSFortaleza service: the schema base, the message
// namespaces and the fixed header.

#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The scheme and host every Ginfes schema namespace starts with.
inline constexpr std::string_view kBaseSchemaGinfes = "http://www.ginfes.com.br";
// The Ginfes service namespace of each environment.
inline constexpr std::string_view kNameSpaceGinfesProducao = "http://producao.ginfes.com.br";
inline constexpr std::string_view kNameSpaceGinfesHomologacao = "http://homologacao.ginfes.com.br";
// The header both systems send beside every message.
inline constexpr std::string_view kCabecalhoGinfes =
    "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"http://www.ginfes.com.br/cabecalho_v03.xsd\">"
    "<versaoDados>3</versaoDados></ns2:cabecalho>";

extern const TDefinicaoProvedor kDefinicaoGinfes;
using TVozuNFSeProviderGinfesBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoGinfes>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderGinfes : public TVozuNFSeProviderGinfesBase {
 public:
  using TVozuNFSeProviderGinfesBase::TVozuNFSeProviderGinfesBase;

 protected:
  // Built without prefixes; the prefixes come back afterwards, also when
  // the request is refused.
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Its own namespace set and a four-digit cancellation code.
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
