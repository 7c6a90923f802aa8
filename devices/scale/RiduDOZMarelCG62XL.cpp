#include "devices/scale/RiduDOZMarelCG62XL.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZMarelCG62XL::TRiduDOZMarelCG62XL(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Marel";
}

double TRiduDOZMarelCG62XL::InterpretarProtocoloEth(const std::string& aResposta) {
  if (aResposta.empty()) return kPesoErroLeitura;
  const int p = RPos("\x02", aResposta);
  fUltimaResposta = Copy(aResposta, p);
  const std::string campo = RegraSeparador(Trim(Copy(aResposta, p + 14, 9)));
  try {
    if (TemSeparador(campo)) return Decimal(campo);
    return double(StrToInt64(campo));
  } catch (const EConvertError&) {
    return RegraLetra(campo, kPesoErroLeitura);
  }
}

}  // namespace vero::devices
