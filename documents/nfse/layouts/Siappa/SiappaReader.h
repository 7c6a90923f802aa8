#pragma once
// The Siappa issued note: a header ("cabecalho") and its detail record
// ("Detalhes_NFS_e" / "Reg_NFS_E"). A text without "NFS_E_XML" is taken for
// an RPS, which this layout does not read: LerXml answers false.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Siappa : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Siappa"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NFS_E_XML") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& /*ARaiz*/) override { return false; }

 private:
  void LerTomador(const TVozuXmlNode* ARegistro);
};

}  // namespace vero::documents::nfse
