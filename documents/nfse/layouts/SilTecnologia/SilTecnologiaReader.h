#pragma once
// The SilTecnologia national reader: its INI "Emitente" section also fills
// the note's issuer.

#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"

namespace vero::documents::nfse {

class TNFSeR_SilTecnologiaAPIPropria : public TNFSeR_PadraoNacional {
 public:
  using TNFSeR_PadraoNacional::TNFSeR_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeR_SilTecnologiaAPIPropria"; }
  void LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni) override;
};

}  // namespace vero::documents::nfse
