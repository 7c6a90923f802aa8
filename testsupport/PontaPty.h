#pragma once
// The far end of a pseudo-terminal pair, for the tests of serial devices: a
// thread reads what the device under test sends and hands each chunk to
// the simulator, which answers through Escrever.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace vero::testsupport {

class TPontaPty {
 public:
  using TAoReceber = std::function<void(const char* ADados, std::size_t ATamanho)>;

  // Reads from the start; declare it after what AAoReceber uses, so that it
  // stops before that goes.
  TPontaPty(const std::string& APty, TAoReceber AAoReceber) : aoReceber_(std::move(AAoReceber)) {
    fd_ = ::open(APty.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ < 0) throw std::runtime_error("cannot open " + APty);
    thread_ = std::thread([this] { Servir(); });
  }
  ~TPontaPty() {
    parar_ = true;
    thread_.join();
    ::close(fd_);
  }
  TPontaPty(const TPontaPty&) = delete;
  TPontaPty& operator=(const TPontaPty&) = delete;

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
    while (!parar_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      char buf[256];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) continue;
      aoReceber_(buf, std::size_t(n));
    }
  }

  TAoReceber aoReceber_;
  int fd_ = -1;
  std::atomic<bool> parar_{false};
  std::thread thread_;
};

}  // namespace vero::testsupport
