#pragma once
// Sudoeste 3.02: the 2.02 settings (its sibling's row) with a service group
// that carries the national service code, the NBS code as "cNBS" and three
// IBS/CBS codes. Sudoeste 2.02 is its row of the settings table alone.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Sudoeste302 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_Sudoeste302"; }
  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

}  // namespace vero::documents::nfse
