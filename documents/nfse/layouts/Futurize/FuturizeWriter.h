#pragma once
// The Futurize 2.02 RPS: the ABRASF 2.0x layout whose service details are
// always written, with fixed occurrences and the national codes cTribNac
// and cNBS in place of ItemListaServico and CodigoNbs.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Futurize202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Futurize202"; }

  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

}  // namespace vero::documents::nfse
