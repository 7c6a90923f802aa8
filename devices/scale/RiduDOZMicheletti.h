#pragma once
// Micheletti: characters 4 to 10, a decimal; no states.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMicheletti : public TRiduDOZClass {
 public:
  explicit TRiduDOZMicheletti(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
