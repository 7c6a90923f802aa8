#pragma once
// AFTS: the weight comes with its characters in reverse order.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZAFTS : public TRiduDOZClass {
 public:
  explicit TRiduDOZAFTS(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
