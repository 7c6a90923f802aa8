/*
 * The Urano driver under another model name, set after the Urano constructor has run.
 */
#include "devices/scale/RiduDOZUranoUDC.h"

namespace vero::devices {

TRiduDOZUranoUDC::TRiduDOZUranoUDC(TRiduDOZ* AOwner) : TRiduDOZUrano(AOwner) { fModeloStr = "UranoUDC"; }

}  // namespace vero::devices
