#pragma once
// The ISSCambe notes ("ListaDadosNFSeInfo" / "DadosNFSe" / "EspelhoXML" /
// "NFSe"); an RPS is not read back.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSCambe : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_ISSCambe"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("DadosNFSe") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;

 private:
  void LerIdentificacao(const TVozuXmlNode* ANode);
  void LerDadosNFSe(const TVozuXmlNode* ANode);
  void LerDemaisDados(const TVozuXmlNode* ANode);
  void LerMunicipio(TEndereco& AEndereco) const;
};

}  // namespace vero::documents::nfse
