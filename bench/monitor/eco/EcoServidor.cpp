// The plain reference of the monitor benchmarks, as a program of its own:
// listens on the loopback port given as its argument, greets each client,
// answers every block ended by CR LF "." CR LF with the monitor's answer
// to VOZU.Ativo, one blocking thread per connection. Started like the
// monitor, it also gives the start-up time of a program that does nothing
// before it listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

const std::string kResposta = "OK: ATIVO\x03";

void Servir(int fd) {
  const int um = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
  const std::string saudacao = "Esperando por comandos.\x03";
  ::send(fd, saudacao.data(), saudacao.size(), MSG_NOSIGNAL);
  std::string buffer;
  char c[4096];
  for (;;) {
    const size_t fim = buffer.find("\r\n.\r\n");
    if (fim != std::string::npos) {
      buffer.erase(0, fim + 5);
      ::send(fd, kResposta.data(), kResposta.size(), MSG_NOSIGNAL);
      continue;
    }
    const ssize_t n = ::recv(fd, c, sizeof c, 0);
    if (n <= 0) break;
    buffer.append(c, static_cast<size_t>(n));
  }
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  const int um = 1;
  ::setsockopt(escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[1])));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escuta, SOMAXCONN) != 0) return 1;
  for (;;) {
    const int fd = ::accept(escuta, nullptr, nullptr);
    if (fd < 0) return 0;
    std::thread(Servir, fd).detach();
  }
}
