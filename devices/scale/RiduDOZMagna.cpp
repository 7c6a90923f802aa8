#include "devices/scale/RiduDOZMagna.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZMagna::TRiduDOZMagna(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Magna"; }

double TRiduDOZMagna::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const int tab = RPos("\t", aResposta);
  const int cr = RPos("\r", aResposta);
  const std::string trecho = Copy(aResposta, tab, cr - 1);
  const int branco = Pos(" ", trecho);
  const int k = PosEx("k", trecho, branco + 1);
  const int fim = k > 0 ? k : int(trecho.size());
  std::string campo = RegraSeparador(Trim(Copy(trecho, branco, fim - branco)));
  try {
    if (campo.size() >= 11) return Decimal(Copy(campo, 1, 6)) / 1000;
    return RegraNumero(campo, 1000);
  } catch (const EConvertError&) {
    return StartsStr("N", Trim(campo)) ? kPesoNegativo : 0;
  }
}

}  // namespace vero::devices
