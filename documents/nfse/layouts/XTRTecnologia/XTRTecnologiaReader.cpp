/*
 * Reads a JSON note through the shared aspec::kNota table, after setting the flags in alvo that
 * select this layout's variations and tell issued note from RPS.
 */
#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaReader.h"

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse {

bool TNFSeR_XTRTecnologia::LerNota(vero::foundation::TVozuJSONObject& ANota, bool ANFSe) {
  aspec::TAlvoNota alvo{*NFSe, *this};
  alvo.NFSe = ANFSe;
  alvo.DescricaoDoItem = false;
  alvo.UnitarioEmDezMilesimos = true;
  alvo.CancelamentoSoObjeto = true;
  json::LerMembros<aspec::TAlvoNota>(ANota, alvo, aspec::kNota);
  return true;
}

}  // namespace vero::documents::nfse
