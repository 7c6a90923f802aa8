#pragma once
// Toledo 2090N: weight and tare between STX and ETX; the code in the third character.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZToledo2090N : public TRiduDOZClass {
 public:
  explicit TRiduDOZToledo2090N(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
