#pragma once
// The ISSSalvador RPS: whole values without decimals, the Id "rps" and the
// RPS number, and the NBS code and two reform codes after Servico's
// elements. Its reader takes those three codes from the InfNfse or InfRps
// element itself.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_ISSSalvador : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_ISSSalvador"; }
  bool GerarXml() override;
  void DefinirIDRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

class TNFSeR_ISSSalvador : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_ISSSalvador"; }
  void LerServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
