#pragma once
// The ISSSaoPaulo documents: a returned note ("ChaveNFe", "StatusNFe", ...),
// told by "NFe" anywhere in the text, or our own RPS read back.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSSaoPaulo : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_ISSSaoPaulo"; }
  void LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest) override;

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NFe") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  TTipoTributacaoRPS Tributacao(const TVozuXmlNode* ARaiz, std::string_view ATag);
  void LerChaveRPS(const TVozuXmlNode* AChave);
  void LerEndereco(const TVozuXmlNode* AEndereco, TEndereco& AEnd);
  void LerTomador(const TVozuXmlNode* ARaiz);
};

}  // namespace vero::documents::nfse
