#pragma once
// The DeISS 2.03 RPS: the ABRASF 2.0x layout whose ValorIss is written, even
// when zero, only for an ISS due elsewhere or withheld by a taker that is no
// tax substitute, and never otherwise.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_DeISS203 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_DeISS203"; }

  void Configuracao() override;
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
