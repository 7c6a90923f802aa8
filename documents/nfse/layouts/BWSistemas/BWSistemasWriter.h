#pragma once
// The BWSistemas 2.00 RPS: the ABRASF 2.0x layout whose service details
// open with the PIS/COFINS codes and keep one place for each element.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_BWSistemas200 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_BWSistemas200"; }

  void Configuracao() override;
  TTabelaV2 LinhasServico() const override;
};

}  // namespace vero::documents::nfse
