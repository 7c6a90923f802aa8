#pragma once
// The Prescon RPS: an array holding one flat object, every member present,
// handed over as text.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Prescon : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Prescon"; }

  // The item code always as digits without one leading zero, whatever the
  // city's parameters say.
  void Configuracao() override;

 protected:
  bool SaidaEmTexto() const override { return true; }
  std::string GerarTexto() override;
  void GerarFilhos(TVozuXmlNode&) override {}
};

}  // namespace vero::documents::nfse
