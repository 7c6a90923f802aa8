#pragma once
// The SimplISS RPS: 1.00 lists the service items inside Servico (and its
// INI items hold only their three keys); the 2.03 writer is its row of the
// settings table; the national variant is a class over its national row.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SimplISS : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_SimplISS"; }
  void GerarItensServico(TVozuXmlNode& Servico) override;
  void PrepararIni(TNFSeIniWriter& AEscritor) override;
};

class TNFSeW_SimplISSAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeW_SimplISSAPIPropria"; }
  void Configuracao() override;
};

}  // namespace vero::documents::nfse
