#pragma once
// Toledo 2090: the second CR-ended line, 16 or 17 characters, with the weight and its code.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZToledo2090 : public TRiduDOZClass {
 public:
  explicit TRiduDOZToledo2090(TRiduDOZ* AOwner);
  // ENQ without clearing the input first.
  void SolicitarPeso() override { EnviarComando("\x05", false); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
