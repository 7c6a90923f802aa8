#pragma once
// The eGoverneISS reader. Any text holding "eis:NotaFiscal" is taken for an
// issued note, of which only the link is kept; the RPS reading serves the
// documents whose root carries another prefix or none.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_eGoverneISS : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_eGoverneISS"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("eis:NotaFiscal") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
