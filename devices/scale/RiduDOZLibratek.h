#pragma once
// Libratek: the scale sends by itself; ST, OL and US before the field at PosIni.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZLibratek : public TRiduDOZClass {
 public:
  explicit TRiduDOZLibratek(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override;
  void LeSerial(int32_t MillisecTimeOut) override;
  double InterpretarRepostaPeso(const std::string& aResposta) override;

 private:
  std::string fCampo;
};

}  // namespace vero::devices
