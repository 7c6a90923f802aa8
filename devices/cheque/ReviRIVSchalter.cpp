/*
 * Prints cheques by sending one escape sequence per field through the base class, with no answer
 * read back. Activation first requires a defined port, and printing on the back goes line by line
 * through ImprimirLinha.
 */
#include "devices/cheque/ReviRIVSchalter.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

TReviRIVSchalter::TReviRIVSchalter(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Schalter";
  fpDevice.SetStop(TVozuSerialStop::s2);
}

void TReviRIVSchalter::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVSchalter::ImprimirCheque() {
  // Bank, date and amount go without the "$" that ends the payee and the city.
  EnviarStr("\x1B\x42" + fBanco);
  EnviarStr("\x1B\x46" + fFavorecido + "$");
  EnviarStr("\x1B\x43" + fCidade + "$");
  EnviarStr("\x1B\x44" + FormatarData(fData, "ddmmyy", "/"));
  EnviarStr("\x1B\x56" + ValorCentavos(14));
}

void TReviRIVSchalter::ImprimirLinha(const std::string& AString) {
  // A blank line gets no indent and is sent as a bare line feed.
  const std::string linha = vero::rtl::Trim(AString).empty() ? std::string() : std::string(10, ' ') + AString;
  EnviarStr(CodificarPaginaDeCodigo(linha) + "\x0A");
}

void TReviRIVSchalter::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  for (int i = 0; i < AStringList.Count(); ++i) ImprimirLinha(std::string(10, ' ') + AStringList[i]);
  // The form feed goes out even when the list is empty.
  EnviarStr("\x0C");
}

bool TReviRIVSchalter::GetChequePronto() { return fpDevice.EmLinha(1); }

}  // namespace vero::devices
