// Round trips of VOZU.Ativo through the real monitor program over loopback,
// with its command log on (and off), on one connection and on 50 at once, and the
// time from starting the program to its first greeting, each beside the
// plain echo program (bench_monitor_eco: one thread per connection, the same
// blocks and the same answer bytes). Each benchmark iteration is one round
// of the monitor followed by one round of the echo, so both see the same
// machine; the counters are the medians over the rounds and their ratios.
//
// The monitor runs its commands one at a time on its main thread, so the 50
// connections share it; the echo has no such queue.
//
// With VERO_BENCH_MONITOR_ANTERIOR naming another build of the program (an
// earlier version), its rounds run in between and its counters appear as
// "anterior_...", so a change reads as before and after from one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/monitor/ProgramaMonitor.h"

namespace {

using namespace vero::bench;
using Relogio = std::chrono::steady_clock;

const std::string kPedido = "VOZU.Ativo\r\n.\r\n";
const std::string kResposta = "OK: ATIVO\x03";
const std::string kComLog = "Gravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n";
constexpr auto kDuracaoRodada = std::chrono::milliseconds(400);

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double Percentil(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The echo program on a port of its own, ended with the benchmark.
class TProgramaEco {
 public:
  TProgramaEco() : porta_(PortaLivre()) {
    pid_ = IniciarPrograma(VERO_ECO_EXE, {std::to_string(porta_)});
    AguardarSaudacao(porta_, Relogio::now() + std::chrono::seconds(10));
  }
  ~TProgramaEco() { EncerrarPrograma(pid_); }
  TProgramaEco(const TProgramaEco&) = delete;
  TProgramaEco& operator=(const TProgramaEco&) = delete;
  int Porta() const { return porta_; }

 private:
  int porta_;
  pid_t pid_;
};

TProgramaMonitor& MonitorComLog() {
  static TProgramaMonitor m(kComLog);
  return m;
}

const std::string kSemLog = "Gravar_Log=0\r\n";

TProgramaMonitor& MonitorSemLog() {
  static TProgramaMonitor m(kSemLog);
  return m;
}

const char* ProgramaAnterior() {
  const char* p = std::getenv("VERO_BENCH_MONITOR_ANTERIOR");
  return p && *p ? p : nullptr;
}

TProgramaMonitor* AnteriorComLog() {
  if (!ProgramaAnterior()) return nullptr;
  static TProgramaMonitor m(kComLog, {}, {}, ProgramaAnterior());
  return &m;
}

TProgramaMonitor* AnteriorSemLog() {
  if (!ProgramaAnterior()) return nullptr;
  static TProgramaMonitor m(kSemLog, {}, {}, ProgramaAnterior());
  return &m;
}

TProgramaEco& Eco() {
  static TProgramaEco e;
  return e;
}

struct TRodada {
  double porSegundo = 0;
  double p50us = 0;
  double p99us = 0;
  bool ok = true;
};

// Every connection sends a command, waits for its answer and sends the
// next, for one round's time; all of them start together.
TRodada Rodada(const std::vector<int>& conexoes) {
  std::atomic<bool> comecar{false};
  std::atomic<bool> parar{false};
  std::atomic<bool> falhou{false};
  std::vector<std::vector<double>> tempos(conexoes.size());
  std::vector<std::thread> clientes;
  for (size_t i = 0; i < conexoes.size(); ++i) {
    clientes.emplace_back([&, i] {
      tempos[i].reserve(1 << 16);
      std::string resposta;
      while (!comecar.load()) std::this_thread::yield();
      while (!parar.load()) {
        const auto antes = Relogio::now();
        if (::send(conexoes[i], kPedido.data(), kPedido.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(kPedido.size()) ||
            !LerResposta(conexoes[i], resposta) || resposta != kResposta) {
          falhou.store(true);
          return;
        }
        tempos[i].push_back(std::chrono::duration<double, std::micro>(Relogio::now() - antes).count());
      }
    });
  }
  const auto inicio = Relogio::now();
  comecar.store(true);
  std::this_thread::sleep_for(kDuracaoRodada);
  parar.store(true);
  for (auto& c : clientes) c.join();
  const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();

  std::vector<double> todos;
  for (auto& t : tempos) todos.insert(todos.end(), t.begin(), t.end());
  TRodada r;
  r.ok = !falhou.load();
  r.porSegundo = static_cast<double>(todos.size()) / segundos;
  r.p50us = Percentil(todos, 0.50);
  r.p99us = Percentil(todos, 0.99);
  return r;
}

std::vector<int> Conexoes(int porta, int quantas) {
  std::vector<int> fds;
  std::string saudacao;
  for (int i = 0; i < quantas; ++i) {
    const int fd = Conectar(porta);
    if (fd < 0 || !LerResposta(fd, saudacao)) {
      if (fd >= 0) ::close(fd);
      break;
    }
    fds.push_back(fd);
  }
  return fds;
}

void Fechar(const std::vector<int>& fds) {
  for (int fd : fds) ::close(fd);
}

// The medians of one side's rounds, and their ratios to the echo's.
struct TLado {
  std::vector<double> porSeg, p50, p99, razaoVazao, razaoP50;
  void Somar(const TRodada& r, const TRodada& eco) {
    porSeg.push_back(r.porSegundo);
    p50.push_back(r.p50us);
    p99.push_back(r.p99us);
    razaoVazao.push_back(r.porSegundo / eco.porSegundo);
    razaoP50.push_back(r.p50us / eco.p50us);
  }
  void Contar(benchmark::State& state, const std::string& nome, bool razoes) const {
    state.counters[nome + "_req_s"] = Mediana(porSeg);
    state.counters[nome + "_p50_us"] = Mediana(p50);
    state.counters[nome + "_p99_us"] = Mediana(p99);
    if (!razoes) return;
    state.counters[nome + "_razao_vazao"] = Mediana(razaoVazao);
    state.counters[nome + "_razao_p50"] = Mediana(razaoP50);
  }
};

void AtivoContraEco(benchmark::State& state, TProgramaMonitor& programa, TProgramaMonitor* programaAnterior) {
  const int quantas = static_cast<int>(state.range(0));
  const std::vector<int> monitor = Conexoes(programa.Porta(), quantas);
  const std::vector<int> eco = Conexoes(Eco().Porta(), quantas);
  const std::vector<int> anterior = programaAnterior ? Conexoes(programaAnterior->Porta(), quantas) : std::vector<int>();
  if (static_cast<int>(monitor.size()) != quantas || static_cast<int>(eco.size()) != quantas ||
      (programaAnterior && static_cast<int>(anterior.size()) != quantas)) {
    state.SkipWithError("sem conexão");
    Fechar(monitor);
    Fechar(eco);
    Fechar(anterior);
    return;
  }
  TLado ladoMonitor, ladoEco, ladoAnterior;
  for (auto _ : state) {
    const TRodada m = Rodada(monitor);
    const TRodada a = anterior.empty() ? TRodada{} : Rodada(anterior);
    const TRodada e = Rodada(eco);
    if (!m.ok || !e.ok || !a.ok) {
      state.SkipWithError("resposta inesperada");
      break;
    }
    ladoMonitor.Somar(m, e);
    ladoEco.Somar(e, e);
    if (!anterior.empty()) ladoAnterior.Somar(a, e);
    state.SetIterationTime((anterior.empty() ? 2 : 3) * std::chrono::duration<double>(kDuracaoRodada).count());
  }
  ladoMonitor.Contar(state, "monitor", true);
  ladoEco.Contar(state, "eco", false);
  if (!anterior.empty()) ladoAnterior.Contar(state, "anterior", true);
  Fechar(monitor);
  Fechar(eco);
  Fechar(anterior);
}

void BM_AtivoComLogContraEco(benchmark::State& state) { AtivoContraEco(state, MonitorComLog(), AnteriorComLog()); }

// The same with the command log off: what the channel itself costs.
void BM_AtivoSemLogContraEco(benchmark::State& state) { AtivoContraEco(state, MonitorSemLog(), AnteriorSemLog()); }

// From fork to the greeting on the first connection that gets one.
double MsAteSaudacao(const std::function<pid_t(int porta)>& iniciar, pid_t& pid) {
  const int porta = PortaLivre();
  const auto antes = Relogio::now();
  pid = iniciar(porta);
  const bool ok = AguardarSaudacao(porta, antes + std::chrono::seconds(10));
  return ok ? std::chrono::duration<double, std::milli>(Relogio::now() - antes).count() : -1;
}

void BM_PartidaAteSaudacaoContraEco(benchmark::State& state) {
  vero::testsupport::TToolSandbox pasta{"vero-bench-partida"};
  const std::filesystem::path& home = pasta.Dir();
  auto partida = [&](const std::string& programa) {
    pid_t pid = -1;
    const double ms = MsAteSaudacao(
        [&](int porta) {
          std::ofstream(home / "VeroRevaruz.ini", std::ios::binary | std::ios::trunc)
              << "[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" << porta << "\r\n" << kComLog;
          return IniciarPrograma(programa, {}, {{"VERO_HOME", home.string()}});
        },
        pid);
    EncerrarPrograma(pid);
    return ms;
  };
  std::vector<double> mMs, aMs, eMs, razao, razaoAnterior;
  for (auto _ : state) {
    const double m = partida(VERO_MONITOR_EXE);
    const double a = ProgramaAnterior() ? partida(ProgramaAnterior()) : 0;
    pid_t pid = -1;
    const double e = MsAteSaudacao([](int porta) { return IniciarPrograma(VERO_ECO_EXE, {std::to_string(porta)}); },
                                   pid);
    EncerrarPrograma(pid);
    if (m < 0 || e < 0 || a < 0) {
      state.SkipWithError("o programa não respondeu");
      break;
    }
    mMs.push_back(m);
    eMs.push_back(e);
    razao.push_back(m / e);
    if (ProgramaAnterior()) {
      aMs.push_back(a);
      razaoAnterior.push_back(a / e);
    }
    state.SetIterationTime((m + a + e) / 1000);
  }
  state.counters["monitor_ms"] = Mediana(mMs);
  state.counters["eco_ms"] = Mediana(eMs);
  state.counters["razao"] = Mediana(razao);
  if (ProgramaAnterior()) {
    state.counters["anterior_ms"] = Mediana(aMs);
    state.counters["anterior_razao"] = Mediana(razaoAnterior);
  }
}

// RSS and USS one second after the first greeting, the program idle: the
// monitor with no family used yet beside the echo program.
void BM_MemoriaOciosaContraEco(benchmark::State& state) {
  vero::testsupport::TToolSandbox pasta{"vero-bench-memoria"};
  const std::filesystem::path& home = pasta.Dir();
  auto medir = [&](const std::function<pid_t(int porta)>& iniciar) {
    pid_t pid = -1;
    TMemoria m;
    if (MsAteSaudacao(iniciar, pid) >= 0) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      m = MemoriaDe(pid);
    }
    EncerrarPrograma(pid);
    return m;
  };
  auto monitor = [&](const std::string& programa) {
    return [&home, programa](int porta) {
      std::ofstream(home / "VeroRevaruz.ini", std::ios::binary | std::ios::trunc)
          << "[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" << porta << "\r\n";
      return IniciarPrograma(programa, {}, {{"VERO_HOME", home.string()}});
    };
  };
  std::vector<double> mRss, mUss, aRss, aUss, eRss, eUss;
  for (auto _ : state) {
    const TMemoria m = medir(monitor(VERO_MONITOR_EXE));
    const TMemoria a = ProgramaAnterior() ? medir(monitor(ProgramaAnterior())) : TMemoria{0, 0};
    const TMemoria e = medir([](int porta) { return IniciarPrograma(VERO_ECO_EXE, {std::to_string(porta)}); });
    if (m.rss < 0 || a.rss < 0 || e.rss < 0) {
      state.SkipWithError("o programa não respondeu");
      break;
    }
    mRss.push_back(m.rss);
    mUss.push_back(m.uss);
    eRss.push_back(e.rss);
    eUss.push_back(e.uss);
    if (ProgramaAnterior()) {
      aRss.push_back(a.rss);
      aUss.push_back(a.uss);
    }
  }
  state.counters["monitor_rss_kB"] = Mediana(mRss);
  state.counters["monitor_uss_kB"] = Mediana(mUss);
  state.counters["eco_rss_kB"] = Mediana(eRss);
  state.counters["eco_uss_kB"] = Mediana(eUss);
  if (ProgramaAnterior()) {
    state.counters["anterior_rss_kB"] = Mediana(aRss);
    state.counters["anterior_uss_kB"] = Mediana(aUss);
  }
}

// One command of every family, each answered without the network (local
// answers or a parameter refused before any look-up): what using a family
// adds to the idle program.
constexpr std::pair<const char*, const char*> kUmComandoPorFamilia[] = {
    {"VOZU", "VOZU.Versao"},
    {"NFE", "NFE.Versao"},
    {"CTE", "CTE.Versao"},
    {"MDFE", "MDFE.Versao"},
    {"BOLETO", "BOLETO.ListaBancos"},
    {"ESOCIAL", "ESOCIAL.LimparESocial"},
    {"REINF", "REINF.LimparReinf"},
    {"BAL", "BAL.Ativo"},
    {"EMAIL", "EMAIL.Novo"},
    {"CEP", "CEP.BuscarPorCEP(\"\")"},
    {"CHQ", "CHQ.Ativo"},
    {"GAV", "GAV.Ativo"},
    {"IBGE", "IBGE.BuscarPorCodigo(\"\")"},
    {"NCM", "NCM.Validar(\"\")"},
    {"LCB", "LCB.Ativo"},
    {"DIS", "DIS.Ativo"},
    {"SEDEX", "SEDEX.Rastrear(\"\")"},
    {"ETQ", "ETQ.Ativo"},
    {"CNPJ", "CNPJ.Consultar(\"\")"},
    {"CPF", "CPF.Consultar(\"\")"},
    {"GNRE", "GNRE.SetFormaEmissao(1)"},
    {"ESCPOS", "ESCPOS.Ativo"},
    {"SAT", "SAT.ConsultarModeloSAT"},
    {"ECF", "ECF.Ativo"},
    {"BPE", "BPE.Versao"},
    {"GTIN", "GTIN.Consultar(\"\")"},
    {"NFSE", "NFSE.SetAmbiente(2)"},
    {"EXTRATOAPI", "EXTRATOAPI.ListaBancos"},
};

// RSS and USS idle after the start and again idle after one command of
// each family, one family after another on one connection; the echo
// program idle beside them. The counters per family are what its command
// added to the USS.
void BM_MemoriaPorFamiliaContraEco(benchmark::State& state) {
  vero::testsupport::TToolSandbox pasta{"vero-bench-familias"};
  const std::filesystem::path& home = pasta.Dir();
  constexpr size_t kFamilias = std::size(kUmComandoPorFamilia);
  std::vector<double> rssPartida, ussPartida, rssFamilias, ussFamilias, eRss, eUss;
  std::vector<std::vector<double>> acrescimo(kFamilias);
  for (auto _ : state) {
    pid_t pid = -1;
    int porta = -1;
    const double ms = MsAteSaudacao(
        [&](int p) {
          porta = p;
          std::ofstream(home / "VeroRevaruz.ini", std::ios::binary | std::ios::trunc)
              << "[VeroRevaruz]\r\nModo_TCP=1\r\nGravar_Log=0\r\nTCP_Porta=" << p << "\r\n";
          return IniciarPrograma(VERO_MONITOR_EXE, {}, {{"VERO_HOME", home.string()}});
        },
        pid);
    const int fd = ms >= 0 ? Conectar(porta) : -1;
    std::string resposta;
    if (fd < 0 || !LerResposta(fd, resposta)) {
      if (fd >= 0) ::close(fd);
      EncerrarPrograma(pid);
      state.SkipWithError("o programa não respondeu");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const TMemoria partida = MemoriaDe(pid);
    TMemoria antes = partida;
    bool ok = true;
    for (size_t i = 0; i < kFamilias && ok; ++i) {
      const std::string pedido = std::string(kUmComandoPorFamilia[i].second) + "\r\n.\r\n";
      ok = ::send(fd, pedido.data(), pedido.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(pedido.size()) &&
           LerResposta(fd, resposta) && (resposta.rfind("OK:", 0) == 0 || resposta.rfind("ERRO:", 0) == 0);
      const TMemoria depois = MemoriaDe(pid);
      acrescimo[i].push_back(depois.uss - antes.uss);
      antes = depois;
    }
    ::close(fd);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const TMemoria familias = MemoriaDe(pid);
    EncerrarPrograma(pid);
    if (!ok) {
      state.SkipWithError("resposta inesperada");
      break;
    }
    pid_t eco = -1;
    TMemoria e;
    if (MsAteSaudacao([](int p) { return IniciarPrograma(VERO_ECO_EXE, {std::to_string(p)}); }, eco) >= 0) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      e = MemoriaDe(eco);
    }
    EncerrarPrograma(eco);
    rssPartida.push_back(partida.rss);
    ussPartida.push_back(partida.uss);
    rssFamilias.push_back(familias.rss);
    ussFamilias.push_back(familias.uss);
    eRss.push_back(e.rss);
    eUss.push_back(e.uss);
  }
  state.counters["partida_rss_kB"] = Mediana(rssPartida);
  state.counters["partida_uss_kB"] = Mediana(ussPartida);
  state.counters["familias_rss_kB"] = Mediana(rssFamilias);
  state.counters["familias_uss_kB"] = Mediana(ussFamilias);
  state.counters["eco_rss_kB"] = Mediana(eRss);
  state.counters["eco_uss_kB"] = Mediana(eUss);
  for (size_t i = 0; i < kFamilias; ++i)
    state.counters[std::string("uss_mais_") + kUmComandoPorFamilia[i].first + "_kB"] = Mediana(acrescimo[i]);
}

// Started before any round, so no round pays for a start.
void Preparar(const benchmark::State&) {
  MonitorComLog();
  AnteriorComLog();
  Eco();
}

void PrepararSemLog(const benchmark::State&) {
  MonitorSemLog();
  AnteriorSemLog();
  Eco();
}

BENCHMARK(BM_AtivoComLogContraEco)->Setup(Preparar)->Arg(1)->Arg(50)->Iterations(9)->UseManualTime();
BENCHMARK(BM_AtivoSemLogContraEco)->Setup(PrepararSemLog)->Arg(1)->Arg(50)->Iterations(9)->UseManualTime();
BENCHMARK(BM_PartidaAteSaudacaoContraEco)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriaOciosaContraEco)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriaPorFamiliaContraEco)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
