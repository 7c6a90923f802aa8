#pragma once
// The Siam system: ABRASF 2.00 with its own schema namespace, three
// operations (synchronous batch, batch query, cancellation), each taking
// the escaped message alone as the "param" of an operation element in its
// service namespace; no client certificate. Rows only.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The system's host is not known here: the namespaces keep its paths.
#define VERO_DOMINIO_SIAM ""
// The service namespace of the "tem" operation elements and the actions.
inline constexpr std::string_view kNameSpaceServicoSiam = "http://tempuri.org/";
// Every message's namespace.
inline constexpr std::string_view kNameSpaceSiam = "http://" VERO_DOMINIO_SIAM "/siam/nfse.xsd";

extern const TDefinicaoProvedor kDefinicaoSiam200;
using TVozuNFSeProviderSiam200 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSiam200>;

}  // namespace vero::documents::nfse
