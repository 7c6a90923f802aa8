#pragma once
// Marel CG62XL: Ethernet-style frames; an integer field is the weight itself.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZMarelCG62XL : public TRiduDOZClass {
 public:
  explicit TRiduDOZMarelCG62XL(TRiduDOZ* AOwner);
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override { return InterpretarProtocoloEth(aResposta); }
  double InterpretarProtocoloEth(const std::string& aResposta);
};

}  // namespace vero::devices
