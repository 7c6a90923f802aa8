/*
 * Reads the weight from a fixed field of the answer and leaves requesting, reading and logging to
 * the base cycle.
 */
#include "devices/scale/RiduDOZAlfa.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZAlfa::TRiduDOZAlfa(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Alfa";
}

double TRiduDOZAlfa::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const std::string campo = RegraSeparador(Copy(Copy(aResposta, 1, 10), 5, 6));
  try {
    if (TemSeparador(campo)) return Decimal(Trim(campo));
    // "001250" gives 12.5. With no digit in the field the conversion raises and the status letter
    // decides, so "I" alone gives -1.
    return double(StrToInt64(vero::foundation::OnlyNumber(campo))) / 100;
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
