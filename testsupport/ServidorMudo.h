#pragma once
// Test support: a server on 127.0.0.1 that takes connections and never
// answers. It listens and never reads: the kernel completes each handshake,
// and whatever the client sends waits for ever.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace vero::testsupport {

class TServidorMudo {
 public:
  TServidorMudo() {
    fFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fFd < 0 || ::bind(fFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fFd, 16) != 0) return;
    socklen_t n = sizeof a;
    if (::getsockname(fFd, reinterpret_cast<sockaddr*>(&a), &n) == 0) fPorta = ntohs(a.sin_port);
  }
  ~TServidorMudo() {
    if (fFd >= 0) ::close(fFd);
  }
  TServidorMudo(const TServidorMudo&) = delete;
  TServidorMudo& operator=(const TServidorMudo&) = delete;

  // 0 when it could not listen.
  int Porta() const { return fPorta; }
  // Whether a client connected before the deadline.
  bool Conectado(std::chrono::milliseconds limite) const {
    pollfd p{fFd, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(limite.count())) == 1;
  }

 private:
  int fFd = -1;
  int fPorta = 0;
};

}  // namespace vero::testsupport
