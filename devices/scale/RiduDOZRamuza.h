#pragma once
// Ramuza: the protocols SOF5A (ETX-ended) and SOF06 (CR-ended).

#include "devices/scale/RiduDOZSelfCheckout.h"

namespace vero::devices {

class TRiduDOZRamuza : public TRiduDOZSelfCheckout {
 public:
  explicit TRiduDOZRamuza(TRiduDOZ* AOwner);

  void LeSerial(int32_t MillisecTimeOut) override { LeSerialComProtocolo(MillisecTimeOut); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  bool EnviarPrecoKg(vero::rtl::Currency aValor, int32_t aMillisecTimeOut) override {
    return EnviarPreco(aValor, aMillisecTimeOut);
  }

  std::string InterpretarProtocoloSOF5A(const std::string& aResposta);
  std::string InterpretarProtocoloSOF06(const std::string& aResposta);
};

}  // namespace vero::devices
