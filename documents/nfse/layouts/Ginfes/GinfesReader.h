#pragma once
// The Ginfes reader: the ABRASF 1.00 reading plus the reform-era elements
// the Ginfes writer adds.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Ginfes : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeR_Ginfes"; }

  void LerServico(const TVozuXmlNode* ANode) override;
  void LerValores(const TVozuXmlNode* ANode) override;
  void LerTomadorServico(const TVozuXmlNode* ANode) override;
};

// The BHISS reader: "&>" in the text read as a space.
class TNFSeR_BHISS : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeR_BHISS"; }

  std::string NormatizarXml(const std::string& Texto) override;
};

}  // namespace vero::documents::nfse
