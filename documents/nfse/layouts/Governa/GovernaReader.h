#pragma once
// The Governa reader: an RPS (any text holding "tcRps") or a returned
// "Nfse" record with its short field names.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Governa : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Governa"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("tcRps") == std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
