#pragma once
// Weightech WT1000: a 25-character line after LF, the weight in 19 to 25.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZWeightechWT1000 : public TRiduDOZClass {
 public:
  explicit TRiduDOZWeightechWT1000(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override {
    return LinhaDeTamanhoFixo(aResposta, 25, 19, 7);
  }
};

}  // namespace vero::devices
