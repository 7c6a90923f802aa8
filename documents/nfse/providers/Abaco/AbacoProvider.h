#pragma once
// The Abaco system: ABRASF 1.00 in its namespace, 1.01 the same without
// namespaces on the messages, and 2.04; every operation an "Execute"
// element of the "e" prefix with header and message escaped, its action
// the namespace and the operation in capitals, its answer in "Outputxml".

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of the 1.00 messages and of the service, its actions' root.
#define VERO_NS_ABACO "http://www.e-nfs.com.br"
inline constexpr std::string_view kNameSpaceAbaco = VERO_NS_ABACO;

extern const TDefinicaoProvedor kDefinicaoAbaco;
using TVozuNFSeProviderAbacoBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoAbaco>;

class TVozuNFSeProviderAbaco : public TVozuNFSeProviderAbacoBase {
 public:
  using TVozuNFSeProviderAbacoBase::TVozuNFSeProviderAbacoBase;

  // " <Id name>=\"L<n>\""; "" without an Id name.
  std::string DefinirIDLote(const std::string& ALote) override;
};

}  // namespace vero::documents::nfse
