/*
 * Reads unit, sign and weight from fixed columns of the trimmed answer; status marks are checked
 * before the number is converted.
 */
#include "devices/scale/RiduDOZWeightechWT27R_ETH.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRidudozWeightechWT27R_ETH::TRidudozWeightechWT27R_ETH(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "WeightechWT27R_ETH";
}

double TRidudozWeightechWT27R_ETH::InterpretarRepostaPeso(const std::string& aResposta) {
  const std::string texto = Trim(aResposta);
  if (texto.empty()) return 0;
  const std::string peso = Trim(Copy(texto, 10, 6));
  if (texto[0] == 'I') return kPesoInstavel;
  // An answer shorter than nine characters is judged by its last one.
  const char sinal = texto.size() >= 9 ? texto[8] : texto.back();
  if (sinal == '-') return kPesoNegativo;
  if (peso == "999999") return kPesoSobrecarga;
  if (peso.size() != 6) return 0;
  const std::string campo = RegraSeparador(peso);
  double divisor = 1;
  // Without a separator a kg reading is divided by 1000: "012500" gives 12.5.
  if (!TemSeparador(campo) && SameText(Trim(Copy(texto, 4, 2)), "kg")) divisor = 1000;
  return StrToFloatDef(campo, 0) / divisor;
}

}  // namespace vero::devices
