#pragma once
// Precision: the scale sends by itself; a status letter, then the weight.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZPrecision : public TRiduDOZClass {
 public:
  explicit TRiduDOZPrecision(TRiduDOZ* AOwner);
  void SolicitarPeso() override {}
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
