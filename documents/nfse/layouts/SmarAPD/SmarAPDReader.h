#pragma once
// SmarAPD's reader: its own RPS "nfd", and the NFS-e the provider returns,
// a data set ("nfdok" / "NewDataSet" / "NOTA_FISCAL") whose provider comes
// as four printed header lines taken apart here. The 2.03 and 2.04 answers
// are read by the ABRASF 2.0x reader.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_SmarAPD : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_SmarAPD"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("nfdok") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  void LerPrestador(const TVozuXmlNode* ANota);
  void LerItens(const TVozuXmlNode* ANota);
};

}  // namespace vero::documents::nfse
