#include "documents/nfse/layouts/Aspec/AspecWriter.h"

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse {

void TNFSeW_Aspec::AjustarOpcoes() { Opcoes().QuebraLinha = Provider.GetConfigGeral().QuebradeLinha; }

std::string TNFSeW_Aspec::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  return json::GravarListaDeUm<aspec::TFonteNota>(fonte, aspec::kRps);
}

}  // namespace vero::documents::nfse
