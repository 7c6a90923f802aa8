#pragma once
// Weightech WT3000 ABS: a 16-character line after LF, the weight in 8 to 14.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZWeightechWT3000_ABS : public TRiduDOZClass {
 public:
  explicit TRiduDOZWeightechWT3000_ABS(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override {
    return LinhaDeTamanhoFixo(aResposta, 16, 8, 7);
  }
};

}  // namespace vero::devices
