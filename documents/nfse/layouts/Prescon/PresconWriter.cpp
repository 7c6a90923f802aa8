/*
 * Sets the item-code format, then pairs the note with this writer and runs both through kRps to
 * give a one-object list as text.
 */
#include "documents/nfse/layouts/Prescon/PresconWriter.h"

#include "documents/nfse/layouts/Prescon/PresconCampos.h"

namespace vero::documents::nfse {

void TNFSeW_Prescon::Configuracao() {
  TNFSeWProprio::Configuracao();
  FormatoItemListaServico = TFormatoItemListaServico::filsSemFormatacaoSemZeroEsquerda;
}

std::string TNFSeW_Prescon::GerarTexto() {
  const aspec::TFonteNota fonte{*NFSe, *this};
  return json::GravarListaDeUm<aspec::TFonteNota>(fonte, prescon::kRps);
}

}  // namespace vero::documents::nfse
