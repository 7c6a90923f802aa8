#pragma once
// Lider: the scale sends by itself; the status letter ends the field.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZLider : public TRiduDOZClass {
 public:
  explicit TRiduDOZLider(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, false); }
  void LeSerial(int32_t MillisecTimeOut) override;
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
