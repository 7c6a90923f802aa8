#pragma once
// Toledo Ti420: the weight after a grave accent; five lines read, the last three must agree.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZToledoTi420 : public TRiduDOZClass {
 public:
  explicit TRiduDOZToledoTi420(TRiduDOZ* AOwner);
  void LeSerial(int32_t MillisecTimeOut) override { LeSerialRepetida(MillisecTimeOut, 5, false, " - Resposta: "); }
  double InterpretarRepostaPeso(const std::string& aResposta) override { return PesoAposCrase(aResposta); }
};

}  // namespace vero::devices
