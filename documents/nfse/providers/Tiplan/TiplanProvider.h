#pragma once
// The Tiplan system: ABRASF 1.00 (the message escaped in "inputXML" of
// "<operation>Request" in the system's namespace, no header), ABRASF 2.03
// in the standard request wrapper of the namespace with its final "/",
// and its own API over the national model (the DPS and the event packed to
// the operation's address itself, the DPS queried by its number).

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The system's 1.00 namespace, the root of its actions.
inline constexpr std::string_view kNameSpaceTiplan = "http://www.nfe.com.br/";
// The 2.03 service namespace as its descriptions declare it.
inline constexpr std::string_view kNameSpaceTiplan203 = "http://nfse.abrasf.org.br/";

extern const TDefinicaoProvedor kDefinicaoTiplanAPIPropria;
using TVozuNFSeProviderTiplanAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoTiplanAPIPropria>;

class TVozuNFSeProviderTiplanAPIPropria : public TVozuNFSeProviderTiplanAPIPropriaBase {
 public:
  using TVozuNFSeProviderTiplanAPIPropriaBase::TVozuNFSeProviderTiplanAPIPropriaBase;
  // Its own client, at the operation's address with the path.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

 protected:
  // "/" + the RPS number, by GET.
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
};

// The national client; a {"Message": ...} reply becomes the national
// error "E9999" with that message.
class TVozuNFSeXWebserviceTiplanAPIPropria : public TVozuNFSeXWebservicePadraoNacional {
 public:
  using TVozuNFSeXWebservicePadraoNacional::TVozuNFSeXWebservicePadraoNacional;
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

}  // namespace vero::documents::nfse
