/*
 * Listens to a scale that sends without being asked, until a positive weight arrives or time runs
 * out. LePeso repeats LeSerial, which resets the last results, reads, parses and logs. The parser
 * leaves its field in fCampo for that log line.
 */
#include "devices/scale/RiduDOZLibratek.h"

#include <algorithm>
#include <chrono>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZLibratek::TRiduDOZLibratek(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Libratek";
  // Nine characters from the seventh on: in "ST,xx,   12.500" the field is "   12.500", so 12.5
  // kg.
  PosIni = 7;
  PosFim = 9;
}

double TRiduDOZLibratek::LePeso(int32_t MillisecTimeOut) {
  using Clock = std::chrono::steady_clock;
  const auto fim = Clock::now() + std::chrono::milliseconds(MillisecTimeOut);
  while (Clock::now() < fim) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - Clock::now()).count();
    // At least 1 ms, as the time left may round down to 0.
    LeSerial(int32_t(std::max<int64_t>(resta, 1)));
    // Zero and the negative states keep the loop going; when time runs out the last of them is
    // returned.
    if (fUltimoPesoLido > 0) break;
  }
  return fUltimoPesoLido;
}

void TRiduDOZLibratek::LeSerial(int32_t MillisecTimeOut) {
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  // Emptied so that a failed reading does not log the field of an earlier one.
  fCampo.clear();
  try {
    fUltimaResposta = Device().LeString(MillisecTimeOut);
    LogResposta("- ");
    fUltimoPesoLido = InterpretarRepostaPeso(fUltimaResposta);
  } catch (const std::exception&) {
    fUltimoPesoLido = kPesoErroLeitura;
  }
  GravaLog("              UltimoPesoLido: " + FloatToStr(fUltimoPesoLido) + " , Resposta: " + fCampo);
}

// Raises on a stable answer whose field is not a number: LeSerial makes it -9.
double TRiduDOZLibratek::InterpretarRepostaPeso(const std::string& aResposta) {
  // Filled before the code is tested, so the log also shows it for OL and US.
  fCampo = RegraSeparador(Trim(Copy(aResposta, PosIni, PosFim)));
  const std::string codigo = Copy(aResposta, 1, 2);
  if (codigo == "ST") return Decimal(fCampo);
  // The sign is looked for at character 7, even when PosIni was changed.
  if (codigo == "OL") return Copy(aResposta, 7, 1) == "-" ? kPesoNegativo : kPesoSobrecarga;
  if (codigo == "US") return kPesoInstavel;
  return 0;
}

}  // namespace vero::devices
