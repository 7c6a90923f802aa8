/*
 * Removes leading marker characters and reads the rest as a weight or a status letter. Empty or
 * unreadable answers give -9, so they differ from a real zero.
 */
#include "devices/scale/RiduDOZDigitron_UL.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZDigitron_UL::TRiduDOZDigitron_UL(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Digitron_UL";
}

double TRiduDOZDigitron_UL::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return kPesoErroLeitura;
  std::string campo = Copy(aResposta, 1, 8);
  // Each marker is tried once, in this order: "D@01250" becomes "01250", 12.5 kg.
  for (const char* marca : {"D", "E", "F", "@"})
    if (StartsStr(marca, campo)) campo.erase(0, 1);
  campo = Trim(campo);
  try {
    return RegraNumero(campo, 100);
  } catch (const EConvertError&) {
    return RegraLetra(campo, kPesoErroLeitura);
  }
}

}  // namespace vero::devices
