#include "devices/scale/RiduDOZSiciliano.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZSiciliano::TRiduDOZSiciliano(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Siciliano";
}

void TRiduDOZSiciliano::LeSerial(int32_t MillisecTimeOut) {
  LerResposta(MillisecTimeOut);
  LogResultado(" - Resposta: ", " - Protocolo: " + Protocolo);
}

double TRiduDOZSiciliano::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const int stx = Pos("\x02", aResposta);
  const int etx = PosEx("\x03", aResposta, stx + 1);
  const bool ip09 = (StartsStr("\x02", aResposta) && Copy(aResposta, 15, 1) == "\x03") || (etx > 0 && etx - stx == 14);
  const std::string quadro = etx > 0 ? Copy(aResposta, stx, etx - stx + 1) : Copy(aResposta, stx);
  Protocolo = ip09 ? "Protocolo IP09" : "Protocolo IP10";
  std::string campo;
  try {
    if (ip09) {
      campo = Copy(quadro, 5, 1) == "-" ? "N" : Copy(quadro, 6, 6);
    } else if (quadro.size() > 1) {
      const double tara = Decimal(RegraSeparador(Trim(Copy(quadro, 16, 6))));
      const double bruto = Decimal(RegraSeparador(Trim(Copy(quadro, 5, 6))));
      const double liquido = bruto - tara;
      if (bruto < tara || Copy(quadro, 4, 1) == "-")
        campo = "N";
      else
        campo = FloatToStr(liquido > 0 ? liquido : bruto);
    }
    campo = RegraSeparador(Trim(campo));
    return Decimal(campo);
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
