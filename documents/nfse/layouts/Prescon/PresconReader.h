#pragma once
// The Prescon reader: the returned note is XML (a header, the provider,
// the taker, the service and the totals under the root); every text is
// read as a note.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Prescon : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Prescon"; }

 protected:
  bool EhNFSe(const std::string&) override { return true; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
