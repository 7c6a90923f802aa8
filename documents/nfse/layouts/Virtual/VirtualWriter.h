#pragma once
// Virtual 2.02: the RPS and the declaration carry the same fixed Id, two
// quotation marks, whatever the note.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Virtual202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_Virtual202"; }
  void Configuracao() override;
  void DefinirIDRps() override;
  void DefinirIDDeclaracao() override;
};

}  // namespace vero::documents::nfse
