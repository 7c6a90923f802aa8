#pragma once
// Urano UDC: the Urano answer, asked for with EOT.

#include "devices/scale/RiduDOZUrano.h"

namespace vero::devices {

class TRiduDOZUranoUDC : public TRiduDOZUrano {
 public:
  explicit TRiduDOZUranoUDC(TRiduDOZ* AOwner);
  void SolicitarPeso() override { EnviarComando("\x04"); }
};

}  // namespace vero::devices
