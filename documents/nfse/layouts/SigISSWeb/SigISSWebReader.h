#pragma once
// SigISSWeb's reader: the issued note and our own RPS share the flat
// "notafiscal" vocabulary; "<numero_nf>" anywhere in the text tells the
// note. The note's amounts come as digits with two implied decimals.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_SigISSWeb : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_SigISSWeb"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("<numero_nf>") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  void LerTomador(const TVozuXmlNode* ARaiz);
};

}  // namespace vero::documents::nfse
