#pragma once
// The WebFisco reader: a returned note (any text holding "Nfe") or our own
// request, both flat records under whatever root.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_WebFisco : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_WebFisco"; }

 protected:
  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
