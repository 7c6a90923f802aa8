#pragma once
// The DIS command family: each method drives the monitor's customer
// display; none of them changes the stored settings.

#include "devices/display/DaruDAR.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

struct TDISConfig;

class TVozuObjetoDIS : public TVozuObjetoDFe {
 public:
  // The display is the main window's and must outlive the object.
  TVozuObjetoDIS(TMonitorConfig* config, vero::devices::TDaruDAR& dis);
  vero::devices::TDaruDAR& DIS() const { return *fpDIS; }

 private:
  vero::devices::TDaruDAR* fpDIS;
};

// The stored settings of section DIS into the display, which is closed
// first; an ordinal outside the models leaves the display's own model.
void AplicarConfiguracaoDIS(vero::devices::TDaruDAR& dis, const TDISConfig& c);

}  // namespace vero::monitor
