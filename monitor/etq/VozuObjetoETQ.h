#pragma once
// The ETQ command family: each method drives the monitor's label printer.

#include "devices/label/VozuETQ.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

struct TETQConfig;

class TVozuObjetoETQ : public TVozuObjetoDFe {
 public:
  // The printer is the main window's and must outlive the object.
  TVozuObjetoETQ(TMonitorConfig* config, vero::devices::TVozuETQ& etq);

  vero::devices::TVozuETQ& ETQ() const { return *fpETQ; }

 private:
  vero::devices::TVozuETQ* fpETQ;
};

// The stored settings of section ETQ into the printer; ordinals outside
// their enumeration leave the printer's own value.
void AplicarConfiguracaoETQ(vero::devices::TVozuETQ& etq, const TETQConfig& c);

}  // namespace vero::monitor
