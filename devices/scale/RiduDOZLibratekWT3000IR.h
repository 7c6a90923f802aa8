#pragma once
// Libratek WT3000IR: ST, OL and US in front of a 19-character line.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZLibratekWT3000IR : public TRiduDOZClass {
 public:
  explicit TRiduDOZLibratekWT3000IR(TRiduDOZ* AOwner);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
