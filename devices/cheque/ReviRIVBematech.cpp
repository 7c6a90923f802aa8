#include "devices/cheque/ReviRIVBematech.h"

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

TReviRIVBematech::TReviRIVBematech(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Bematech";
  fpDevice.SetHardFlow(true);
}

void TReviRIVBematech::Ativar() {
  VerificarPortaDefinida();
  fpDevice.SetHardFlow(true);
  TReviRIVClass::Ativar();
}

void TReviRIVBematech::ImprimirCheque() {
  fVerso = false;
  EnviarStr("\x1B\xAF\x44\x34\x0D");
  TravarCheque();
  EnviarStr("\x1B\xA2" + fBanco + "\x0D");
  EnviarStr("\x1B\xA3" + Valor9mais2() + "\x0D");
  EnviarStr("\x1B\xA0" + fFavorecido + "\x0D");
  EnviarStr("\x1B\xA1" + fCidade + "\x0D");
  EnviarStr("\x1B\xA4" + FormatarData(fData, "dd/mm/yy", "/") + "\x0D");
  DestravarCheque();
}

void TReviRIVBematech::TravarCheque() { EnviarStr(fVerso ? "\x1B\x77\x01" : "\x1B\xB1"); }

void TReviRIVBematech::DestravarCheque() { EnviarStr(fVerso ? std::string("\x1B\x77\x00", 3) : "\x1B\xB0"); }

void TReviRIVBematech::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  fVerso = true;
  TReviRIVClass::ImprimirVerso(AStringList);
}

}  // namespace vero::devices
