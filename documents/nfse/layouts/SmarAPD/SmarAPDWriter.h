#pragma once
// SmarAPD's own RPS: one flat "nfd" element (header, taker, instalments in
// "tbfatura", services in "tbservico", carrier and federal taxes), written
// with a decimal comma. Its 2.03 and 2.04 layouts are rows of the ABRASF
// 2.0x settings table.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SmarAPD : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_SmarAPD"; }

 protected:
  void AjustarOpcoes() override { Opcoes().DecimalChar = ','; }
  void DefinirID() override;
  std::string NomeRaiz() const override { return "nfd"; }
  std::string NameSpaceRaiz() const override { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
