/*
 * Strips the frame marks from the answer and reads the rest as a weight or a status letter. Unlike
 * the base parser, it reports an empty or unreadable answer as -9, not 0.
 */
#include "devices/scale/RiduDOZDigitron.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZDigitron::TRiduDOZDigitron(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Digitron"; }

double TRiduDOZDigitron::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return kPesoErroLeitura;
  std::string campo = Copy(aResposta, 1, 10);
  // STX, "001250", ETX leaves "001250", which is 12.5 kg.
  if (StartsStr("\x02", campo)) campo.erase(0, 1);
  const auto etx = campo.find('\x03');
  if (etx != std::string::npos) campo.resize(etx);
  campo = Trim(campo);
  if (campo.empty()) return kPesoErroLeitura;
  try {
    return RegraNumero(campo, 100);
  } catch (const EConvertError&) {
    return RegraLetra(campo, kPesoErroLeitura);
  }
}

}  // namespace vero::devices
