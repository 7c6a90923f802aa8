#pragma once
// The Centi 2.02 RPS: the ABRASF 2.0x layout without CodigoCnae, whose NBS
// code, nine digits wide, comes before CodigoTributacaoMunicipio.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Centi202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Centi202"; }

  void Configuracao() override;
  TTabelaV2 LinhasServico() const override;
};

}  // namespace vero::documents::nfse
