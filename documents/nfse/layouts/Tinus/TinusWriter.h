#pragma once
// The Tinus RPS writers. ABRASF 1.00: a Simples Nacional optant always
// writes Aliquota and never ValorIss. 2.03: a reduced declaration with
// regApTribSN and the IBS/CBS group, a values group that carries the
// PIS/COFINS data, and the note's IBS/CBS values after the declaration.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Tinus : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_Tinus"; }

  bool GerarXml() override;
};

class TNFSeW_Tinus203 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Tinus203"; }

  void Configuracao() override;
  bool GerarXml() override;
  TTabelaV2 LinhasDeclaracao() const override;
  TTabelaV2 LinhasValores() const override;
};

}  // namespace vero::documents::nfse
