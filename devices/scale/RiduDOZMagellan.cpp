#include "devices/scale/RiduDOZMagellan.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZMagellan::TRiduDOZMagellan(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Magellan"; }

double TRiduDOZMagellan::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  std::string campo;
  if (aResposta.size() >= 21) {
    campo = Trim(Copy(aResposta, 3, 6));
    if (uint8_t(aResposta[8]) & 0x08) Decimais = 100;
  } else {
    const bool semEtx = aResposta.find('\x03') == std::string::npos;
    const int stx = Pos("\x02", aResposta);
    int fim = PosEx(semEtx ? "\r" : "\x03", aResposta, stx + 1);
    if (fim == 0) fim = int(aResposta.size()) + 1;
    campo = Trim(Copy(aResposta, stx + 1, fim - stx - 1));
  }
  // Only the point names a decimal here.
  campo = StringReplace(campo, ".", std::string(1, DefaultFormatSettings().DecimalSeparator), rfReplaceAll);
  try {
    if (TemSeparador(campo)) return Decimal(campo);
    return double(StrToInt64(campo)) / Decimais;
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
