#pragma once
// The ISSLencois documents: the returned note, or the RPS itself (told by
// its "PASNF" block).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSLencois : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_ISSLencois"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("PASNF") == std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
