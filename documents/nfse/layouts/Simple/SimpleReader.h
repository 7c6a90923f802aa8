#pragma once
// Simple's reader: any text holding "Nota" is an issued note (our own RPS
// among them); an RPS without it is not read.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Simple : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Simple"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("Nota") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
