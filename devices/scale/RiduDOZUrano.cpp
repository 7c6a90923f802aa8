/*
 * Cuts the weight out of the answer by its markers, or replaces the text by a one-letter mark for
 * unstable or negative.
 */
#include "devices/scale/RiduDOZUrano.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZUrano::TRiduDOZUrano(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Urano"; }

double TRiduDOZUrano::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string campo = aResposta;
  int p = Pos(":", campo);
  if (p == 0) p = Pos("N0", campo);
  const int peso = Pos("PESO", campo);
  // Pos counts from 1 and the index from 0: with "PESO" at 5 this tests character 3.
  if (peso > 2 && campo[std::size_t(peso - 3)] == ' ')
    campo = "I";
  else if (p > 0 && Copy(campo, p + 1, 1) == "-")
    campo = "N";
  if (campo.size() > 1) {
    const int g = Pos("g", campo);
    // For "PESO: 1.250kg", p is 5 and g is 13, so five characters from 7 give "1.250".
    campo = Copy(campo, p + 2, g - p - 3);
  }
  try {
    return RegraNumero(Trim(campo), 1000);
  } catch (const EConvertError&) {
    const std::string t = Trim(campo);
    if (StartsStr("I", t)) return kPesoInstavel;
    if (StartsStr("N", t)) return kPesoNegativo;
    return 0;
  }
}

}  // namespace vero::devices
