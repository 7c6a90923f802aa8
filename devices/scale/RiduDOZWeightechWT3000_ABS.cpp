/*
 * Sets up the base class with its owner and records the model name reported for this scale.
 */
#include "devices/scale/RiduDOZWeightechWT3000_ABS.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZWeightechWT3000_ABS::TRiduDOZWeightechWT3000_ABS(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Weightech WT3000_ABS";
}

}  // namespace vero::devices
