#pragma once
// Urano: the weight after ":" up to the unit; a blank before "PESO" means unstable.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZUrano : public TRiduDOZClass {
 public:
  explicit TRiduDOZUrano(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
