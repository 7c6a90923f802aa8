#pragma once
// The NF-e component as the window owns it: the component and the report
// objects the window keeps beside it (the DANFE on report forms, the
// DANFC-e on A4, on a roll and on the receipt printer with its printer), and the
// hook that, before every print or PDF, links the one that fits the note
// and gives it the printing settings of the configuration.

#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesA4.h"
#include "documents/nfe/danfe/VozuNFeDANFeESCPOS.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"

namespace vero::monitor {

class TMonitorConfig;

// The reports are members of the derived class, so they go before the
// component they unlink themselves from.
class TNFeDoMonitor : public vero::documents::nfe::TVozuNFe {
 public:
  TNFeDoMonitor();
  ~TNFeDoMonitor() override;

  vero::documents::nfe::danfe::TVozuNFeDANFeRL VozuNFeDANFeRL1;
  vero::documents::nfe::danfe::TVozuNFeDANFCeFortesA4 VozuNFeDANFCeFortesA4_1;
  vero::documents::nfe::danfe::TVozuNFeDANFCeFortes VozuNFeDANFCeFortes1;
  vero::devices::TVozuPosPrinter VozuPosPrinter1;
  vero::documents::nfe::danfe::TVozuNFeDANFeESCPOS VozuNFeDANFeESCPOS1;
};

// Links the report for the first loaded note (none loaded: the one linked,
// else the report forms) and applies the configuration to it. gerarPDF: a
// PDF is made, never on the receipt printer and without preview; preview:
// the command's choice, empty for the configured one.
void ConfiguraDANFe(TNFeDoMonitor& nfe, const TMonitorConfig& config, bool gerarPDF, const std::string& preview);

}  // namespace vero::monitor
