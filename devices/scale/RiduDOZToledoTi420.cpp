/*
 * Sets up the base class with its owner and records the model name of this scale.
 */
#include "devices/scale/RiduDOZToledoTi420.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledoTi420::TRiduDOZToledoTi420(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo Ti420";
}

}  // namespace vero::devices
