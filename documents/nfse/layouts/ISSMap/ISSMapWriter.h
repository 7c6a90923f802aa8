#pragma once
// The ISSMap RPS: a flat "rps" record whose values, all but the access
// key, go out enciphered (ISSMapCampos.h).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSMap : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSMap"; }

 protected:
  std::string NomeRaiz() const override { return "rps"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
