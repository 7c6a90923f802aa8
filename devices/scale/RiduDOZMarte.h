#pragma once
// Marte: ENQ then "D05"; the field by PosIni and PosFim.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMarte : public TRiduDOZClass {
 public:
  explicit TRiduDOZMarte(TRiduDOZ* AOwner);
  void SolicitarPeso() override;
};

}  // namespace vero::devices
