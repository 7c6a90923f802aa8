#pragma once
// Lenke LK2500: the scale sends by itself; MP or MN after the weight.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZLenkeLK2500 : public TRiduDOZClass {
 public:
  explicit TRiduDOZLenkeLK2500(TRiduDOZ* AOwner);
  void SolicitarPeso() override {}
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
