/*
 * Prints cheques as a run of "$"-ended escape sequences, after checking that the printer is ready.
 * Activation first requires a defined port.
 */
#include "devices/cheque/ReviRIVUrano.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

TReviRIVUrano::TReviRIVUrano(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Urano";
  fpDevice.SetDefaultValues();
}

void TReviRIVUrano::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVUrano::ImprimirCheque() {
  VerificarImpressoraPronta(3);
  EnviarStr("\x1B\x70\x31\x24");
  // Padding gives the city 20 columns and the payee below 40, with the "$" after the blanks.
  EnviarStr("\x1B\x63" + vero::foundation::PadRight(fCidade, 20) + "$");
  EnviarStr("\x1B\x66" + vero::foundation::PadRight(fFavorecido, 40) + "$");
  EnviarStr("\x1B\x64" + FormatarData(fData, "ddmmyy", "/") + "$");
  EnviarStr("\x1B\x62" + fBanco + "$");
  EnviarStr("\x1B\x76" + ValorCentavos(14) + "$");
}

void TReviRIVUrano::ImprimirLinha(const std::string& AString) {
  // Only trailing blanks are cut, so an indent chosen by the caller is kept.
  EnviarStr("\x1B\x67" + CodificarPaginaDeCodigo(vero::rtl::TrimRight(AString)) + "\x0A$");
}

bool TReviRIVUrano::GetChequePronto() {
  // Without a serial port no status can be read, so the cheque counts as ready.
  if (!fpDevice.EhPortaSerial()) return true;
  fpDevice.EnviaString("\xAA\x06\x80");
  // 0x02 alone means not ready; other answers count as ready.
  return fpDevice.LeByte(200) != 0x02;
}

}  // namespace vero::devices
