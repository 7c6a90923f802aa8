#include "documents/nfse/layouts/Aspec/AspecWriter.h"

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse {

void TNFSeW_Aspec::AjustarOpcoes() { Opcoes().QuebraLinha = Provider.GetConfigGeral().QuebradeLinha; }

std::string TNFSeW_Aspec::GerarTexto() {
  json::TVozuJSONObject rps;
  json::GravarMembros<aspec::TFonteNota>(rps, aspec::TFonteNota{*NFSe, *this}, aspec::kRps);
  return "[" + rps.ToJSON() + "]";
}

}  // namespace vero::documents::nfse
