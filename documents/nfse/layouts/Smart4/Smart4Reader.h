#pragma once
// Smart4's reader: a text holding "NOTA" is an issued note (our own RPS
// among them), read from the "NOTA" under the root or the root itself;
// only a text without it reads as an RPS.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Smart4 : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Smart4"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NOTA") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
