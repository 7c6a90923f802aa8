#pragma once
// The Prodata system: ABRASF 2.01 over SOAP 1.1 in the standard request
// wrapper under the prefix ser, bound to the system's own service
// namespace, which its actions start with too; its range query answers in
// "ConsultarNfsePorFaixaResposta". Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceServicoProdata = "http://ws.prodata.com.br/nfse";

extern const TDefinicaoProvedor kDefinicaoProdata201;
using TVozuNFSeProviderProdata201 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoProdata201>;

}  // namespace vero::documents::nfse
