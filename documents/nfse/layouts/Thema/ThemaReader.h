#pragma once
// The Thema reader: the ABRASF 1.00 reader whose building-site group is
// "ContrucaoCivil" (the shared name is still read when that one is absent).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Thema : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeR_Thema"; }

  void LerConstrucaoCivil(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
