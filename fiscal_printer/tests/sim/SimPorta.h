#pragma once
// What every simulated printer shares: one end of a pseudo-terminal pair in
// raw mode, a reader thread, the fiscal state behind a mutex, the record of
// the commands received, and writes whole or byte by byte.
//
// A codec derives from it, calls Inicia() last in its constructor and Para()
// first in its destructor, so the reader thread never runs on a half-built
// or half-destroyed codec.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fiscal_printer/tests/sim/EstadoFiscal.h"

namespace vero::fiscal_printer::sim {

class TSimPorta {
 public:
  TSimPorta(const TSimPorta&) = delete;
  TSimPorta& operator=(const TSimPorta&) = delete;

  template <class F>
  auto ComEstado(F&& AFuncao) {
    std::lock_guard<std::mutex> l(fMutex);
    return AFuncao(fEstado);
  }

  // Every command received, as the codec records it.
  std::vector<std::string> Comandos();
  // Forgets what was recorded; codecs with records of their own extend it.
  virtual void LimpaRegistro();

 protected:
  explicit TSimPorta(const std::string& APorta);
  virtual ~TSimPorta();

  // AQuietoMs: how long the line must stay silent, with bytes pending,
  // before Recebe is called with AQuieto set.
  void Inicia(int AQuietoMs = 20);
  void Para();
  bool Parando() const { return fParar; }

  // Runs on the reader thread after every read, and once more when the
  // line has been quiet for AQuietoMs with bytes still in ABuffer. The
  // codec takes from ABuffer what it consumes.
  virtual void Recebe(std::string& ABuffer, bool AQuieto) = 0;

  // Writes everything (ADividida: one byte every 2 ms), waiting while the
  // pty is full; gives up only when the codec is stopping.
  void Escreve(const std::string& ABytes, bool ADividida = false);
  // One byte from the host within ATimeoutMs, or -1.
  int LeByte(int ATimeoutMs);

  // Call with fMutex held.
  void Registra(const std::string& ACmd) { fComandos.push_back(ACmd); }

  int fFd = -1;
  std::mutex fMutex;
  TEstadoFiscal fEstado;
  std::vector<std::string> fComandos;

 private:
  void Loop();

  std::thread fThread;
  std::atomic<bool> fParar{false};
  int fQuietoMs = 20;
};

}  // namespace vero::fiscal_printer::sim
