#pragma once
// The eGoverneISS RPS: one "eis:NotaFiscal" whose children carry "eis1" and
// the taker's "eis2". The prefixes stay undeclared: the provider's message,
// which the document goes into, declares them.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_eGoverneISS : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_eGoverneISS"; }

 protected:
  void DefinirID() override;
  std::string NomeRaiz() const override { return "NotaFiscal"; }
  std::unique_ptr<TVozuXmlNode> CriarRaiz() override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarTomador();
};

}  // namespace vero::documents::nfse
