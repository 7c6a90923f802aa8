#pragma once
// Test support: a price-checker terminal as the devices talk to the
// monitor: no terminator, one request per packet, the monitor's polls
// ("#live?") counted and left out of the answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace vero::testsupport {

// A terminal as the devices talk: no terminator, one request per packet;
// the polls that come in between are counted and left out.
class TTerminalConsulta {
 public:
  TTerminalConsulta(int porta, const std::string& identificacao) {
    fFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fFd < 0 || ::connect(fFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      const int erro = errno;
      if (fFd >= 0) ::close(fFd);
      throw std::runtime_error("connect: " + std::to_string(erro));
    }
    const int um = 1;
    ::setsockopt(fFd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    fSaudacao = Receber(3);
    if (!identificacao.empty()) Enviar(identificacao);
  }
  ~TTerminalConsulta() { ::close(fFd); }
  TTerminalConsulta(const TTerminalConsulta&) = delete;
  TTerminalConsulta& operator=(const TTerminalConsulta&) = delete;

  // Connects once the port listens and the greeting came; nullptr when
  // neither happened in time.
  static std::unique_ptr<TTerminalConsulta> Conectar(int porta, const std::string& identificacao,
                                                     std::chrono::milliseconds espera = std::chrono::seconds(30)) {
    const auto limite = std::chrono::steady_clock::now() + espera;
    for (;;) {
      try {
        auto t = std::make_unique<TTerminalConsulta>(porta, identificacao);
        if (t->Saudacao() == "#ok") return t;
      } catch (const std::runtime_error&) {
        // Not listening yet.
      }
      if (std::chrono::steady_clock::now() >= limite) return nullptr;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  const std::string& Saudacao() const { return fSaudacao; }
  int Sondagens() const { return fSondagens; }
  const std::string& Resto() const { return fBuffer; }

  void Enviar(const std::string& texto) {
    if (::send(fFd, texto.data(), texto.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(texto.size())) {
      throw std::runtime_error("send: " + std::to_string(errno));
    }
  }

  // The answer to one request, read to the length expected, so that a
  // longer answer shows in the next one.
  std::string Pedir(const std::string& pedido, size_t tamanho) {
    Enviar(pedido);
    return Receber(tamanho);
  }

  std::string Receber(size_t tamanho, std::chrono::milliseconds espera = std::chrono::seconds(5)) {
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (fBuffer.size() < tamanho && !fFechada && Ler(limite, tamanho - fBuffer.size())) {
    }
    std::string r = fBuffer.substr(0, tamanho);
    fBuffer.erase(0, r.size());
    return r;
  }

  // Waits for the next poll; false when none came in time.
  bool AguardarSondagem(std::chrono::milliseconds espera = std::chrono::seconds(5)) {
    const int antes = fSondagens;
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (fSondagens == antes && !fFechada && Ler(limite, 1)) {
    }
    return fSondagens > antes;
  }

  // Reads (polls counted) until the server closes the connection; false
  // when it did not close in time.
  bool AguardarFechamento(std::chrono::milliseconds espera = std::chrono::seconds(10)) {
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (!fFechada && Ler(limite, 1)) {
    }
    return fFechada;
  }

 private:
  // One read of up to maximo bytes; false when nothing came before limite.
  bool Ler(std::chrono::steady_clock::time_point limite, size_t maximo) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    if (resta.count() <= 0) return false;
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(resta.count())) <= 0) return false;
    char b[256];
    const ssize_t n = ::recv(fFd, b, std::min(sizeof b, maximo), 0);
    if (n <= 0) {
      fFechada = true;
      return true;
    }
    fBuffer.append(b, static_cast<size_t>(n));
    for (size_t pos; (pos = fBuffer.find("#live?")) != std::string::npos;) {
      fBuffer.erase(pos, 6);
      ++fSondagens;
    }
    return true;
  }

  int fFd = -1;
  std::string fSaudacao;
  std::string fBuffer;
  int fSondagens = 0;
  bool fFechada = false;
};

}  // namespace vero::testsupport
