#pragma once
// The WebFisco request: one flat "EnvNfe" record of named text fields, each
// typed "xsd:string" for the rpc/encoded call the provider wraps it in. The
// first form carries fixed lists (instalments, three items, filler slots);
// the 1.01 form is shorter and takes its bases from the federal group. Both
// are the row tables of WebFiscoCampos.h.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_WebFiscoBase : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

 protected:
  std::string NomeRaiz() const override { return "EnvNfe"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
  virtual bool Versao101() const = 0;
};

class TNFSeW_WebFisco : public TNFSeW_WebFiscoBase {
 public:
  using TNFSeW_WebFiscoBase::TNFSeW_WebFiscoBase;
  std::string_view ClassName() const override { return "TNFSeW_WebFisco"; }

 protected:
  bool Versao101() const override { return false; }
};

class TNFSeW_WebFisco101 : public TNFSeW_WebFiscoBase {
 public:
  using TNFSeW_WebFiscoBase::TNFSeW_WebFiscoBase;
  std::string_view ClassName() const override { return "TNFSeW_WebFisco101"; }

 protected:
  bool Versao101() const override { return true; }
};

}  // namespace vero::documents::nfse
