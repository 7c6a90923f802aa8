#pragma once
// Test support: a TCP port for a program under test.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vero::testsupport {

// A port for the program under test, locked against the other test
// processes (an abstract unix socket named after it, held while this one
// runs). It is taken below the kernel's range of ephemeral ports: a port of
// that range, free when asked, can be taken by any outgoing connection or
// bind to port 0 of another test before the program binds it.
inline int PortaLivre() {
  int primeiraEfemera = 32768;
  if (std::ifstream faixa{"/proc/sys/net/ipv4/ip_local_port_range"}; faixa) faixa >> primeiraEfemera;
  const int inicio = 20000;
  const int fim = std::max(inicio + 1000, primeiraEfemera) - 1;
  unsigned semente = static_cast<unsigned>(::getpid()) * 2654435761u ^
                     static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int tentativa = 0; tentativa < 2000; ++tentativa) {
    semente = semente * 1103515245u + 12345u;
    const int porta = inicio + static_cast<int>((semente >> 8) % static_cast<unsigned>(fim - inicio + 1));
    const int trava = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un u{};
    u.sun_family = AF_UNIX;
    const std::string nome = "vero-teste-porta-" + std::to_string(porta);
    std::copy(nome.begin(), nome.end(), u.sun_path + 1);  // abstract: sun_path[0] is 0
    const socklen_t tamanho = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + nome.size());
    if (::bind(trava, reinterpret_cast<sockaddr*>(&u), tamanho) != 0) {
      ::close(trava);
      continue;
    }
    // Free now, on every address the program may listen on.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int sim = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof(sim));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool livre = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    ::close(fd);
    if (livre) return porta;  // the lock is kept open on purpose
    ::close(trava);
  }
  throw std::runtime_error("no free port found");
}

}  // namespace vero::testsupport
