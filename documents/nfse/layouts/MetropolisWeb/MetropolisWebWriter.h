#pragma once
// The MetropolisWeb RPS: its own service group, with the NBS code and the
// IBS/CBS operation indicator and classification before the description.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_MetropolisWeb : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_MetropolisWeb"; }
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

// Reads as the shared layout.
class TNFSeR_MetropolisWeb : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_MetropolisWeb"; }
};

}  // namespace vero::documents::nfse
