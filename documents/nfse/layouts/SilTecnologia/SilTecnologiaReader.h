#pragma once
// The SilTecnologia national reader: its INI "Emitente" section fills the
// NFS-e's issuer and, from it, the provider and the note's issuer.

#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"

namespace vero::documents::nfse {

class TNFSeR_SilTecnologiaAPIPropria : public TNFSeR_PadraoNacional {
 public:
  using TNFSeR_PadraoNacional::TNFSeR_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeR_SilTecnologiaAPIPropria"; }
  bool LerIni() override;
  // The section "Emitente" into infNFSe.emit, then into Prestador and
  // Emitente (the city name stays the issuer's alone).
  virtual void LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni);
};

}  // namespace vero::documents::nfse
