#pragma once
// Toledo: five answer protocols told apart by the shape of each answer.

#include "devices/scale/RiduDOZSelfCheckout.h"

namespace vero::devices {

class TRiduDOZToledo : public TRiduDOZSelfCheckout {
 public:
  explicit TRiduDOZToledo(TRiduDOZ* AOwner);

  void LeSerial(int32_t MillisecTimeOut) override { LeSerialComProtocolo(MillisecTimeOut); }
  double InterpretarRepostaPeso(const std::string& aResposta) override;
  bool EnviarPrecoKg(vero::rtl::Currency aValor, int32_t aMillisecTimeOut) override {
    return EnviarPreco(aValor, aMillisecTimeOut);
  }

  std::string InterpretarProtocoloA(const std::string& aResposta);
  std::string InterpretarProtocoloB(const std::string& aResposta);
  std::string InterpretarProtocoloC(const std::string& aResposta);
  std::string InterpretarProtocoloEth(const std::string& aResposta);
  std::string InterpretarProtocoloP03(const std::string& aResposta);

 private:
  // The weight field of the protocol the answer's shape tells.
  std::string Campo(const std::string& aResposta);
};

}  // namespace vero::devices
