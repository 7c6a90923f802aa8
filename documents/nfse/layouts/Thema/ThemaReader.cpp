/*
 * Reads the building-site group through the shared ABRASF 1.00 element table, trying two group
 * names and leaving the data untouched when neither exists.
 */
#include "documents/nfse/layouts/Thema/ThemaReader.h"

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Campos.h"

namespace vero::documents::nfse {

void TNFSeR_Thema::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "ContrucaoCivil");
  if (no == nullptr) no = FilhoLocal(ANode, "ConstrucaoCivil");
  if (no != nullptr) LerCampos(NFSe->ConstrucaoCivil, no, abrasfv1::kConstrucaoCivil, TBuscaCampo::NomeLocal);
}

}  // namespace vero::documents::nfse
