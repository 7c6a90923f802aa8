#pragma once
// The ModernizacaoPublica system, ABRASF 2.02 over SOAP: the header and
// message escaped in "Nfsecabecmsg"/"Nfsedadosmsg" of operation elements in
// the prefix def, no SOAP action, errors reported as "Erro" elements.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoModernizacaoPublica202;
using TVozuNFSeProviderModernizacaoPublica202Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoModernizacaoPublica202>;

class TVozuNFSeProviderModernizacaoPublica202 : public TVozuNFSeProviderModernizacaoPublica202Base {
 public:
  using TVozuNFSeProviderModernizacaoPublica202Base::TVozuNFSeProviderModernizacaoPublica202Base;

 protected:
  // Every "Erro" of the named list (or of the node itself) an error:
  // "ErroID", "ErroMensagem", "ErroSolucao"; never an alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
