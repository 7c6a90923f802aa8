#include "documents/nfse/layouts/eISS/eISSWriter.h"

#include "documents/nfse/layouts/eISS/eISSCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_eISS::GerarTexto() {
  json::TVozuJSONObject raiz;
  json::GravarMembros<aspec::TFonteNota>(raiz, aspec::TFonteNota{*NFSe, *this}, eiss::kRaiz);
  return vero::foundation::TiraAcentos(raiz.ToJSON());
}

}  // namespace vero::documents::nfse
