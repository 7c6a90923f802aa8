#pragma once
// The SimplISS 2.03 reader: the shared one, plus the service's other
// information when the note has none (its "<br>" as line breaks).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_SimplISS203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_SimplISS203"; }
  void LerServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
