#pragma once
// The PRODAUB system: ABRASF 2.04 over SOAP 1.1 in the standard ABRASF 2
// request wrapper, the provider inside the batch, and Id texts of its own
// for the signatures and the cancellation request.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoPRODAUB204;
using TVozuNFSeProviderPRODAUB204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoPRODAUB204>;

class TVozuNFSeProviderPRODAUB204 : public TVozuNFSeProviderPRODAUB204Base {
 public:
  using TVozuNFSeProviderPRODAUB204Base::TVozuNFSeProviderPRODAUB204Base;

  // The signed element's Id after its first "_", behind the prefix: its
  // leading part up to that "_" gives way to the prefix.
  std::string DefinirIDSignature(const std::string& AXml, std::string_view AElemento,
                                 std::string_view AIdAttr) override;
  // "ID_PEDIDO_CANCELAMENTO_" + the note's number, without CNPJ and
  // registration; "" without an Id attribute name.
  std::string DefinirIDCancelamento(const std::string& ACNPJ, const std::string& AInscMunic,
                                    const std::string& ANumeroNfse) override;
};

}  // namespace vero::documents::nfse
