#pragma once
// The Betha RPS in its two ABRASF generations: 1.00 with the payment
// condition and its instalments, 2.02 with its own declaration Id and
// occurrence switches decided by the note, and the national DPS with the
// settings of its row in the national settings table.

#include <memory>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Betha : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_Betha"; }

  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarCondicaoPagamento() override;
  virtual std::vector<std::unique_ptr<TVozuXmlNode>> GerarParcelas();
  // Its CondicaoPagamento and Parcelas sections hold only its own keys.
  void PrepararIni(TNFSeIniWriter& AEscritor) override;
};

class TNFSeW_Betha202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Betha202"; }

  void Configuracao() override;
  bool GerarXml() override;
  void DefinirIDDeclaracao() override;
};

class TNFSeW_BethaAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_BethaAPIPropria"; }

  void Configuracao() override;
};

}  // namespace vero::documents::nfse
