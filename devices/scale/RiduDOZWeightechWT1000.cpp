/*
 * Sets up the base class with its owner and records the name of this scale model.
 */
#include "devices/scale/RiduDOZWeightechWT1000.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZWeightechWT1000::TRiduDOZWeightechWT1000(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Weightech WT1000";
}

}  // namespace vero::devices
