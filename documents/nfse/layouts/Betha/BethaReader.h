#pragma once
// The Betha ABRASF 1.00 reader: the shared one plus the RPS's payment
// condition and its instalments. Its 2.02 and national readers are the
// shared ones under Betha's names (rows of the makers' tables).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeR_Betha : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeR_Betha"; }

  void LerCondicaoPagamento(const TVozuXmlNode* ANode) override;
  // The instalments' INI sections are the layout's own.
  bool LerIni() override;
  void LerINIParcelas(const vero::rtl::TCustomIniFile& AINIRec);
};

}  // namespace vero::documents::nfse
