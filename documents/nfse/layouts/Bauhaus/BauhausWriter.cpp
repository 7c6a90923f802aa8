#include "documents/nfse/layouts/Bauhaus/BauhausWriter.h"

#include "documents/nfse/layouts/Bauhaus/BauhausCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_Bauhaus::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  // Straight to text; the tree only where a name repeats.
  std::string texto;
  if (json::GravarMembrosTexto<aspec::TFonteNota>(texto, fonte, bauhaus::kRaiz)) return texto;
  json::TVozuJSONObject raiz;
  json::GravarMembros<aspec::TFonteNota>(raiz, fonte, bauhaus::kRaiz);
  return raiz.ToJSON();
}

}  // namespace vero::documents::nfse
