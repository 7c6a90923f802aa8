#pragma once
// The eISS RPS: one object whose only member "NotaFiscal" holds the note,
// handed over as text without accents.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_eISS : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_eISS"; }

 protected:
  bool SaidaEmTexto() const override { return true; }
  std::string GerarTexto() override;
  void GerarFilhos(TVozuXmlNode&) override {}
};

}  // namespace vero::documents::nfse
