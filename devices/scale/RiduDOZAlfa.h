#pragma once
// Alfa: characters 5 to 10; without a separator, hundredths.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZAlfa : public TRiduDOZClass {
 public:
  explicit TRiduDOZAlfa(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
