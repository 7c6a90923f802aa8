/*
 * Turns an answer whose weight field arrives backwards into kilograms. Only the parser differs
 * from the base, whose reading cycle calls it.
 */
#include "devices/scale/RiduDOZAFTS.h"

#include <algorithm>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZAFTS::TRiduDOZAFTS(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "AFTS";
}

double TRiduDOZAFTS::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  // Characters 2 to 8: "05.2100" reversed is "0012.50", so 12.5 kg.
  std::string campo = Trim(Copy(Copy(aResposta, 1, 10), 2, 7));
  std::reverse(campo.begin(), campo.end());
  campo = RegraSeparador(campo);
  try {
    return Decimal(campo);
  } catch (const EConvertError&) {
    // The field is already reversed, so the letter tested is the last one received.
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
