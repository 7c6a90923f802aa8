#pragma once
// The ISSIntel RPS: the ABRASF 1.00 layout with the national service and
// NBS codes in Servico, the PIS/COFINS situation at the end of Valores and
// the rate always written for a Simples optant or an operation of nature 4.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_ISSIntel : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_ISSIntel"; }
  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
};

}  // namespace vero::documents::nfse
