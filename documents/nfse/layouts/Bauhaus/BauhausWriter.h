#pragma once
// The Bauhaus RPS: one object whose only member "DadosNota" holds the note
// in nested groups, handed over as text.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Bauhaus : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Bauhaus"; }

 protected:
  bool SaidaEmTexto() const override { return true; }
  std::string GerarTexto() override;
  void GerarFilhos(TVozuXmlNode&) override {}
};

}  // namespace vero::documents::nfse
