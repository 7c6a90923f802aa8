#pragma once
// Weightech WT27R over Ethernet: the unit in 4-5, the sign in 9, six weight characters from 10.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRidudozWeightechWT27R_ETH : public TRiduDOZClass {
 public:
  explicit TRidudozWeightechWT27R_ETH(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
