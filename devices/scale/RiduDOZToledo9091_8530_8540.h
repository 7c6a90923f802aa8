#pragma once
// Toledo 9091, 8530 and 8540: six digits after STX, the number itself.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZToledo9091_8530_8540 : public TRiduDOZClass {
 public:
  explicit TRiduDOZToledo9091_8530_8540(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
