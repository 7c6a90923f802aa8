/*
 * Prints cheques by sending each field as an escape sequence ended by a carriage return, after
 * activation has required a defined port.
 */
#include "devices/cheque/ReviRIVSotomaq.h"

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

TReviRIVSotomaq::TReviRIVSotomaq(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) { fModeloStr = "Sotomaq"; }

void TReviRIVSotomaq::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVSotomaq::ImprimirCheque() {
  EnviarStr("\x1B\xA2" + fBanco + "\x0D");
  EnviarStr("\x1B\xA3" + Valor9mais2() + "\x0D");
  EnviarStr("\x1B\xA0" + fFavorecido + "\x0D");
  EnviarStr("\x1B\xA1" + fCidade + "\x0D");
  EnviarStr("\x1B\xA4" + FormatarData(fData, "dd/mm/yy", "/") + "\x0D");
  // Goes last, once all the fields have been sent, and carries no data or carriage return.
  EnviarStr("\x1B\xB0");
}

void TReviRIVSotomaq::TravarCheque() { EnviarDireto("\x1B\xB2"); }

void TReviRIVSotomaq::DestravarCheque() { EnviarDireto("\x1B\xB1"); }

bool TReviRIVSotomaq::GetChequePronto() {
  // Only a serial port is asked for its status; other ports count as ready.
  if (!fpDevice.EhPortaSerial()) return true;
  fpDevice.EnviaString(std::string(1, '\0'));
  // Bit 0x04 set means not ready: 0x04 gives false, 0x00 gives true.
  return (fpDevice.LeByte(200) & 0x04) == 0;
}

}  // namespace vero::devices
