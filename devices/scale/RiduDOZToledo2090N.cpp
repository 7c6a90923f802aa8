#include "devices/scale/RiduDOZToledo2090N.h"

#include <cctype>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledo2090N::TRiduDOZToledo2090N(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo 2090N";
}

double TRiduDOZToledo2090N::InterpretarRepostaPeso(const std::string& aResposta) {
  const int p = Pos("\x02", aResposta);
  const int etx = PosEx("\x03", aResposta, p + 1);
  fUltimaResposta = etx > 0 ? Copy(aResposta, p, etx - p) : Copy(aResposta, p);
  const std::string campoPeso = Trim(Copy(aResposta, p + 4, 6));
  if (campoPeso.empty()) return 0;
  try {
    const double peso = RegraNumero(campoPeso, 1000);
    const std::string campoTara = Trim(Copy(aResposta, p + 10, 6));
    const double tara = campoTara.empty() ? 0 : RegraNumero(campoTara, 1000);
    const char codigo = aResposta.size() >= 3 ? char(std::tolower(uint8_t(aResposta[2]))) : ' ';
    if (tara > 0) {
      if (codigo == 'y') return kPesoInstavel;
      if (codigo == 's') return 0;
    } else {
      if (codigo == 'x') return kPesoInstavel;
      if (codigo == 'r') return kPesoNegativo;
      if (codigo == 's') return kPesoSobrecarga;
    }
    return peso;
  } catch (const EConvertError&) {
    return 0;
  }
}

}  // namespace vero::devices
