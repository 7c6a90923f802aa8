#pragma once
// The Tecnos 2.01 reader: the NFS-e inside "tcCompNfse", the building site
// of the writer's table, the layout's INI keys; OptanteSimplesNacional
// comes back inverted, as the provider answers it.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Tecnos201 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_Tecnos201"; }

  bool LerNfse(const TVozuXmlNode* ANode) override;
  void LerConstrucaoCivil(const TVozuXmlNode* ANode) override;
  bool LerIni() override;
};

}  // namespace vero::documents::nfse
