#pragma once
// The barcode reader: polls its serial port with a timer of the main loop,
// cuts each reading at the terminator (Sufixo), strips the configured prefix
// and suffix to get the code, and can queue readings for later collection.
// A port named "TECLADO…" is a keyboard-wedge reader: nothing to open.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/EventLoop.h"

namespace vero::devices {

class TVozuLCB : public vero::rtl::TComponent {
 public:
  using TNotify = std::function<void(TVozuLCB& Sender)>;

  explicit TVozuLCB(vero::rtl::TComponent* AOwner = nullptr,
                    vero::rtl::EventLoop& ALoop = vero::rtl::EventLoop::Main());
  ~TVozuLCB() override;

  void Ativar();
  void Desativar();
  bool Ativo() const { return fAtivo; }

  std::string Porta() const { return fDevice->Porta(); }
  void SetPorta(const std::string& AValue) { fDevice->SetPorta(AValue); }
  int32_t Intervalo() const { return fIntervalo; }
  void SetIntervalo(int32_t AValue);

  std::string PrefixoAIncluir;
  const std::string& PrefixoAExcluir() const { return fPrefixoAExcluir; }
  void SetPrefixoAExcluir(const std::string& AValue);
  const std::string& Sufixo() const { return fSufixo; }
  void SetSufixo(const std::string& AValue);
  bool ExcluirSufixo = true;
  bool UsarFila() const { return fUsarFila; }
  void SetUsarFila(bool AValue);
  // Below 1 the queue has no bound.
  int32_t FilaMaxItens = 0;

  std::string LerFila();
  int32_t FilaCount() const { return int32_t(fFila.size()); }
  void ApagarFila() { fFila.clear(); }
  void EnviarString(const std::string& AString);
  std::string LerString();

  const std::string& UltimaLeitura() const { return fUltimaLeitura; }
  const std::string& UltimoCodigo() const { return fUltimoCodigo; }

  TNotify OnLeCodigo;
  TNotify OnLeFila;
  TVozuDevice& Device() const { return *fDevice; }

  // The timer's handler: one complete reading, or nothing.
  void LerPortaSerial();

 private:
  void IncluirNaFila(const std::string& ALeitura);
  void TratarCodigoLido(const std::string& ALeitura);
  void VerificarAtivo() const;

  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<vero::rtl::TTimer> fTimer;
  std::deque<std::string> fFila;
  std::string fPrefixoAExcluir, fPrefixoAExcluirTraduzido;
  std::string fSufixo, fSufixoTraduzido;
  std::string fUltimaLeitura, fUltimoCodigo;
  int32_t fIntervalo = 300;
  bool fUsarFila = false;
  bool fAtivo = false;
};

}  // namespace vero::devices
