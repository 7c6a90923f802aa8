#pragma once
// Siciliano: protocols IP09 (weight only) and IP10 (gross and tare).

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZSiciliano : public TRiduDOZClass {
 public:
  explicit TRiduDOZSiciliano(TRiduDOZ* AOwner);
  void LeSerial(int32_t MillisecTimeOut) override;
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  std::string Protocolo = "Não Definido";
};

}  // namespace vero::devices
