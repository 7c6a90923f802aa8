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

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaYanco {
  SemAck,          // nothing comes back
  Nak,             // NAK (0x15)
  AckInvalido,     // a byte that is neither
  SequenciaErrada, // the answer echoes another sequence
  Dividida,        // the answer byte by byte
};

class TSimYanco : public TSimPorta {
 public:
  explicit TSimYanco(const std::string& APorta);
  ~TSimYanco() override;

  void Falhar(TFalhaYanco AFalha, int AVezes = 1);
  // The next command answers this two-character return code.
  void RetornoNoProximo(const std::string& ACodigo);

  // Every packet received whole, and every command (the text alone).
  std::vector<std::string> Pacotes();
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
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& APacote);
  std::deque<TFalhaYanco> fFalhas;
  std::string fRetornoProximo;
  std::atomic<int> fSomasErradas{0};
  std::vector<std::string> fPacotes;
};

}  // namespace vero::fiscal_printer::sim
