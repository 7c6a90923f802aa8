#pragma once
// The GeisWeb reader: an issued note (any text holding "Nfse") or an RPS of
// the writer's layout; every element it knows is read whatever the version.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_GeisWeb : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_GeisWeb"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("Nfse") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
  void LerXMLIBSCBS(const TVozuXmlNode* ANode, TIBSCBSDPS& IBSCBS) override;

 private:
  void LerGrupos(const TVozuXmlNode& ARaiz);
  void LerServico(const TVozuXmlNode& AServico);
  void LerNacionais(const TVozuXmlNode& ARaiz);
};

}  // namespace vero::documents::nfse
