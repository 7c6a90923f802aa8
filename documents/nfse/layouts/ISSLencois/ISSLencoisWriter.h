/*
 * Plugs the ISSLencois content into the shared Proprio writer through overrides: two name the root
 * and its namespace, one sets the identifier and one fills the element's children.
 */
#pragma once
// The ISSLencois RPS: one "Nota" in the provider's namespace.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSLencois : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSLencois"; }

 protected:
  void DefinirID() override;
  std::string NomeRaiz() const override { return "Nota"; }
  std::string NameSpaceRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
