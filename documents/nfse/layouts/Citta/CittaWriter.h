#pragma once
// The Citta own-API document: the whole national-standard NFS-e ("NFSe"
// holding infNFSe, which holds the DPS) instead of the DPS alone.

#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_CittaAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_CittaAPIPropria"; }

  void Configuracao() override;
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
