#pragma once
// The Etherium system. 2.03: unprefixed operation elements in its service
// namespace, declared as the envelope's default, and month-first dates in
// the answers. 2.04: only the message, in "<xml>", in the namespace and
// action the city's services-INI entry names.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceEtherium = "http://www.etherium.com.br/";

extern const TDefinicaoProvedor kDefinicaoEtherium203;

using TVozuNFSeProviderEtherium203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoEtherium203>;
class TVozuNFSeProviderEtherium203 : public TVozuNFSeProviderEtherium203Base {
 public:
  using TVozuNFSeProviderEtherium203Base::TVozuNFSeProviderEtherium203Base;

 protected:
  // Month-first dates; the header in the service namespace.
  void AjustarConfiguracao() override;
};

}  // namespace vero::documents::nfse
