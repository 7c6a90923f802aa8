#pragma once
// The displays on the component's serial device.

#include "devices/display/DaruDARClass.h"

namespace vero::devices {

class TDaruDARGertecSerial : public TDaruDARClass {
 public:
  explicit TDaruDARGertecSerial(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;
};

class TDaruDARSmakSerial : public TDaruDARClass {
 public:
  explicit TDaruDARSmakSerial(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void LimparLinha(int32_t Linha) override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;
};

}  // namespace vero::devices
