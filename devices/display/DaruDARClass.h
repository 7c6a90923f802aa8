#pragma once
// The customer-display driver base: geometry, the device it may write
// through, and the keyboard-controller byte path the keyboard drivers share.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/runtime/Component.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

class TVozuDevice;

class EDaruDARErro : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};
class EDaruDARNaoSuportaLimparLinha : public EDaruDARErro {
 public:
  using EDaruDARErro::EDaruDARErro;
};

// The keyboard controller's ports. The foundation's routines by default;
// tests put a fake controller here.
struct TDaruDARPortaTeclado {
  std::function<uint8_t(uint16_t)> Ler;
  std::function<void(uint16_t, uint8_t)> Escrever;
};
TDaruDARPortaTeclado& DaruDARPortaTeclado();

struct TDaruDARCursor {
  int32_t Linha = 1;
  int32_t Coluna = 1;
};

class TDaruDARClass {
 public:
  // AOwner must be the display component.
  explicit TDaruDARClass(vero::rtl::TComponent* AOwner);
  virtual ~TDaruDARClass();
  TDaruDARClass(const TDaruDARClass&) = delete;
  TDaruDARClass& operator=(const TDaruDARClass&) = delete;

  virtual void Ativar();
  virtual void Desativar();
  virtual void LimparDisplay();
  virtual void LimparLinha(int32_t Linha);
  virtual void PosicionarCursor(int32_t Linha, int32_t Coluna);
  virtual void Escrever(const std::string& Texto);

  int32_t Colunas = 20;
  int32_t LinhasCount = 2;
  bool Ativo = false;
  std::string ModeloStr = "Não Definida";
  int32_t IntervaloEnvioBytes = 0;
  TDaruDARCursor Cursor;

 protected:
  TVozuDevice& Device() const { return *fpDevice; }
  void AguardaPortaTeclado();
  void EnviaByteTeclado(uint8_t AByte);
  void EnviaBytesTeclado(const std::string& ABytes);

 private:
  TVozuDevice* fpDevice;
};

}  // namespace vero::devices
