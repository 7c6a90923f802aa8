#include "devices/scale/RiduDOZSaturno.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZSaturno::TRiduDOZSaturno(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Saturno";
}

std::string TRiduDOZSaturno::SanitizarRespostaPeso(const std::string& aResposta) {
  std::string r = Trim(aResposta);
  for (char& c : r)
    if (uint8_t(c) >= 0xB0 && uint8_t(c) <= 0xB9) c = char('0' + (uint8_t(c) - 0xB0));
  for (const char* t : {"\r", "\n", "[CR]", "[LF]"}) r = StringReplace(r, t, "", rfReplaceAll);
  return r;
}

double TRiduDOZSaturno::InterpretarRepostaPeso(const std::string& aResposta) {
  std::string campo = UpperCase(SanitizarRespostaPeso(aResposta));
  const int e = Pos("E", campo);
  const int o = Pos("O", campo);
  if (e > 0)
    campo = Copy(campo, 1, e - 1);
  else if (o > 0)
    campo = Copy(campo, 1, o - 1);
  else
    campo = Copy(campo, 1, 9);
  campo = Trim(campo);
  if (campo.empty()) return 0;
  try {
    return Decimal(campo);
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
