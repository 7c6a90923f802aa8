#include "devices/cheque/ReviRIVChronos.h"

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

TReviRIVChronos::TReviRIVChronos(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) { fModeloStr = "Chronos"; }

void TReviRIVChronos::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVChronos::ImprimirCheque() {
  EnviarStr("\x1B\xA2" + fBanco + "\x0D");
  EnviarStr("\x1B\xA3" + Valor9mais2() + "\x0D");
  EnviarStr("\x1B\xA0" + fFavorecido + "\x0D");
  EnviarStr("\x1B\xA1" + fCidade + "\x0D");
  EnviarStr("\x1B\xA4" + FormatarData(fData, "dd/mm/yy", "/") + "\x0D");
  EnviarStr("\x1B\xB0");
}

void TReviRIVChronos::TravarCheque() { EnviarStr("\x1B\xB1"); }

void TReviRIVChronos::DestravarCheque() { EnviarStr("\x1B\xB2"); }

bool TReviRIVChronos::GetChequePronto() {
  if (!fpDevice.EhPortaSerial()) return true;
  EnviarStr(std::string(1, '\0'));
  return (fpDevice.LeByte(200) & 0x04) == 0;
}

}  // namespace vero::devices
