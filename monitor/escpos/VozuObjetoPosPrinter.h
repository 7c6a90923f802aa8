#pragma once
// The ESCPOS command family: each method drives the monitor's POS printer.
// Model, port and paper cut changes are also written to the configuration.

#include "devices/posprinter/VozuPosPrinter.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

class TVozuObjetoPosPrinter : public TVozuObjetoDFe {
 public:
  // The printer is the main window's and must outlive the object.
  TVozuObjetoPosPrinter(TMonitorConfig* config, vero::devices::TVozuPosPrinter& posPrinter);

  vero::devices::TVozuPosPrinter& PosPrinter() const { return *fpPosPrinter; }

 private:
  vero::devices::TVozuPosPrinter* fpPosPrinter;
};

}  // namespace vero::monitor
