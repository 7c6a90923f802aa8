#pragma once
// The ISSCuritiba system: ABRASF 1.00 in its own message namespace over
// SOAP 1.2, the message as XML inside an operation element whose default
// namespace is the service's. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of every message.
inline constexpr std::string_view kNameSpaceMensagensISSCuritiba = "http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd";
// The service namespace of each environment (the published service
// descriptions': production over https, homologation over http).
inline constexpr std::string_view kNameSpaceISSCuritibaProducao = "https://www.e-governeapps2.com.br/";
inline constexpr std::string_view kNameSpaceISSCuritibaHomologacao = "http://www.e-governeapps2.com.br/";

extern const TDefinicaoProvedor kDefinicaoISSCuritiba;
using TVozuNFSeProviderISSCuritiba = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSCuritiba>;

}  // namespace vero::documents::nfse
