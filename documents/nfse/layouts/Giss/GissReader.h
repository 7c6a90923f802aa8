#pragma once
// The Giss 2.04 reader: the ABRASF 2.0x reader with ISO numeric country
// codes, the "trib" and IBS/CBS groups of Valores and the reform INI
// sections.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Giss204 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_Giss204"; }

  int32_t LerCodigoPaisServico(const TVozuXmlNode* ANode) override;
  int32_t LerCodigoPaisTomador(const TVozuXmlNode* ANode) override;
  void LerValores(const TVozuXmlNode* ANode) override;
  void LerINIValores(const vero::rtl::TCustomIniFile& AINIRec) override;

  void LerTribMun(const TVozuXmlNode* ANode);
  void LerTribFed(const TVozuXmlNode* ANode);
  void LerTotTrib(const TVozuXmlNode* ANode);
};

}  // namespace vero::documents::nfse
