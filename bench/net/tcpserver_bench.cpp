// Round trip of one command over loopback: a client sends a block ended by
// CR LF "." CR LF and reads the answer ended by ETX. The server component
// with its events on the connection thread and on the main thread, beside a
// plain blocking echo thread doing the same cutting and answering.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "foundation/net/VozuTCPServer.h"
#include "foundation/runtime/EventLoop.h"

namespace {

const std::string kPedido = "VOZU.Versao\r\n.\r\n";
const std::string kResposta = "OK: 1.0\x03";

int Conectar(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

// Reads up to and including the byte end; false when the peer closed.
bool LerAte(int fd, char end, std::string& got) {
  got.clear();
  char c[256];
  for (;;) {
    const ssize_t n = ::recv(fd, c, sizeof c, 0);
    if (n <= 0) return false;
    got.append(c, static_cast<size_t>(n));
    if (got.back() == end) return true;
  }
}

bool IdaEVolta(benchmark::State& state, int fd) {
  std::string got;
  if (::send(fd, kPedido.data(), kPedido.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kPedido.size()) ||
      !LerAte(fd, '\x03', got) || got != kResposta) {
    state.SkipWithError("bad answer");
    return false;
  }
  return true;
}

void BM_PlainEcho(benchmark::State& state) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(listener, 1);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  std::thread echo([listener] {
    const int fd = ::accept(listener, nullptr, nullptr);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::string buffer;
    char c[4096];
    for (;;) {
      const size_t at = buffer.find("\r\n.\r\n");
      if (at != std::string::npos) {
        buffer.erase(0, at + 5);
        ::send(fd, kResposta.data(), kResposta.size(), MSG_NOSIGNAL);
        continue;
      }
      const ssize_t n = ::recv(fd, c, sizeof c, 0);
      if (n <= 0) break;
      buffer.append(c, static_cast<size_t>(n));
    }
    ::close(fd);
  });
  const int fd = Conectar(ntohs(a.sin_port));
  for (auto _ : state) {
    if (!IdaEVolta(state, fd)) break;
  }
  ::close(fd);
  echo.join();
  ::close(listener);
}
BENCHMARK(BM_PlainEcho)->UseRealTime();

void BM_TVozuTCPServer(benchmark::State& state) {
  const bool sincronizado = state.range(0) != 0;
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  if (sincronizado && !loop.InLoopThread()) {
    state.SkipWithError("not on the main thread");
    return;
  }
  vero::foundation::TVozuTCPServer server;
  server.SetIP("127.0.0.1");
  server.SetTerminador("#13,#10,#46,#13,#10");
  server.SetUsaSynchronize(sincronizado);
  std::atomic<int64_t> atendidos{0};
  server.OnRecebeDados = [&](vero::foundation::TTCPBlockSocket*, const std::string&, std::string& enviar) {
    enviar = kResposta;
    ++atendidos;
  };
  server.Ativar();
  const int fd = Conectar(server.TCPBlockSocket()->GetLocalSinPort());
  int64_t pedidos = 0;
  for (auto _ : state) {
    if (sincronizado) {
      // The main thread serves the event, then the answer goes out.
      ++pedidos;
      if (::send(fd, kPedido.data(), kPedido.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kPedido.size())) break;
      loop.WaitFor([&] { return atendidos.load() == pedidos; });
      std::string got;
      if (!LerAte(fd, '\x03', got) || got != kResposta) {
        state.SkipWithError("bad answer");
        break;
      }
    } else if (!IdaEVolta(state, fd)) {
      break;
    }
  }
  ::close(fd);
  server.Desativar();
}
BENCHMARK(BM_TVozuTCPServer)->ArgName("UsaSynchronize")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
