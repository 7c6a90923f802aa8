// Round trip of VOZU.Ativo through the real monitor program over loopback,
// on one connection and on 50 at once, beside a plain echo server (one
// thread per connection) that cuts the same blocks and answers the same
// bytes. The monitor runs every command on its main thread, so the 50
// connections share it; the echo has no such queue.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/monitor/ProgramaMonitor.h"

namespace {

using namespace vero::bench;

const std::string kPedido = "VOZU.Ativo\r\n.\r\n";
const std::string kResposta = "OK: ATIVO\x03";

// A blocking echo: one thread per connection, a greeting, then one answer
// per block ended by CR LF "." CR LF.
class Eco {
 public:
  static Eco& Instancia() {
    static Eco e;
    return e;
  }
  int Porta() const { return porta_; }

 private:
  Eco() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(escuta_, 128);
    socklen_t n = sizeof a;
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    std::thread([this] {
      for (;;) {
        const int fd = ::accept(escuta_, nullptr, nullptr);
        if (fd < 0) return;
        std::thread(Servir, fd).detach();
      }
    }).detach();
  }

  static void Servir(int fd) {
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

  int escuta_ = -1;
  int porta_ = 0;
};

void IdaEVolta(benchmark::State& state, int porta) {
  const int fd = Conectar(porta);
  std::string resposta;
  if (fd < 0 || !LerResposta(fd, resposta)) {
    state.SkipWithError("sem conexão");
    if (fd >= 0) ::close(fd);
    return;
  }
  for (auto _ : state) {
    if (::send(fd, kPedido.data(), kPedido.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kPedido.size()) ||
        !LerResposta(fd, resposta) || resposta != kResposta) {
      state.SkipWithError("resposta inesperada");
      break;
    }
  }
  ::close(fd);
}

void BM_MonitorAtivo(benchmark::State& state) { IdaEVolta(state, ProgramaMonitor().Porta()); }
void BM_EcoPlano(benchmark::State& state) { IdaEVolta(state, Eco::Instancia().Porta()); }

// Started before the threads, so no benchmark thread starts the servers.
void Preparar(const benchmark::State&) {
  ProgramaMonitor();
  Eco::Instancia();
}

BENCHMARK(BM_MonitorAtivo)->Setup(Preparar)->UseRealTime();
BENCHMARK(BM_MonitorAtivo)->Setup(Preparar)->Threads(50)->UseRealTime();
BENCHMARK(BM_EcoPlano)->Setup(Preparar)->UseRealTime();
BENCHMARK(BM_EcoPlano)->Setup(Preparar)->Threads(50)->UseRealTime();

}  // namespace
