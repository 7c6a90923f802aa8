#pragma once
// The ISSNet readers: the shared ones with the provider's answers cleaned
// first (namespace prefixes, line-break elements, loose ampersands).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSNet : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_ISSNet"; }
  std::string NormatizarXml(const std::string& Texto) override;
};

class TNFSeR_ISSNet204 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_ISSNet204"; }
  std::string NormatizarXml(const std::string& Texto) override;
};

class TNFSeR_ISSNetAPIPropria : public TNFSeR_PadraoNacional {
 public:
  using TNFSeR_PadraoNacional::TNFSeR_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeR_ISSNetAPIPropria"; }
  std::string NormatizarXml(const std::string& Texto) override;
};

}  // namespace vero::documents::nfse
