#pragma once
// Toledo BCS21: S+, S-, D+ or D- in front of the weight.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZToledoBCS21 : public TRiduDOZClass {
 public:
  explicit TRiduDOZToledoBCS21(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  static std::string InterpretarProtocoloC(const std::string& aResposta);
};

}  // namespace vero::devices
