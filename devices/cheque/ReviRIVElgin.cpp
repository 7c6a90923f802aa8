#include "devices/cheque/ReviRIVElgin.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

TReviRIVElgin::TReviRIVElgin(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Elgin";
  fpDevice.SetBaud(9600);
  fpDevice.SetParity(TVozuSerialParity::pNone);
  fpDevice.SetData(8);
  fpDevice.SetStop(TVozuSerialStop::s2);
}

void TReviRIVElgin::Ativar() {
  VerificarPortaDefinida();
  fpDevice.SetHardFlow(true);
  TReviRIVClass::Ativar();
}

void TReviRIVElgin::ImprimirCheque() {
  VerificarImpressoraPronta(3);
  TravarCheque();
  EnviarStr("\x1B\x42" + fBanco);
  EnviarStr("\x1B\x43" + vero::foundation::LeftStrNativeString(fCidade, 20) + "$");
  EnviarStr("\x1B\x44" + FormatarData(fData, "dd/mm/yyyy", ""));
  EnviarStr("\x1B\x46" + fFavorecido + "$");
  EnviarStr("\x1B\x56" + ValorCentavos(14));
  DestravarCheque();
}

}  // namespace vero::devices
