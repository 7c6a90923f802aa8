#pragma once
// The GAV command family: each method drives the monitor's cash drawer; the
// command and interval setters also write the configuration.

#include "devices/drawer/VozuGAV.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

struct TGAVConfig;

class TVozuObjetoGAV : public TVozuObjetoDFe {
 public:
  // The drawer is the main window's and must outlive the object.
  TVozuObjetoGAV(TMonitorConfig* config, vero::devices::TVozuGAV& gav);
  vero::devices::TVozuGAV& GAV() const { return *fpGAV; }

 private:
  vero::devices::TVozuGAV* fpGAV;
};

// The stored settings of section GAV into the drawer, which is closed first;
// ordinals outside their enumeration leave the drawer's own value.
void AplicarConfiguracaoGAV(vero::devices::TVozuGAV& gav, const TGAVConfig& c);

}  // namespace vero::monitor
