#pragma once
// Filizola: the field between STX and ETX (or CR); weight, price and total together when long.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZFilizola : public TRiduDOZClass {
 public:
  explicit TRiduDOZFilizola(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
