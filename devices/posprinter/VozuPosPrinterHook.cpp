#include "devices/posprinter/VozuPosPrinterHook.h"

#include "devices/posprinter/VozuEscPosHookDLL.h"

namespace vero::devices {

// One line per maker library, in the order the brands are tried when the
// port names none.
const std::vector<TVozuPosPrinterHookClasse>& PosPrinterHookClasses() {
  static const std::vector<TVozuPosPrinterHookClasse> kClasses = {
      {TElginUSBPrinter::Brand(), &TElginUSBPrinter::BibliotecaDisponivel, &TElginUSBPrinter::Criar},
      {TEpsonUSBPrinter::Brand(), &TEpsonUSBPrinter::BibliotecaDisponivel, &TEpsonUSBPrinter::Criar},
  };
  return kClasses;
}

}  // namespace vero::devices
