#pragma once
// The displays that hang on the keyboard cable: bytes go into the PC
// keyboard controller's data port.

#include "devices/display/DaruDARClass.h"

namespace vero::devices {

// They never open the device: activation only marks them active.
class TDaruDARTeclado : public TDaruDARClass {
 public:
  using TDaruDARClass::TDaruDARClass;
  void Ativar() override { Ativo = true; }
};

class TDaruDARGertecTeclado : public TDaruDARTeclado {
 public:
  explicit TDaruDARGertecTeclado(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void LimparLinha(int32_t Linha) override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;
};

class TDaruDARKeytecTeclado : public TDaruDARTeclado {
 public:
  explicit TDaruDARKeytecTeclado(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;
};

class TDaruDARSmakTeclado : public TDaruDARTeclado {
 public:
  explicit TDaruDARSmakTeclado(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void LimparLinha(int32_t Linha) override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;
};

}  // namespace vero::devices
