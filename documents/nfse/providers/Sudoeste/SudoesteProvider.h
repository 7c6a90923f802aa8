#pragma once
// The Sudoeste system: header and message escaped in "Nfsecabecmsg" and
// "Nfsedadosmsg" of operation elements in the prefix def, no SOAP action,
// its messages reported as "Erro" elements. Layout 3.02 keeps the 2.02
// header and client, with its own writer and no schema validation.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace: the web scheme and the bare name, no host.
inline constexpr std::string_view kNameSpaceSudoeste = "http://DefaultNamespace";
// The service's operations, which ModernizacaoPublica's service has too, and
// its reply clean-up (3.02's too).
extern const TOperacaoSoap kOperacoesSudoeste[10];
extern const TLimpeza kLimpezaSudoeste[7];

extern const TDefinicaoProvedor kDefinicaoSudoeste202;
using TVozuNFSeProviderSudoeste202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSudoeste202>;

class TVozuNFSeProviderSudoeste202 : public TVozuNFSeProviderSudoeste202Base {
 public:
  using TVozuNFSeProviderSudoeste202Base::TVozuNFSeProviderSudoeste202Base;

 protected:
  // The named list's "Erro" elements (the list, else the root; none: the
  // node itself), each read from its "MensagemRetorno" or itself: code,
  // text and correction or their "Erro..." names; always errors.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
