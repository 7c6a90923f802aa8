#pragma once
// Capital: the weight after the last "E", without the character before CR.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZCapital : public TRiduDOZClass {
 public:
  explicit TRiduDOZCapital(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
