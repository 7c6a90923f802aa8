#pragma once
// The SAT command object: the family's names in one constant table of name
// and command class, then the generic names it hands to a temporary VOZU
// object. Its commands drive the SAT component the window owns; nothing is
// prepared before a command, so a device command before "inicializar" gets
// the component's own refusal.

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::sat {
class TVozuSAT;
}

namespace vero::monitor::sat {

class TVozuObjetoSAT : public TVozuObjetoDFe {
 public:
  TVozuObjetoSAT(TMonitorConfig* config, vero::documents::sat::TVozuSAT& sat);

  vero::documents::sat::TVozuSAT& SAT() const { return *fSAT; }

 private:
  vero::documents::sat::TVozuSAT* fSAT;
};

}  // namespace vero::monitor::sat
