#include "devices/scale/RiduDOZLider.h"

#include <cctype>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZLider::TRiduDOZLider(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Lider";
}

void TRiduDOZLider::LeSerial(int32_t MillisecTimeOut) {
  LerResposta(MillisecTimeOut);
  LogResultado(" , Resposta: ");
}

double TRiduDOZLider::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string r = aResposta;
  const std::string maiusc = UpperCase(r);
  int p = RPos("E\x02", maiusc);
  if (p == 0) p = RPos("I\x02", maiusc);
  if (p > 0) {
    r = Copy(r, 1, p + 1);
    const int soh = RPos("\x01", r);
    if (soh > 0) r = Copy(r, soh);
  }
  if (StartsStr("\x01", r)) r.erase(0, 1);
  if (EndsStr("\x02", r)) r.pop_back();
  r = RegraSeparador(StringReplace(r, " ", "0", rfReplaceAll));
  if (r.empty()) return 0;
  const char status = char(std::toupper(uint8_t(r.back())));
  if (status == 'E' || status == 'I') r.pop_back();
  try {
    if (status == 'E') return Decimal(r);
    if (status == 'I') return kPesoInstavel;
    return 0;
  } catch (const EConvertError&) {
    return 0;
  }
}

}  // namespace vero::devices
