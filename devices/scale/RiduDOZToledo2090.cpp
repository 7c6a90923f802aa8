#include "devices/scale/RiduDOZToledo2090.h"

#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledo2090::TRiduDOZToledo2090(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo 2090";
}

double TRiduDOZToledo2090::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return kPesoErroLeitura;
  const std::vector<std::string> linhas = vero::foundation::DividirTextoEmArray('\r', aResposta);
  if (linhas.size() < 2) return kPesoErroLeitura;
  const std::string& l = linhas[1];
  if (!(StartsStr("\x02", l) || Copy(l, 2, 1) == "\x02")) return kPesoErroLeitura;
  double divisor;
  if (l.size() == 16)
    divisor = 1000;
  else if (l.size() == 17)
    divisor = 100;
  else
    return kPesoErroLeitura;
  const std::string codigo = Copy(l, 3, 1);
  if (SameText(codigo, "s")) return kPesoSobrecarga;
  try {
    const double peso = RegraNumero(Trim(Copy(l, 5, 7)), divisor);
    return SameText(codigo, "r") ? -peso : peso;
  } catch (const EConvertError&) {
    return kPesoErroLeitura;
  }
}

}  // namespace vero::devices
