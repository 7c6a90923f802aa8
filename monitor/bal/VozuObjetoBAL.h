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

struct TBALConfig;

// The store's BAL section into the scale, at every configuration load.
void AplicarConfiguracaoBAL(vero::devices::TRiduDOZ& bal, const TBALConfig& c);

}  // namespace vero::monitor
