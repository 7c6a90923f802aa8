#include "devices/posprinter/VozuPosPrinterHook.h"

namespace vero::devices {

// One line per maker library, in the order the brands are tried when the
// port names none.
const std::vector<TVozuPosPrinterHookClasse>& PosPrinterHookClasses() {
  static const std::vector<TVozuPosPrinterHookClasse> kClasses = {};
  return kClasses;
}

}  // namespace vero::devices
