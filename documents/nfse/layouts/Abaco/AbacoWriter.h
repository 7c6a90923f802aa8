#pragma once
// The Abaco 1.00 RPS: the shared layout with its row of settings and an
// InfRps Id without prefix.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Abaco : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_Abaco"; }
  void DefinirIDRps() override;
};

}  // namespace vero::documents::nfse
