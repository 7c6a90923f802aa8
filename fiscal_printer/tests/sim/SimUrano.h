#pragma once
// A simulated Urano printer on one end of a pseudo-terminal pair: it takes
// ESC "f" commands ending "XXXXX" and answers with a return-code byte and
// the command's data (the status request and the "27" commands with data
// alone), over the shared fiscal state. Faults are injected per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaUrano {
  Silencio,  // nothing comes back
  Dividida,  // the answer byte by byte
  Curta,     // the return code and half the data, then silence
};

class TSimUrano : public TSimPorta {
 public:
  explicit TSimUrano(const std::string& APorta);
  ~TSimUrano() override;

  void Falhar(TFalhaUrano AFalha, int AVezes = 1);
  // The next command (not a status or "27" request) answers this code.
  void RetornoNoProximo(uint8_t ACodigo);
  // The next register read ("24") answers this text after its "!".
  void RegistradorNoProximo(const std::string& ATexto);
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  // The text of the serial fiscal-memory reading, sent in pieces.
  void SetLeituraMF(const std::string& ATexto);

  // Comandos(): every command received (without ESC "f"), in order.

  // The answer to one command; exposed for the codec tests.
  std::string Responde(const std::string& ACmd);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  std::string Registrador(int n);
  std::deque<TFalhaUrano> fFalhas;
  int fRetornoProximo = 0;
  bool fTemRegistradorProximo = false;
  std::string fRegistradorProximo;
  std::atomic<bool> fPoucoPapel{false};
  std::string fLeituraMF;
};

// The Urano return byte for an error of the fiscal state.
uint8_t RetornoUrano(int AErroFiscal);

}  // namespace vero::fiscal_printer::sim
