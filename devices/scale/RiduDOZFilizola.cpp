/*
 * Extracts the framed field and reads it as a weight or a status letter. A letter "I" gives -1,
 * which makes the waiting loop behind LePeso ask the scale again.
 */
#include "devices/scale/RiduDOZFilizola.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZFilizola::TRiduDOZFilizola(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Filizola"; }

double TRiduDOZFilizola::InterpretarRepostaPeso(const std::string& aResposta) {
  const int p = Pos("\x02", aResposta);
  // The end is ETX, else CR, else the end of the answer. Without an STX, p is 0 and the field
  // starts at the first character.
  int q = PosEx("\x03", aResposta, p + 1);
  if (q == 0) q = PosEx("\r", aResposta, p + 1);
  if (q == 0) q = int(aResposta.size()) + 1;
  std::string campo = Trim(Copy(aResposta, p + 1, q - p - 1));
  if (campo.empty()) return 0;
  campo = RegraSeparador(campo);
  try {
    // Weight, price and total together: the weight is the first six.
    if (campo.size() > 10) return Decimal(Copy(campo, 1, 6)) / 1000;
    // Up to ten characters are a weight alone: "12500" and "12,500" both give 12.5.
    return RegraNumero(campo, 1000);
  } catch (const EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

}  // namespace vero::devices
