#pragma once
// Digitron UL: the first eight characters without the D, E, F and @ markers, in hundredths.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZDigitron_UL : public TRiduDOZClass {
 public:
  explicit TRiduDOZDigitron_UL(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
