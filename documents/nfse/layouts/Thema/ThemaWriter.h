#pragma once
// The Thema RPS: the ABRASF 1.00 layout with the building-site group under
// the name "ContrucaoCivil".

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Thema : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_Thema"; }

  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil() override;
};

}  // namespace vero::documents::nfse
