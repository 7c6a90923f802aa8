/*
 * Cuts the weight out between two marks in the answer; the base cycle does the rest. Text that is
 * no number gives 0, with no status letters.
 */
#include "devices/scale/RiduDOZCapital.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZCapital::TRiduDOZCapital(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Capital";
}

double TRiduDOZCapital::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const int p = RPos("E", aResposta);
  const int q = PosEx("\r", aResposta, p + 1);
  // In "E12,345K" plus CR, p is 1 and q is 9, so six characters are taken: "12,345". Without an
  // "E", p is 0 and the field starts at the first character.
  const std::string campo = Trim(q > 0 ? Copy(aResposta, p + 1, q - p - 2) : Copy(aResposta, p + 1));
  return StrToFloatDef(RegraSeparador(campo), 0);
}

}  // namespace vero::devices
