#pragma once
// The parallel/file transport: parallel ports (LPT1…, /dev/lp*,
// /dev/usb/lp*) and plain files. Nothing stays open between two writes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "devices/transport/VozuDeviceClass.h"

namespace vero::devices {

class TVozuDeviceLPT;

// Writes a text to the transport's file in pieces of 256 bytes on its own
// thread, so that the caller can watch its progress. The caller owns it
// and frees it after it ended (the destructor joins).
class TVozuThreadEnviaLPT {
 public:
  TVozuThreadEnviaLPT(TVozuDeviceClass* AOwner, const std::string& AString);
  ~TVozuThreadEnviaLPT();
  TVozuThreadEnviaLPT(const TVozuThreadEnviaLPT&) = delete;
  TVozuThreadEnviaLPT& operator=(const TVozuThreadEnviaLPT&) = delete;

  int32_t BytesEnviados() const { return fBytesEnviados.load(); }
  bool Terminado() const { return fTerminado.load(); }
  void Terminate() { fTerminar.store(true); }
  // Waits for the thread's end.
  void Esperar() {
    if (fThread.joinable()) fThread.join();
  }
  // The failure that stopped the writing, empty when none.
  const std::string& Erro() const { return fErro; }

 private:
  void Execute();
  TVozuDeviceLPT* fLPT;
  std::string fString;
  std::atomic<int32_t> fBytesEnviados{0};
  std::atomic<bool> fTerminado{false};
  std::atomic<bool> fTerminar{false};
  std::string fErro;
  std::thread fThread;
};

class TVozuDeviceLPT : public TVozuDeviceClass {
 public:
  explicit TVozuDeviceLPT(TVozuDevice* AOwner);
  ~TVozuDeviceLPT() override;
  const char* ClassName() const override { return "TVozuDeviceLPT"; }

  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void Desconectar(bool IgnorarErros = true) override;
  void EnviaString(const std::string& AString) override;

  std::string ObterNomeArquivo(const std::string& APorta) const;
  // How long the send thread may go without progress, in milliseconds:
  // the device's time-out, given at Conectar and by the device's setters.
  int32_t GetTimeOutMilissegundos() override { return fTimeOutThread; }
  void SetTimeOutMilissegundos(int32_t AValue) override { fTimeOutThread = AValue; }
  // How often the caller looks at the send thread's progress.
  static constexpr int32_t CIntervaloVerificacao = 200;

  bool UsarFluxoArquivo = true;
  // A file port starts empty at each activation; off, it goes on after
  // what is already there.
  bool RecomecarArquivo = true;
  bool UsarThread = false;

  // Writes directly: opens, writes in chunks with the device's pacing, closes.
  void EnviaStringDireto(const std::string& AString);

 private:
  void EnviaStringThread(const std::string& AString);
  void AbrirArquivo();
  void FecharArquivo();
  int fArq = -1;
  // Set when the caller gives up on the send thread: a write blocked on a
  // stalled port or pipe stops waiting.
  std::atomic<bool> fCancelar{false};
  int32_t fTimeOutThread = 3000;
};

}  // namespace vero::devices
