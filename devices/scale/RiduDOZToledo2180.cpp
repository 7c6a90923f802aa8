/*
 * Builds the driver for this scale, handing the owner to the base class and setting the model
 * name.
 */
#include "devices/scale/RiduDOZToledo2180.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZToledo2180::TRiduDOZToledo2180(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Toledo 2180";
}

}  // namespace vero::devices
