#pragma once
// SigISSWeb's RPS: one flat "notafiscal" element with lower-case names,
// written with a decimal comma; the construction site, the intermediary and
// the tax-reform elements follow only when their groups are filled.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SigISSWeb : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_SigISSWeb"; }

 protected:
  void AjustarOpcoes() override { Opcoes().DecimalChar = ','; }
  std::string NomeRaiz() const override { return "notafiscal"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
