/*
 * Takes the weight as a whole number from a fixed place in an answer that must contain STX.
 */
#include "devices/scale/RiduDOZToledo9091_8530_8540.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledo9091_8530_8540::TRiduDOZToledo9091_8530_8540(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo 9091 8530 8540";
}

double TRiduDOZToledo9091_8530_8540::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty() || Pos("\x02", aResposta) == 0) return kPesoErroLeitura;
  // The field starts at character 4, or at 5 when 4 is blank, counted from the start of the
  // string.
  const std::string campo = Copy(aResposta, 4, 1) == " " ? Copy(aResposta, 5, 6) : Copy(aResposta, 4, 6);
  return StrToIntDef(campo, 0);
}

}  // namespace vero::devices
