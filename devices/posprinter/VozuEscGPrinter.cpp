/*
 * Takes the Epson dialect whole, changing just its name and its beep.
 */
#include "devices/posprinter/VozuEscGPrinter.h"

namespace vero::devices {

TVozuEscGPrinter::TVozuEscGPrinter(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscGPrinter";
  Cmd.Bipe = "\x1B" "B\x01\x03";
}

}  // namespace vero::devices
