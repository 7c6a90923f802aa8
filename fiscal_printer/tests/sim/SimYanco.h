#pragma once
// A simulated Yanco printer on one end of a pseudo-terminal pair: it takes
// packets of STX, four sequence digits, a text command, ETX and a 16-bit
// sum (high byte first), acknowledges each with 0x14 (NAK on a bad sum)
// and answers in a packet that echoes the sequence. Faults are injected
// per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fiscal_printer/tests/sim/EstadoFiscal.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaYanco {
  SemAck,          // nothing comes back
  Nak,             // NAK (0x15)
  AckInvalido,     // a byte that is neither
  SequenciaErrada, // the answer echoes another sequence
  Dividida,        // the answer byte by byte
};

class TSimYanco {
 public:
  explicit TSimYanco(const std::string& APorta);
  ~TSimYanco();
  TSimYanco(const TSimYanco&) = delete;
  TSimYanco& operator=(const TSimYanco&) = delete;

  template <class F>
  auto ComEstado(F&& AFuncao) {
    std::lock_guard<std::mutex> l(fMutex);
    return AFuncao(fEstado);
  }
  void Falhar(TFalhaYanco AFalha, int AVezes = 1);
  // The next command answers this two-character return code.
  void RetornoNoProximo(const std::string& ACodigo);

  // Every packet received whole, and every command (the text alone).
  std::vector<std::string> Pacotes();
  std::vector<std::string> Comandos();
  int SomasErradas() const { return fSomasErradas; }

  std::atomic<bool> PoucoPapel{false};
  std::atomic<bool> RequerX{false};  // the day waits for its X reading
  std::string LeituraMF;             // the answer of the serial reading, under the lock
  std::vector<std::string> Fechamentos;  // the closing messages, under the lock
  std::atomic<bool> GavetaAberta{false};
  // The answer data of one command.
  std::string Responde(const std::string& ACmd);
  // The answer packet around the data.
  static std::string Empacota(const std::string& ASeq, const std::string& ADados);

 private:
  void Loop();
  void Trata(const std::string& APacote);
  void Escreve(const std::string& ABytes, bool ADividida);
  int fFd = -1;
  std::thread fThread;
  std::atomic<bool> fParar{false};
  std::mutex fMutex;
  TEstadoFiscal fEstado;
  std::deque<TFalhaYanco> fFalhas;
  std::string fRetornoProximo;
  std::atomic<int> fSomasErradas{0};
  std::vector<std::string> fPacotes;
  std::vector<std::string> fComandos;
};

}  // namespace vero::fiscal_printer::sim
