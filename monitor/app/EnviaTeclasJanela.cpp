// The key sender of the window: set by the window layer where its desktop
// has one, and its boxes through the host.

#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

IVozuEnviaTeclas* TFrmVeroRevaruz::EnviaTeclas() { return fEnviaTeclas.get(); }

std::unique_ptr<IVozuEnviaTeclas> TFrmVeroRevaruz::DefinirEnviaTeclas(std::unique_ptr<IVozuEnviaTeclas> teclas) {
  std::swap(fEnviaTeclas, teclas);
  return teclas;
}

void TFrmVeroRevaruz::AvisoEnviaTeclas(const std::string& texto) {
  fHost.MessageBox(texto, "SendKeys", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

}  // namespace vero::monitor
