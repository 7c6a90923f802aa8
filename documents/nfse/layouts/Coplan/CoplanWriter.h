#pragma once
// The Coplan 2.01 RPS: the ABRASF 2.0x layout whose ResponsavelRetencao is
// written only when the ISS is withheld (or by substitution).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Coplan201 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Coplan201"; }

  void Configuracao() override;
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
