#pragma once
// A cheque printer at the far end of a pseudo-terminal pair: every byte it
// is sent is kept, and a handler given the bytes not yet answered decides
// how many it takes and what goes back.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace vero::devices::testing {

class TSimuladorCheque {
 public:
  // (pending bytes) → (how many of them are answered, answer); 0 waits for more.
  using TTratador = std::function<std::pair<std::size_t, std::string>(const std::string&)>;

  TSimuladorCheque(const std::string& APty, TTratador ATratador) : tratador_(std::move(ATratador)) {
    fd_ = ::open(APty.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ < 0) throw std::runtime_error("cannot open " + APty);
    thread_ = std::thread([this] { Servir(); });
  }
  ~TSimuladorCheque() {
    parar_ = true;
    thread_.join();
    ::close(fd_);
  }
  TSimuladorCheque(const TSimuladorCheque&) = delete;
  TSimuladorCheque& operator=(const TSimuladorCheque&) = delete;

  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }
  void Escrever(const std::string& s) {
    std::size_t feito = 0;
    while (feito < s.size()) {
      const ssize_t n = ::write(fd_, s.data() + feito, s.size() - feito);
      if (n <= 0) return;
      feito += std::size_t(n);
    }
  }

 private:
  void Servir() {
    std::string pendente;
    while (!parar_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      char buf[256];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) continue;
      {
        std::lock_guard<std::mutex> l(m_);
        recebido_.append(buf, std::size_t(n));
      }
      pendente.append(buf, std::size_t(n));
      for (;;) {
        auto [usados, resposta] = tratador_(pendente);
        if (usados == 0) break;
        pendente.erase(0, usados);
        Escrever(resposta);
      }
    }
  }

  TTratador tratador_;
  int fd_ = -1;
  std::string recebido_;
  std::mutex m_;
  std::atomic<bool> parar_{false};
  std::thread thread_;
};

}  // namespace vero::devices::testing
