#pragma once
// The ISSCampinas RPS is the ISSDSF one; only a deduction's kind comes from
// the layout's own table instead of the provider's.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/ISSDSF/ISSDSFWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSCampinas : public TNFSeW_ISSDSF {
 public:
  using TNFSeW_ISSDSF::TNFSeW_ISSDSF;

  std::string_view ClassName() const override { return "TNFSeW_ISSCampinas"; }

 protected:
  std::string TextoTipoDeducao(TTipoDeducao ATipo) override;
};

}  // namespace vero::documents::nfse
