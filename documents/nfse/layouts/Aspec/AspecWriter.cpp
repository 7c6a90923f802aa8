#include "documents/nfse/layouts/Aspec/AspecWriter.h"

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse {

void TNFSeW_Aspec::AjustarOpcoes() { Opcoes().QuebraLinha = Provider.GetConfigGeral().QuebradeLinha; }

std::string TNFSeW_Aspec::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  // Straight to text; the tree only where a name repeats.
  std::string texto = "[";
  if (json::GravarMembrosTexto<aspec::TFonteNota>(texto, fonte, aspec::kRps)) return texto + "]";
  json::TVozuJSONObject rps;
  json::GravarMembros<aspec::TFonteNota>(rps, fonte, aspec::kRps);
  return "[" + rps.ToJSON() + "]";
}

}  // namespace vero::documents::nfse
