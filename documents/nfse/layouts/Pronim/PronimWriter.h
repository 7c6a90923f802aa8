#pragma once
// The Pronim 2.02 and 2.03 RPS: the shared layout with its row of settings
// and three occurrence switches decided by the note.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Pronim202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_Pronim202"; }
  void Configuracao() override;
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
