#pragma once
// A cheque printer at the far end of a pseudo-terminal pair: every byte it
// is sent is kept, and a handler given the bytes not yet answered decides
// how many it takes and what goes back.

#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "testsupport/PontaPty.h"

namespace vero::devices::testing {

class TSimuladorCheque {
 public:
  // (pending bytes) → (how many of them are answered, answer); 0 waits for more.
  using TTratador = std::function<std::pair<std::size_t, std::string>(const std::string&)>;

  TSimuladorCheque(const std::string& APty, TTratador ATratador)
      : tratador_(std::move(ATratador)), ponta_(APty, [this](const char* b, std::size_t n) { Receber(b, n); }) {}
  TSimuladorCheque(const TSimuladorCheque&) = delete;
  TSimuladorCheque& operator=(const TSimuladorCheque&) = delete;

  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }
  void Escrever(const std::string& s) { ponta_.Escrever(s); }

 private:
  void Receber(const char* buf, std::size_t n) {
    {
      std::lock_guard<std::mutex> l(m_);
      recebido_.append(buf, n);
    }
    pendente_.append(buf, n);
    for (;;) {
      auto [usados, resposta] = tratador_(pendente_);
      if (usados == 0) break;
      pendente_.erase(0, usados);
      Escrever(resposta);
    }
  }

  TTratador tratador_;
  std::string pendente_;  // the reading thread's alone
  std::string recebido_;
  std::mutex m_;
  vero::testsupport::TPontaPty ponta_;
};

}  // namespace vero::devices::testing
