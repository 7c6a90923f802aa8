#pragma once
// Digitron: the first ten characters, between STX and ETX, in hundredths.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZDigitron : public TRiduDOZClass {
 public:
  explicit TRiduDOZDigitron(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
