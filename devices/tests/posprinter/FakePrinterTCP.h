#pragma once
// A printer on 127.0.0.1 for the tests: it records every byte it gets and,
// when what it got so far ends with a known request, sends that request's
// answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vero::devices::test {

class TFakePrinterTCP {
 public:
  TFakePrinterTCP() {
    srv_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(srv_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(srv_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(srv_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(srv_, 4);
    th_ = std::thread([this] { Loop(); });
  }
  ~TFakePrinterTCP() {
    stop_ = true;
    th_.join();
    ::close(srv_);
  }

  std::string Porta() const { return "TCP:127.0.0.1:" + std::to_string(port_); }
  void Responder(const std::string& pedido, const std::string& resposta) {
    std::lock_guard<std::mutex> g(m_);
    respostas_[pedido] = resposta;
  }
  std::string Recebido() {
    std::lock_guard<std::mutex> g(m_);
    return recebido_;
  }
  // Waits up to a second for the bytes to arrive; the sender does not wait.
  bool Recebeu(const std::string& trecho) {
    for (int i = 0; i < 100; ++i) {
      if (Recebido().find(trecho) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{srv_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(srv_, nullptr, nullptr);
      if (c < 0) continue;
      std::string pendente;
      while (!stop_) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 20) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        std::string resposta;
        {
          std::lock_guard<std::mutex> g(m_);
          recebido_.append(buf, std::size_t(n));
          pendente.append(buf, std::size_t(n));
          // The longest request that ends what came so far.
          std::size_t melhor = 0;
          for (const auto& [pedido, r] : respostas_)
            if (pedido.size() > melhor && pendente.size() >= pedido.size() &&
                pendente.compare(pendente.size() - pedido.size(), pedido.size(), pedido) == 0) {
              resposta = r;
              melhor = pedido.size();
            }
          if (melhor > 0) pendente.clear();
        }
        if (!resposta.empty()) ::send(c, resposta.data(), resposta.size(), MSG_NOSIGNAL);
      }
      ::close(c);
    }
  }

  int srv_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread th_;
  std::mutex m_;
  std::map<std::string, std::string> respostas_;
  std::string recebido_;
};

}  // namespace vero::devices::test
