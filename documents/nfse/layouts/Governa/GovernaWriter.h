#pragma once
// The Governa RPS: "tcRps" around one "tcInfRps" of "ts" fields, decimals
// with a comma, the collection block chosen by the note's collection regime.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Governa : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Governa"; }

 protected:
  void AjustarOpcoes() override { Opcoes().DecimalChar = ','; }
  std::string NomeRaiz() const override { return "tcRps"; }
  std::string NameSpaceRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
