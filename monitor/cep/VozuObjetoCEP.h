#pragma once
// The monitor's CEP family: the two postal-code searches over the
// monitor's postal-code component, answered with the addresses found.

#include "monitor/command/VozuObjetoDFe.h"
#include "services/cep/ZaduZEV.h"

namespace vero::services {

class TVozuObjetoCEP : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoCEP(vero::monitor::TMonitorConfig* config, TZaduZEV& cep);

  TZaduZEV& CEP() const { return *fCEP; }
  // CR LF and the answer record of the last search.
  void RespostaConsulta();

 private:
  TZaduZEV* fCEP;
};

}  // namespace vero::services
