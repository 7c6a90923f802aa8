#pragma once
// Smart4's RPS: an upper-case "NOTA" with the header, "TOMADOR",
// "IMPOSTOS" and "SERVICOS".

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Smart4 : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Smart4"; }

 protected:
  std::string NomeRaiz() const override { return "NOTA"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
