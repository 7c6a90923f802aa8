#pragma once
// Trentin: protocols Condec (STX to CR) and EL05, straight on the serial port.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZTrentin : public TRiduDOZClass {
 public:
  explicit TRiduDOZTrentin(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override;
  void LeSerial(int32_t MillisecTimeOut) override;
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  static std::string PadLeft(const std::string& AValor, int ATamanho);
  std::string Protocolo = "Não Definido";
  int32_t Decimais = 1000;
};

}  // namespace vero::devices
