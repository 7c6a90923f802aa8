#pragma once
// The SimplISS readers. 2.03: the shared one, plus the service's other
// information when the note has none (its "<br>" as line breaks).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

// The 1.00 reader: the shared one, its items' INI sections its own.
class TNFSeR_SimplISS : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_SimplISS"; }
  bool LerIni() override;
  void LerINIItens(const vero::rtl::TCustomIniFile& AINIRec);
};

class TNFSeR_SimplISS203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_SimplISS203"; }
  void LerServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
