#pragma once
// The Futurize 2.02 reader: the ABRASF 2.0x reader that takes the national
// codes CTribNac and cNBS beside the Servico group.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Futurize202 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_Futurize202"; }

  void LerServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
