#include "devices/cheque/ReviRIVMenno.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

TReviRIVMenno::TReviRIVMenno(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Menno";
  fpDevice.SetStop(TVozuSerialStop::s2);
}

void TReviRIVMenno::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVMenno::ImprimirCheque() {
  const char sep = vero::rtl::DefaultFormatSettings().DateSeparator;
  const std::string data =
      fBomPara > 0 ? FormatarData(fBomPara, "dd/mm/yyyy", std::string(1, sep)) : FormatarData(fData, "dd/mm/yyyy", std::string(1, sep));
  EnviarStr("\x1B\xA2" + fBanco + "\x0D" +                                  //
            "\x1B\xA3" + vero::rtl::FormatFloat("#####0.00", fValor) + "\x0D" +  //
            "\x1B\xA4" + data + "\x0D" +                                    //
            "\x1B\xA1" + fCidade + "\x0D" +                                 //
            "\x1B\xA0" + fFavorecido + "\x0D" +                             //
            "\x1B\xA5" "000000" "\x0D" +                                    //
            "\x1B\xA8" "0" +                                                //
            "\x1B\xA9" + (fBomPara > 0 ? "1" : "0") +                       //
            "\x1B\xAA" "0" "\x1B\xB0");
}

void TReviRIVMenno::ImprimirLinha(const std::string& AString) { EnviarStr(AString + "\x0C"); }

void TReviRIVMenno::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  std::string bloco = "\x1B\x40\r\r\r\r\r";
  for (int i = 0; i < AStringList.Count(); ++i) bloco += "\r" + std::string(15, ' ') + AStringList[i];
  ImprimirLinha(bloco);
}

bool TReviRIVMenno::GetChequePronto() {
  if (!fpDevice.EhPortaSerial()) return true;
  fpDevice.EnviaString("\x1B\x3F");
  return fpDevice.LeByte(200) == '1';
}

}  // namespace vero::devices
