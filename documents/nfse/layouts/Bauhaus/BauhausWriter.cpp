#include "documents/nfse/layouts/Bauhaus/BauhausWriter.h"

#include "documents/nfse/layouts/Bauhaus/BauhausCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_Bauhaus::GerarTexto() {
  json::TVozuJSONObject raiz;
  json::GravarMembros<aspec::TFonteNota>(raiz, aspec::TFonteNota{*NFSe, *this}, bauhaus::kRaiz);
  return raiz.ToJSON();
}

}  // namespace vero::documents::nfse
