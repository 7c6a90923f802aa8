/*
 * Writes the building-site group from the shared ABRASF 1.00 table, or no node at all when
 * CodigoObra is empty.
 */
#include "documents/nfse/layouts/Thema/ThemaWriter.h"

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Campos.h"

namespace vero::documents::nfse {

std::unique_ptr<TVozuXmlNode> TNFSeW_Thema::GerarConstrucaoCivil() {
  if (NFSe->ConstrucaoCivil.CodigoObra.empty()) return nullptr;
  return GerarGrupo(*this, "ContrucaoCivil", NFSe->ConstrucaoCivil, abrasfv1::kConstrucaoCivil);
}

}  // namespace vero::documents::nfse
