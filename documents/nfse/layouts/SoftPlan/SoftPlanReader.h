#pragma once
// SoftPlan's reader: an issued note is an "xmlNfpse" document (the text
// holds "xmlNfpse"); anything else reads as our own RPS.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_SoftPlan : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_SoftPlan"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("xmlNfpse") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  void LerTomador(const TVozuXmlNode* ARaiz);
  void LerItens(const TVozuXmlNode* ARaiz);
};

}  // namespace vero::documents::nfse
