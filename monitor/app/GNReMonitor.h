#pragma once
// The GNRE component as the window owns it: the component with its calls,
// and the guide form the configuration links to it.

#include <string>

#include "documents/forms/GNREGuiaRLClass.h"
#include "documents/gnre/VozuGNRE.h"

namespace vero::monitor {

struct TDFeConfig;

// The form, a member, goes before the component base: it unlinks while the
// component lives.
class TGNReDoMonitor : public vero::documents::gnre::TVozuGNRE {
 public:
  TGNReDoMonitor();
  ~TGNReDoMonitor() override;

  vero::documents::forms::TVozuGNREGuiaRL VozuGNREGuiaRL1;
};

// At every configuration load: the form linked when the first report model
// is chosen, then the document pages' settings into the linked form.
void ConfiguraGNREGuia(TGNReDoMonitor& AGNRE, const TDFeConfig& AConfig, const std::string& ASistema);

}  // namespace vero::monitor
