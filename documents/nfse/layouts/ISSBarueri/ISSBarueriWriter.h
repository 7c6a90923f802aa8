#pragma once
// The ISSBarueri RPS as fixed-width text lines: the detail record, one
// record per withheld federal tax and, when the city asks for the newer
// layout ("PMB004"), the tax-reform and the recipient records.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSBarueri : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSBarueri"; }

 protected:
  bool SaidaEmTexto() const override { return true; }
  std::string GerarTexto() override;
  void GerarFilhos(TVozuXmlNode&) override {}
};

}  // namespace vero::documents::nfse
