#pragma once
// The Aspec RPS: an array holding one flat object with three small nested
// objects, handed over as text.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Aspec : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Aspec"; }

 protected:
  void AjustarOpcoes() override;
  bool SaidaEmTexto() const override { return true; }
  std::string GerarTexto() override;
  void GerarFilhos(TVozuXmlNode&) override {}
};

}  // namespace vero::documents::nfse
