#pragma once
// LucasTec: net, tare and gross in one line; four lines read, the last three must agree.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZLucasTec : public TRiduDOZClass {
 public:
  explicit TRiduDOZLucasTec(TRiduDOZ* AOwner);
  void LeSerial(int32_t MillisecTimeOut) override { LeSerialRepetida(MillisecTimeOut, 4, true, " , Resposta: "); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  // The number in front of AChave; 0 when it is missing or unreadable.
  static double ExtrairValor(const std::string& ATexto, const std::string& AChave);
};

}  // namespace vero::devices
