#pragma once
// Urano POP: the weight after "PESO L:", or the six characters before "kg".

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZUranoPOP : public TRiduDOZClass {
 public:
  explicit TRiduDOZUranoPOP(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override;
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
