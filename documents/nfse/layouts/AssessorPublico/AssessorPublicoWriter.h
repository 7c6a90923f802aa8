#pragma once
// The AssessorPublico RPS: one flat "NOTA" record with upper-case element
// names and its items under "SERVICOS".

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_AssessorPublico : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_AssessorPublico"; }

 protected:
  std::string NomeRaiz() const override { return "NOTA"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
