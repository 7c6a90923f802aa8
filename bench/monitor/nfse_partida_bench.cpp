// The program's start with the NFS-e city set in its settings, to its
// answer to the first NFS-e command (the component configured, the city
// looked up in the services), and its resident memory idle one second
// after that answer (RSS, USS and the anonymous pages, what it allocated):
// with the built-in services of every city, beside the same with a services
// file of three providers and their cities beside the program. What the
// built-in services cost at start and at rest reads as the ratio of the two.
//
// With VERO_BENCH_MONITOR_ANTERIOR naming another build of the program, its
// figures follow as "anterior_...": before and after from one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/monitor/ProgramaMonitor.h"

namespace {

using namespace vero::bench;
using Relogio = std::chrono::steady_clock;

// Fortaleza: a city of a provider the program builds.
constexpr int kCidade = 2304400;
const std::string kPedido = "NFSE.TotalRPSLote\r\n.\r\n";

const char kTresProvedores[] =
    "[Ginfes]\r\nVersao=1.00\r\n\r\n"
    "[GestaoISS]\r\nVersao=2.02\r\n\r\n"
    "[ISSFortaleza]\r\nVersao=1.00\r\n\r\n"
    "[2304400]\r\nNome=Fortaleza\r\nUF=CE\r\nProvedor=Ginfes\r\n"
    "ProRecepcionar=http://127.0.0.1:1/ginfes\r\nHomRecepcionar=http://127.0.0.1:1/ginfes\r\n\r\n"
    "[3106200]\r\nNome=Belo Horizonte\r\nUF=MG\r\nProvedor=GestaoISS\r\n"
    "ProRecepcionar=http://127.0.0.1:1/gestaoiss\r\nHomRecepcionar=http://127.0.0.1:1/gestaoiss\r\n\r\n"
    "[2304402]\r\nNome=Cidade Tres\r\nUF=CE\r\nProvedor=ISSFortaleza\r\n"
    "ProRecepcionar=http://127.0.0.1:1/issfortaleza\r\nHomRecepcionar=http://127.0.0.1:1/issfortaleza\r\n";

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

const char* ProgramaAnterior() {
  const char* p = std::getenv("VERO_BENCH_MONITOR_ANTERIOR");
  return p && *p ? p : nullptr;
}

// The program started in a home of its own, its first NFS-e answer taken;
// the milliseconds from the fork to that answer (negative when none came),
// and the memory one second later when asked for.
struct TPartida {
  double ms = -1;
  TMemoria memoria;
};

TPartida Partir(const std::string& programa, bool tresProvedores, bool medirMemoria) {
  vero::testsupport::TToolSandbox pasta{"vero-bench-nfse"};
  const std::filesystem::path& home = pasta.Dir();
  const std::string servicos = (home / "VozuNFSeXServicos.ini").string();
  if (tresProvedores) std::ofstream(servicos, std::ios::binary) << kTresProvedores;
  const int porta = PortaLivre();
  std::ofstream(home / "VeroRevaruz.ini", std::ios::binary)
      << "[VeroRevaruz]\r\nModo_TCP=1\r\nGravar_Log=0\r\nTCP_Porta=" << porta << "\r\n"
      << "[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" << servicos << "\r\n"
      << "[NFSe]\r\nCodigoMunicipio=" << kCidade << "\r\n";
  TPartida p;
  const auto antes = Relogio::now();
  const pid_t pid = IniciarPrograma(programa, {}, {{"VERO_HOME", home.string()}});
  const auto limite = antes + std::chrono::seconds(20);
  int fd = -1;
  std::string resposta;
  // Connected and greeted, then the command on the same connection.
  while (fd < 0 && Relogio::now() < limite) {
    fd = Conectar(porta);
    if (fd >= 0 && !LerResposta(fd, resposta)) {
      ::close(fd);
      fd = -1;
    }
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (fd >= 0) {
    const bool enviado = ::send(fd, kPedido.data(), kPedido.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kPedido.size());
    if (enviado && LerResposta(fd, resposta) && resposta.rfind("OK:", 0) == 0)
      p.ms = std::chrono::duration<double, std::milli>(Relogio::now() - antes).count();
    ::close(fd);
  }
  if (p.ms >= 0 && medirMemoria) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    p.memoria = MemoriaDe(pid);
  }
  EncerrarPrograma(pid);
  return p;
}

// The four figures of one program, by the medians over the rounds.
struct TLado {
  std::vector<double> tabela, tres;
  void Contar(benchmark::State& state, const std::string& prefixo, const std::string& sufixo) {
    state.counters[prefixo + "tabela" + sufixo] = Mediana(tabela);
    state.counters[prefixo + "tres" + sufixo] = Mediana(tres);
    state.counters[prefixo + "razao"] = Mediana(tres) > 0 ? Mediana(tabela) / Mediana(tres) : 0;
  }
};

void BM_PartidaNFSe(benchmark::State& state) {
  TLado nosso, anterior;
  for (auto _ : state) {
    double total = 0;
    for (const char* programa : {static_cast<const char*>(VERO_MONITOR_EXE), ProgramaAnterior()}) {
      if (programa == nullptr) continue;
      TLado& lado = programa == ProgramaAnterior() ? anterior : nosso;
      const TPartida t = Partir(programa, false, false);
      const TPartida r = Partir(programa, true, false);
      if (t.ms < 0 || r.ms < 0) {
        state.SkipWithError("o programa não respondeu ao comando NFS-e");
        return;
      }
      lado.tabela.push_back(t.ms);
      lado.tres.push_back(r.ms);
      total += t.ms + r.ms;
    }
    state.SetIterationTime(total / 1000);
  }
  nosso.Contar(state, "", "_ms");
  if (ProgramaAnterior()) anterior.Contar(state, "anterior_", "_ms");
}

void BM_MemoriaNFSe(benchmark::State& state) {
  TLado rss, uss, anon, anteriorRss, anteriorUss, anteriorAnon;
  for (auto _ : state) {
    for (const char* programa : {static_cast<const char*>(VERO_MONITOR_EXE), ProgramaAnterior()}) {
      if (programa == nullptr) continue;
      const bool ehAnterior = programa == ProgramaAnterior();
      const TPartida t = Partir(programa, false, true);
      const TPartida r = Partir(programa, true, true);
      if (t.memoria.rss < 0 || r.memoria.rss < 0) {
        state.SkipWithError("o programa não respondeu ao comando NFS-e");
        return;
      }
      (ehAnterior ? anteriorRss : rss).tabela.push_back(t.memoria.rss);
      (ehAnterior ? anteriorRss : rss).tres.push_back(r.memoria.rss);
      (ehAnterior ? anteriorUss : uss).tabela.push_back(t.memoria.uss);
      (ehAnterior ? anteriorUss : uss).tres.push_back(r.memoria.uss);
      (ehAnterior ? anteriorAnon : anon).tabela.push_back(t.memoria.anon);
      (ehAnterior ? anteriorAnon : anon).tres.push_back(r.memoria.anon);
    }
  }
  rss.Contar(state, "", "_rss_kB");
  state.counters["razao_rss"] = state.counters["razao"];
  uss.Contar(state, "", "_uss_kB");
  state.counters["razao_uss"] = state.counters["razao"];
  anon.Contar(state, "", "_anon_kB");
  state.counters["razao_anon"] = state.counters["razao"];
  state.counters.erase("razao");
  if (ProgramaAnterior()) {
    anteriorRss.Contar(state, "anterior_", "_rss_kB");
    state.counters["anterior_razao_rss"] = state.counters["anterior_razao"];
    anteriorUss.Contar(state, "anterior_", "_uss_kB");
    state.counters["anterior_razao_uss"] = state.counters["anterior_razao"];
    anteriorAnon.Contar(state, "anterior_", "_anon_kB");
    state.counters["anterior_razao_anon"] = state.counters["anterior_razao"];
    state.counters.erase("anterior_razao");
  }
}

BENCHMARK(BM_PartidaNFSe)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriaNFSe)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
