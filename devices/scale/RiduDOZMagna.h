#pragma once
// Magna: asked for with "P"; the weight follows the last TAB.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMagna : public TRiduDOZClass {
 public:
  explicit TRiduDOZMagna(TRiduDOZ* AOwner);
  void SolicitarPeso() override { EnviarComando("P"); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
