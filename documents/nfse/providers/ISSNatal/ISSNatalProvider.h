#pragma once
// The ISSNatal system: ABRASF 1.00 over SOAP 1.1 announcing data version
// 2 in its header, header and message escaped in the standard wrapper,
// a service namespace per environment and no SOAP action. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of each environment (its published service
// descriptions').
inline constexpr std::string_view kNameSpaceISSNatalProducao = "https://wsnfsev1.natal.rn.gov.br:8444";
inline constexpr std::string_view kNameSpaceISSNatalHomologacao = "https://wsnfsev1homologacao.natal.rn.gov.br:8443";

extern const TDefinicaoProvedor kDefinicaoISSNatal;
using TVozuNFSeProviderISSNatal = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSNatal>;

}  // namespace vero::documents::nfse
