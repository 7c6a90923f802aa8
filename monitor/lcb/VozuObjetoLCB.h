#pragma once
// The LCB command family: each method drives the monitor's barcode reader;
// the suffix and prefix setters also write the configuration.

#include "devices/barcode_reader/VozuLCB.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

class TVozuObjetoLCB : public TVozuObjetoDFe {
 public:
  // The reader is the main window's and must outlive the object.
  TVozuObjetoLCB(TMonitorConfig* config, vero::devices::TVozuLCB& lcb);
  vero::devices::TVozuLCB& LCB() const { return *fpLCB; }

 private:
  vero::devices::TVozuLCB* fpLCB;
};

struct TLCBConfig;

// The store's LCB section into the reader, at every configuration load.
void AplicarConfiguracaoLCB(vero::devices::TVozuLCB& lcb, const TLCBConfig& c);

}  // namespace vero::monitor
