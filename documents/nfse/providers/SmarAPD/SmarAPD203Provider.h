#pragma once
// SmarAPD on the ABRASF 2.03 and 2.04 layouts: the ABRASF 2 messages of the
// family. 2.03 sends each as CDATA in "xml" of a lower-case operation
// element, no header and no action, the answer under "return". 2.04 does
// the same for a city whose parameter "SubVersao" is 1 (its RPS then
// unsigned, the signature's Id attribute "ID"); for any other city it uses
// the standard ABRASF 2 wrapper with the header and the action, and signs
// each RPS.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The ABRASF service namespace of both forms (prefix nfse; the stem of the
// 2.04 actions).
inline constexpr std::string_view kNameSpaceServicoSmarAPD = "http://nfse.abrasf.org.br";
// The city parameter that picks the 2.04 form.
inline constexpr std::string_view kParametroSubVersaoSmarAPD = "SubVersao";

extern const TDefinicaoProvedor kDefinicaoSmarAPD204;
using TVozuNFSeProviderSmarAPD204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSmarAPD204>;

class TVozuNFSeProviderSmarAPD204 : public TVozuNFSeProviderSmarAPD204Base {
 public:
  using TVozuNFSeProviderSmarAPD204Base::TVozuNFSeProviderSmarAPD204Base;

  // The rows, then the city's "SubVersao" (0 when absent or no whole
  // number): any other value than 0 leaves the RPS unsigned and the Id
  // attribute "ID".
  void Configuracao() override;
  // The form the city's parameter asks for, as read by the last
  // configuration.
  int SubVersao() const { return fSubVersao; }

 private:
  int fSubVersao = 0;
};

}  // namespace vero::documents::nfse
