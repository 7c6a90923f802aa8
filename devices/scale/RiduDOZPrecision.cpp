#include "devices/scale/RiduDOZPrecision.h"

#include <cctype>
#include <string_view>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZPrecision::TRiduDOZPrecision(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Precision";
}

double TRiduDOZPrecision::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  int p;
  const std::string quadro = QuadroAteCR(aResposta, p);
  const char status = char(std::toupper(uint8_t(quadro.empty() ? ' ' : quadro[0])));
  const std::string campo = Trim(Copy(quadro, p + 2, 6));
  if (campo.empty()) return 0;
  // These statuses sign the weight negative, which is a state of its own.
  if (std::string_view("HILMT").find(status) != std::string_view::npos) return kPesoNegativo;
  if (status == 'G' || status == 'F') return 0;
  if (status == 'A' || status == '@') return kPesoInstavel;
  try {
    if (TemSeparador(campo)) return Decimal(campo);
    return double(StrToInt64(campo)) / 1000;
  } catch (const EConvertError&) {
    return 0;
  }
}

}  // namespace vero::devices
