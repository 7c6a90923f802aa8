#pragma once
// The Conam reader: a returned note ("<Reg20>" around its "Reg20Item"), an
// RPS record as the writer makes it, and the provider's own INI form of a
// note.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Conam : public TNFSeRProprioIni {
 public:
  using TNFSeRProprioIni::TNFSeRProprioIni;

  std::string_view ClassName() const override { return "TNFSeR_Conam"; }

 protected:
  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
  void LerIniSecoes(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) override;

 private:
  void LerTributos(const TVozuXmlNode* ARegistro);
};

}  // namespace vero::documents::nfse
