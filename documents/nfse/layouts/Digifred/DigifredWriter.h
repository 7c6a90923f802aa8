#pragma once
// The Digifred own-API document: the whole national-standard NFS-e, as
// Citta's, with empty Id texts on infNFSe and the DPS.

#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_DigifredAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_DigifredAPIPropria"; }

  // The NFS-e document runs Configuracao again before it is built: the Id
  // switches must outlive it.
  void Configuracao() override;
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
