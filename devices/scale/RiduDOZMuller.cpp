#include "devices/scale/RiduDOZMuller.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZMuller::TRiduDOZMuller(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Muller";
}

double TRiduDOZMuller::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string campo = CampoAposMais(aResposta);
  if (EndsStr("\x03", campo))
    campo.pop_back();
  else
    campo = vero::foundation::OnlyNumber(campo);
  campo = RegraSeparador(Trim(campo));
  try {
    return Decimal(campo);
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
