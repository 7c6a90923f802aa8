/*
 * Reuses the Epson dialect with a different beep, a single QR command instead of a series of
 * functions, and identification cut out of fixed positions in one reply.
 */
#include "devices/posprinter/VozuEscDatecs.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

TVozuEscDatecs::TVozuEscDatecs(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscDatecs";
  Cmd.Bipe = "\x07";
}

std::string TVozuEscDatecs::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  // The size of 6 keeps the zero byte inside the literal. The module width is capped at 14, the
  // error level is sent counting from 1, and the length covers the code alone.
  return std::string("\x1DS\x00\x1DQ\x06", 6) + char(uint8_t(std::min(q.LarguraModulo(), 14))) +
         char(uint8_t(q.ErrorLevel() + 1)) + vero::foundation::IntToLEStr(int32_t(ACodigo.size()), 2) + ACodigo;
}

std::string TVozuEscDatecs::LerInfo() {
  Info.Clear();
  auto pedir = [this](const std::string& cmd) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, 0, 0, false);
    } catch (const std::exception&) {
      return "";
    }
  };
  AdicionarInfo("Fabricante", "Datecs");
  // Model takes the first 22 characters and firmware the next three; a failed request leaves both
  // empty.
  const std::string ret = pedir("\x1BZ");
  AdicionarInfo("Firmware", vero::rtl::Trim(vero::rtl::Copy(ret, 23, 3)));
  AdicionarInfo("Modelo", vero::rtl::Trim(vero::rtl::Copy(ret, 1, 22)));
  AdicionarInfo("Serial", vero::rtl::Trim(pedir("\x1BN")));
  AdicionarInfo("Guilhotina", "0");
  return Info.Text();
}

void TVozuEscDatecs::ValidarKeyCodes() {
  const auto& logo = PosPrinter->ConfigLogo();
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
    throw EPosPrinterException(Nome + " apenas aceitas KeyCode1=1, KeyCode2=0");
}

}  // namespace vero::devices
