#pragma once
// The CHQ command family: each method drives the monitor's cheque printer;
// the city and payee setters also write the configuration.

#include <functional>
#include <string>

#include "devices/cheque/ReviRIV.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

struct TCHQConfig;

class TVozuObjetoCHQ : public TVozuObjetoDFe {
 public:
  // The printer is the main window's and must outlive the object.
  TVozuObjetoCHQ(TMonitorConfig* config, vero::devices::TReviRIV& chq);
  vero::devices::TReviRIV& CHQ() const { return *fpCHQ; }

 private:
  vero::devices::TReviRIV* fpCHQ;
};

// The stored settings of section CHQ into the printer, which is closed
// first; an ordinal outside the models leaves the printer's own model. The
// cheque layout file may be refused without stopping the rest: Log hears
// that it was read, or why it was not.
void AplicarConfiguracaoCHQ(vero::devices::TReviRIV& chq, const TCHQConfig& c,
                            const std::function<void(const std::string&)>& Log = {});

}  // namespace vero::monitor
