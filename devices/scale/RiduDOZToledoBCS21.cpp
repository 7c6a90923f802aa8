/*
 * Cuts the last frame out of the answer and lets its two-character code decide the result: only S+
 * yields a number, the other known codes a status value.
 */
#include "devices/scale/RiduDOZToledoBCS21.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledoBCS21::TRiduDOZToledoBCS21(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo BCS21";
}

std::string TRiduDOZToledoBCS21::InterpretarProtocoloC(const std::string& aResposta) {
  // The last STX counts, so earlier frames in the buffer are dropped. With no CR after it, the
  // rest of the string is taken.
  const int p = RPos("\x02", aResposta);
  const int cr = PosEx("\r", aResposta, p + 1);
  return RegraSeparador(Trim(cr > 0 ? Copy(aResposta, p + 1, cr - p - 1) : Copy(aResposta, p + 1)));
}

double TRiduDOZToledoBCS21::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const std::string campo = InterpretarProtocoloC(aResposta);
  const std::string codigo = Copy(campo, 1, 2);
  try {
    if (SameText(codigo, "S+")) return Decimal(Trim(Copy(campo, 3, 8)));
    if (SameText(codigo, "S-")) return kPesoNegativo;
    if (SameText(codigo, "D+") || SameText(codigo, "D-")) return kPesoInstavel;
    return 0;
  } catch (const EConvertError&) {
    // Reached when the text after S+ cannot be converted.
    return kPesoErroLeitura;
  }
}

}  // namespace vero::devices
