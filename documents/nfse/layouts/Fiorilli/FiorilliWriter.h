#pragma once
// The Fiorilli own-API DPS: the national-standard DPS whose root and infDPS
// attributes are built by two operations of their own (the namespaces sit
// differently in each version), with serie unpadded and nDPS of at most 14.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_FiorilliAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_FiorilliAPIPropria"; }

  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDPS(bool SemId) override;
  // "DPS" with "versao" and the second document element's namespace.
  virtual std::unique_ptr<TVozuXmlNode> GerarRaizDPS();
  // The Id, then the first document element's namespace when it has one.
  virtual void GerarAtributosInfDPS(TVozuXmlNode& AInfDPS);

  // The root's "versao".
  std::string VersaoDPS;
};

class TNFSeW_FiorilliAPIPropria101 : public TNFSeW_FiorilliAPIPropria {
 public:
  using TNFSeW_FiorilliAPIPropria::TNFSeW_FiorilliAPIPropria;

  std::string_view ClassName() const override { return "TNFSeW_FiorilliAPIPropria101"; }

  // "DPS" with "versao" and the first document element's namespace.
  std::unique_ptr<TVozuXmlNode> GerarRaizDPS() override;
  // The Id alone.
  void GerarAtributosInfDPS(TVozuXmlNode& AInfDPS) override;
};

}  // namespace vero::documents::nfse
