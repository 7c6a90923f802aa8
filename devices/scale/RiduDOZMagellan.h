#pragma once
// Magellan: asked for with "W"; protocols A, B and C by the answer's shape.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMagellan : public TRiduDOZClass {
 public:
  explicit TRiduDOZMagellan(TRiduDOZ* AOwner);
  void SolicitarPeso() override { EnviarComando("W"); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  int32_t Decimais = 1000;
};

}  // namespace vero::devices
