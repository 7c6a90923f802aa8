/*
 * Reads a frame with a weight and a two-letter code. As SolicitarPeso does nothing, the inherited
 * LePeso just pauses and reads once.
 */
#include "devices/scale/RiduDOZLenkeLK2500.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZLenkeLK2500::TRiduDOZLenkeLK2500(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Lenke LK2500";
}

double TRiduDOZLenkeLK2500::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  int p;
  const std::string quadro = QuadroAteCR(aResposta, p);
  std::string campo = Trim(Copy(quadro, p, 8));
  // Tested before the code, so an empty field gives 0 whatever code follows.
  if (campo.empty()) return 0;
  if (Pos("MN", quadro) > 0) campo = "-" + campo;
  // With STX first, the weight fills characters 2 to 8 and the code 9 and 10. The code wins over
  // the number, in either letter case.
  const std::string codigo = Copy(quadro, 9, 2);
  if (SameText(codigo, "MP")) return kPesoInstavel;
  if (SameText(codigo, "MN")) return kPesoNegativo;
  try {
    if (TemSeparador(campo)) return Decimal(campo);
    // "0012500" gives 12.5.
    return double(StrToInt64(campo)) / 1000;
  } catch (const EConvertError&) {
    return 0;
  }
}

}  // namespace vero::devices
