#include "devices/scale/RiduDOZRinnert.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZRinnert::TRiduDOZRinnert(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Rinnert";
}

double TRiduDOZRinnert::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string campo = CampoAposMais(aResposta);
  if (EndsStr("\x03", campo)) campo.pop_back();
  campo = RegraSeparador(Trim(campo));
  try {
    return Decimal(campo);
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
