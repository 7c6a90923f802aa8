#pragma once
// The CTA reader: it only tells an issued note (any text holding "NOTA")
// from an RPS; of a note it keeps the link, of an RPS nothing.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_CTA200 : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_CTA200"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NOTA") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& /*ARaiz*/) override {
    DefinirLinkNFSe();
    return true;
  }
};

}  // namespace vero::documents::nfse
