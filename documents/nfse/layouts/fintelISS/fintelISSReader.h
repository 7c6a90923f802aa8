#pragma once
// The fintelISS 2.02 reader: the ABRASF 2.0x reader whose INI items carry
// only their description and values.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_fintelISS202 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_fintelISS202"; }

  // Sections "Itens001", "Itens002", ... up to the first whose Descricao
  // is missing or "FIM".
  void LerINIItensValores(const vero::rtl::TCustomIniFile& AINIRec) override;
};

}  // namespace vero::documents::nfse
