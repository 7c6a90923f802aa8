#pragma once
// Muller: as Rinnert, but without the final ETX only the digits count.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMuller : public TRiduDOZClass {
 public:
  explicit TRiduDOZMuller(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
