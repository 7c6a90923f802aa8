// 10,000 price requests from 20 terminals through the real monitor
// program's price-checker server, beside a plain echo of the same packets
// run by this program (one blocking thread per connection, the same
// greeting and identification first). Each iteration is one round of the
// monitor followed by one round of the echo, so both see the same machine;
// the counters are the medians of the rounds and of their ratio.
//
// The monitor looks every code up on its main thread, one request at a
// time; the echo has no such queue.

#include <benchmark/benchmark.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/monitor/ProgramaMonitor.h"
#include "testsupport/TerminalConsulta.h"

namespace {

using namespace vero::bench;
using vero::testsupport::TTerminalConsulta;
using Relogio = std::chrono::steady_clock;

constexpr int kTerminais = 20;
constexpr int kPedidosPorTerminal = 500;
constexpr int kProdutos = 1000;

std::string Codigo(int i) { return std::to_string(7891000000000LL + i); }
std::string Linha(int i) {
  return Codigo(i) + "|PRODUTO " + std::to_string(i) + " UN|" + std::to_string(i % 90 + 1) + ",99|UN";
}
std::string Resposta(int i) {
  return ("#PRODUTO " + std::to_string(i) + " UN|" + std::to_string(i % 90 + 1) + ",99").substr(0, 45);
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The monitor with its price server on a port of its own, serving a file
// of kProdutos products.
class TMonitorPrecos {
 public:
  TMonitorPrecos()
      : programa_("", {}, [this](const std::filesystem::path& home) {
          porta_ = PortaLivre();
          std::ofstream precos(home / "PRICETAB.TXT", std::ios::binary);
          for (int i = 0; i < kProdutos; ++i) precos << Linha(i) << "\r\n";
          // A missing code answered as long as the first product's answer,
          // so that waiting for the list reads whole answers.
          return "[TC]\r\nModelo=1\r\nTCP_Porta=" + std::to_string(porta_) +
                 "\r\nArq_Precos=" + (home / "PRICETAB.TXT").string() +
                 "\r\nNao_Econtrado=" + std::string(Resposta(0).size() - 1, '-') + "\r\n";
        }) {}
  int Porta() const { return porta_; }

 private:
  int porta_ = 0;
  TProgramaMonitor programa_;
};

// The reference: greets, takes the identification, then sends every
// packet back as it came.
class TEco {
 public:
  TEco() : porta_(PortaLivre()) {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int um = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(escuta_, SOMAXCONN) == 0) {
      aceitar_ = std::thread([this] { Aceitar(); });
    }
  }
  ~TEco() {
    ::shutdown(escuta_, SHUT_RDWR);
    ::close(escuta_);
    if (aceitar_.joinable()) aceitar_.join();
    for (auto& t : conexoes_) t.join();
  }
  int Porta() const { return porta_; }

 private:
  void Aceitar() {
    for (;;) {
      const int fd = ::accept(escuta_, nullptr, nullptr);
      if (fd < 0) return;
      conexoes_.emplace_back([fd] {
        const int um = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
        ::send(fd, "#ok", 3, MSG_NOSIGNAL);
        char b[1024];
        if (::recv(fd, b, sizeof b, 0) > 0) {
          for (ssize_t n; (n = ::recv(fd, b, sizeof b, 0)) > 0;) ::send(fd, b, static_cast<size_t>(n), MSG_NOSIGNAL);
        }
        ::close(fd);
      });
    }
  }

  int porta_;
  int escuta_ = -1;
  std::thread aceitar_;
  std::vector<std::thread> conexoes_;
};

// Every terminal sends its requests one after the other, each waiting for
// its answer; all start together. The round's time, or -1 on a wrong answer.
double Rodada(std::vector<std::unique_ptr<TTerminalConsulta>>& terminais, bool eco) {
  std::atomic<bool> comecar{false};
  std::atomic<bool> falhou{false};
  std::vector<std::thread> clientes;
  for (size_t t = 0; t < terminais.size(); ++t) {
    clientes.emplace_back([&, t] {
      while (!comecar.load()) std::this_thread::yield();
      for (int i = 0; i < kPedidosPorTerminal && !falhou.load(); ++i) {
        const int produto = static_cast<int>((t * 37 + static_cast<size_t>(i) * 7) % kProdutos);
        const std::string pedido = "#" + Codigo(produto);
        const std::string esperada = eco ? pedido : Resposta(produto);
        if (terminais[t]->Pedir(pedido, esperada.size()) != esperada) falhou.store(true);
      }
    });
  }
  const auto inicio = Relogio::now();
  comecar.store(true);
  for (auto& c : clientes) c.join();
  return falhou.load() ? -1 : std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

std::vector<std::unique_ptr<TTerminalConsulta>> Terminais(int porta) {
  std::vector<std::unique_ptr<TTerminalConsulta>> v;
  for (int i = 0; i < kTerminais; ++i) {
    auto t = TTerminalConsulta::Conectar(porta, "TERMINAL-" + std::to_string(i));
    if (!t) break;
    v.push_back(std::move(t));
  }
  return v;
}

void BM_PrecosContraEco(benchmark::State& state) {
  TMonitorPrecos monitor;
  TEco eco;
  auto terminaisMonitor = Terminais(monitor.Porta());
  auto terminaisEco = Terminais(eco.Porta());
  if (terminaisMonitor.size() != kTerminais || terminaisEco.size() != kTerminais) {
    state.SkipWithError("sem conexão");
    return;
  }
  // The price list is there from the server's first tick on.
  const auto limite = Relogio::now() + std::chrono::seconds(30);
  while (terminaisMonitor[0]->Pedir("#" + Codigo(0), Resposta(0).size()) != Resposta(0)) {
    if (Relogio::now() > limite) {
      state.SkipWithError("lista de preços não carregada");
      return;
    }
  }

  std::vector<double> mMs, eMs, razao;
  for (auto _ : state) {
    const double m = Rodada(terminaisMonitor, false);
    const double e = Rodada(terminaisEco, true);
    if (m < 0 || e < 0) {
      state.SkipWithError("resposta inesperada");
      break;
    }
    mMs.push_back(m);
    eMs.push_back(e);
    razao.push_back(m / e);
    state.SetIterationTime((m + e) / 1000);
  }
  state.counters["pedidos"] = kTerminais * kPedidosPorTerminal;
  state.counters["monitor_ms"] = Mediana(mMs);
  state.counters["eco_ms"] = Mediana(eMs);
  state.counters["razao"] = Mediana(razao);
}

BENCHMARK(BM_PrecosContraEco)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
