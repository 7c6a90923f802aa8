#pragma once
// Weigh TRU-Test: asked for with "{RW}"; the weight may come in square brackets.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZWeighTRUTest : public TRiduDOZClass {
 public:
  explicit TRiduDOZWeighTRUTest(TRiduDOZ* AOwner);
  void SolicitarPeso() override;
  void LeSerial(int32_t MillisecTimeOut) override;
  double LePeso(int32_t MillisecTimeOut) override { return AguardarRespostaPeso(MillisecTimeOut, true); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
