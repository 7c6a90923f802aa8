#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaWriter.h"

#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_XTRTecnologia::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  // Straight to text; the tree only where a name repeats.
  std::string texto;
  if (json::GravarMembrosTexto<aspec::TFonteNota>(texto, fonte, xtr::kRps)) return texto;
  json::TVozuJSONObject rps;
  json::GravarMembros<aspec::TFonteNota>(rps, fonte, xtr::kRps);
  return rps.ToJSON();
}

}  // namespace vero::documents::nfse
