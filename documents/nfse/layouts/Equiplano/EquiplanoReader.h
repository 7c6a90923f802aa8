#pragma once
// The Equiplano reader: an RPS, or an issued note ("<nfse" in the text),
// also the first of a "listaNfs" answer.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Equiplano : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Equiplano"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("<nfse") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  const TVozuXmlNode& Inicio(const TVozuXmlNode& ARaiz) const;
  void LerRps(const TVozuXmlNode& ANo);
  void LerServicos(const TVozuXmlNode& ANo);
};

}  // namespace vero::documents::nfse
