#pragma once
// Small helpers shared by the driver base's source files.

#include <chrono>
#include <string>
#include <thread>

#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::interno {

// A caller's message mask; a mask that does not fit its arguments is shown
// as it is.
inline std::string FormatOuMascara(const std::string& AMascara, std::initializer_list<vero::rtl::FormatArg> AArgs) {
  try {
    return vero::rtl::Format(AMascara, AArgs);
  } catch (const vero::rtl::EConvertError&) {
    return AMascara;
  }
}

inline void Dormir(int AMilissegundos) { std::this_thread::sleep_for(std::chrono::milliseconds(AMilissegundos)); }

// Whole seconds from now to ALimite (negative once it has passed).
inline int SegundosAte(TVozuECFRelogio::time_point ALimite) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(ALimite - TVozuECFRelogio::now()).count());
}

}  // namespace vero::fiscal_printer::interno
