#pragma once
// The BAL command family: each method drives the monitor's scale.

#include "devices/scale/RiduDOZ.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

class TVozuObjetoBAL : public TVozuObjetoDFe {
 public:
  // The scale is the main window's and must outlive the object.
  TVozuObjetoBAL(TMonitorConfig* config, vero::devices::TRiduDOZ& bal);
  vero::devices::TRiduDOZ& BAL() const { return *fpBAL; }

 private:
  vero::devices::TRiduDOZ* fpBAL;
};

}  // namespace vero::monitor
