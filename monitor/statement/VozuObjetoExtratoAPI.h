#pragma once
// The monitor's EXTRATOAPI family: a statement query answered with its
// entries, the choice of the bank (kept in the configuration) and the
// list of banks.

#include "monitor/command/VozuObjetoDFe.h"
#include "services/statement/VozuExtratoAPI.h"

namespace vero::services {

class TVozuObjetoExtratoAPI : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoExtratoAPI(vero::monitor::TMonitorConfig* config, statement::TVozuExtratoAPI& extrato);
  statement::TVozuExtratoAPI& ExtratoAPI() const { return *fExtrato; }

 private:
  statement::TVozuExtratoAPI* fExtrato;
};

}  // namespace vero::services
