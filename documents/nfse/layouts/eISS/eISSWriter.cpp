#include "documents/nfse/layouts/eISS/eISSWriter.h"

#include "documents/nfse/layouts/eISS/eISSCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_eISS::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  // Straight to text; the tree only where a name repeats.
  std::string texto;
  if (!json::GravarMembrosTexto<aspec::TFonteNota>(texto, fonte, eiss::kRaiz)) {
    json::TVozuJSONObject raiz;
    json::GravarMembros<aspec::TFonteNota>(raiz, fonte, eiss::kRaiz);
    texto = raiz.ToJSON();
  }
  return vero::foundation::TiraAcentos(texto);
}

}  // namespace vero::documents::nfse
