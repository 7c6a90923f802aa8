/*
 * Requests a weight, waits and reads, then finds the number in either of two layouts, one labelled
 * and one known only by its unit.
 */
#include "devices/scale/RiduDOZUranoPOP.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZUranoPOP::TRiduDOZUranoPOP(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Urano";
}

double TRiduDOZUranoPOP::LePeso(int32_t MillisecTimeOut) {
  fUltimoPesoLido = kPesoInstavel;
  SolicitarPeso();
  // This scale needs longer than the others to answer.
  Pausa(600);
  LeSerial(MillisecTimeOut);
  return fUltimoPesoLido;
}

double TRiduDOZUranoPOP::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string campo;
  const int p = Pos("PESO L:", aResposta);
  const int kg = Pos("kg", aResposta);
  if (p > 0) {
    campo = Copy(aResposta, p, 16);
    if (campo.size() > 1) {
      const int c = Pos(":", campo);
      const int g = Pos("g", campo);
      // For "PESO L: 1.250kg", c is 7 and g is 15, so five characters from 9 give "1.250".
      campo = Copy(campo, c + 2, g - c - 3);
    }
  } else if (Pos("TARA:", aResposta) == 0 && kg > 0) {
    // With "kg" at 10 this takes characters 3 to 8. A text with "TARA:" is excluded, so a tare is
    // not reported as the weight.
    campo = Copy(aResposta, kg - 7, 6);
  }
  campo = Trim(campo);
  if (campo.empty()) return 0;
  try {
    return RegraNumero(campo, 1000);
  } catch (const EConvertError&) {
    if (StartsStr("I", campo)) return kPesoInstavel;
    if (StartsStr("N", campo)) return kPesoNegativo;
    return 0;
  }
}

}  // namespace vero::devices
