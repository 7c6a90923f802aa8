#pragma once
// Weightech WT3000IR ABS: the 19-character Fm1/Fm2/Fm9 line.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZWeightechWT3000IR_ABS : public TRiduDOZClass {
 public:
  explicit TRiduDOZWeightechWT3000IR_ABS(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
