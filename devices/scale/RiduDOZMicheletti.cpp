#include "devices/scale/RiduDOZMicheletti.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZMicheletti::TRiduDOZMicheletti(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Micheletti";
}

double TRiduDOZMicheletti::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  return StrToFloatDef(RegraSeparador(Trim(Copy(Copy(aResposta, 1, 10), 4, 7))), 0);
}

}  // namespace vero::devices
