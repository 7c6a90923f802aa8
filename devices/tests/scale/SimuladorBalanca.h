#pragma once
// A scale at the far end of a pseudo-terminal pair: it answers each request
// of its protocol with the frame it was given, keeps every byte it was sent,
// and can send a frame by itself (the monitoring mode's scales do).

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace vero::devices::testing {

class TSimuladorBalanca {
 public:
  // An empty answer leaves the scale silent.
  TSimuladorBalanca(const std::string& APty, std::string ARequisicao, std::string AResposta)
      : requisicao_(std::move(ARequisicao)), resposta_(std::move(AResposta)) {
    fd_ = ::open(APty.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ < 0) throw std::runtime_error("cannot open " + APty);
    thread_ = std::thread([this] { Servir(); });
  }
  ~TSimuladorBalanca() {
    parar_ = true;
    thread_.join();
    ::close(fd_);
  }

  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }
  void SetResposta(std::string AResposta) {
    std::lock_guard<std::mutex> l(m_);
    resposta_ = std::move(AResposta);
  }
  void Enviar(const std::string& AFrame) { Escrever(AFrame); }

 private:
  void Escrever(const std::string& s) {
    std::size_t feito = 0;
    while (feito < s.size()) {
      const ssize_t n = ::write(fd_, s.data() + feito, s.size() - feito);
      if (n <= 0) return;
      feito += std::size_t(n);
    }
  }
  void Servir() {
    std::string pendente;
    while (!parar_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      char buf[256];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) continue;
      std::string resposta;
      {
        std::lock_guard<std::mutex> l(m_);
        recebido_.append(buf, std::size_t(n));
        pendente.append(buf, std::size_t(n));
        if (pendente.size() >= requisicao_.size() &&
            pendente.compare(pendente.size() - requisicao_.size(), requisicao_.size(), requisicao_) == 0) {
          pendente.clear();
          resposta = resposta_;
        }
      }
      if (!resposta.empty()) Escrever(resposta);
    }
  }

  int fd_ = -1;
  std::string requisicao_;
  std::string resposta_;
  std::string recebido_;
  std::mutex m_;
  std::atomic<bool> parar_{false};
  std::thread thread_;
};

}  // namespace vero::devices::testing
