#pragma once
// The Pronim system in its ABRASF generations (1.00, 2.02, 2.03): every
// message in "xmlEnvio" of its service's operation element, the header in
// the SOAP header. The message leaves without the ABRASF default namespace
// declaration, which it carried when it was signed and checked.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace, the root of every action.
inline constexpr std::string_view kNameSpacePronim = "http://tempuri.org/";
// The 1.00 header, fixed.
inline constexpr std::string_view kCabecalhoPronim =
    "<tem:cabecalho versao=\"1.00\"><tem:versaoDados>1.00</tem:versaoDados></tem:cabecalho>";

// The 2.0x header of the configured versions.
std::string CabecalhoPronim(const std::string& AVersaoAtributo, const std::string& AVersaoDados);
// The message without every " xmlns=\"<namespace>\"".
std::string SemNameSpacePadrao(std::string AXml, std::string_view ANameSpace);

// What 2.02 and 2.03 sign: the batch, the cancellation and the unit
// emission's RPS.
extern const TDescricaoCampo<TConfigAssinar> kAssinarPronim202[3];

extern const TDefinicaoProvedor kDefinicaoPronim;
extern const TDefinicaoProvedor kDefinicaoPronim202;

using TVozuNFSeProviderPronimBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoPronim>;
using TVozuNFSeProviderPronim202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoPronim202>;

class TVozuNFSeProviderPronim : public TVozuNFSeProviderPronimBase {
 public:
  using TVozuNFSeProviderPronimBase::TVozuNFSeProviderPronimBase;
  // The base's check, then the ABRASF 1.00 declaration taken out.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

class TVozuNFSeProviderPronim202 : public TVozuNFSeProviderPronim202Base {
 public:
  using TVozuNFSeProviderPronim202Base::TVozuNFSeProviderPronim202Base;
  // The base's check, then the ABRASF 2 declaration taken out.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  // The header of the versions the rows set (2.03's too).
  void AjustarConfiguracao() override;
};

}  // namespace vero::documents::nfse
