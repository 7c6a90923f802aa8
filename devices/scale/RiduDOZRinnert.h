#pragma once
// Rinnert: the seven characters after "+", always a decimal.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZRinnert : public TRiduDOZClass {
 public:
  explicit TRiduDOZRinnert(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
