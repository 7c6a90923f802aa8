// A full "VeroRevaruz.ini" (a non-default value for every key the pages
// show, comments and a section of the user's own) loaded into the window's
// pages and components and saved back, beside the npm ini package reading,
// parsing, stringifying and writing the same file under node. Before the
// timing one load and save must give the file's own bytes back. Each
// iteration is one node run (its passes timed inside node, its start and
// the module's load left out) followed by as many passes of ours, so both
// see the same machine; the counters are the medians and their ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/UiHost.h"
#include "monitor/tests/app/ConfiguracaoCompleta.h"
#include "testsupport/ToolSandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::monitor;
using Relogio = std::chrono::steady_clock;

constexpr int kPassadas = 20;
// The RFD page is ticked by the fixture: its save wants a private key.
constexpr const char* kChave =
    "-----BEGIN PRIVATE KEY-----\r\nMIIBVQIBADANBgkqhkiG9w0BAQEFAASCAT8wggE7AgEAAkEAteste\r\n-----END PRIVATE KEY-----";

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string Ler(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The window over a program folder of its own holding the full file, its
// start timer stopped so that nothing runs on its own.
class TJanelaCompleta {
 public:
  TJanelaCompleta() {
    if (const char* antigo = std::getenv("VERO_HOME")) homeAntigo_ = antigo;
    ::setenv("VERO_HOME", pasta_.Dir().c_str(), 1);
    janela_ = std::make_unique<TFrmVeroRevaruz>(host_);
    janela_->Timer1().SetEnabled(false);
    const teste::TConfiguracaoCompleta c = teste::ConfiguracaoCompleta(janela_->Controles(), Pasta());
    texto_ = c.Texto;
    if (!c.Falhas.empty()) erro_ = c.Falhas.front();
  }
  // The other cases start programs of their own: the home is given back.
  ~TJanelaCompleta() {
    janela_.reset();
    if (homeAntigo_) {
      ::setenv("VERO_HOME", homeAntigo_->c_str(), 1);
    } else {
      ::unsetenv("VERO_HOME");
    }
  }
  TJanelaCompleta(const TJanelaCompleta&) = delete;
  TJanelaCompleta& operator=(const TJanelaCompleta&) = delete;

  std::string Pasta() const { return pasta_.Dir().string() + "/"; }
  fs::path Arquivo() const { return pasta_.Dir() / "VeroRevaruz.ini"; }
  const std::string& Texto() const { return texto_; }
  const std::string& Erro() const { return erro_; }

  void CarregarEGravar() {
    janela_->CarregarConfiguracao(true);
    janela_->Controles().Obter<TMemo>("mRSAKey").SetText(kChave);
    janela_->GravarConfiguracao();
  }

 private:
  vero::testsupport::TToolSandbox pasta_{"vero-bench-configuracao"};
  THeadlessHost host_;
  std::unique_ptr<TFrmVeroRevaruz> janela_;
  std::string texto_;
  std::string erro_;
  std::optional<std::string> homeAntigo_;
};

// One node run of kPassadas passes: the seconds of one pass, or -1.
double SegundosNpm(const fs::path& arquivo) {
  const std::string cmd = std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR + "/configuracao_ini.js' '" +
                          arquivo.string() + "' " + std::to_string(kPassadas) + " '" + arquivo.string() + ".npm'";
  FILE* saida = ::popen(cmd.c_str(), "r");
  if (saida == nullptr) return -1;
  double segundos = -1;
  if (std::fscanf(saida, "%lf", &segundos) != 1) segundos = -1;
  return ::pclose(saida) == 0 ? segundos : -1;
}

void BM_ConfiguracaoCarregarGravarContraNpmIni(benchmark::State& state) {
  // CMake names a program it did not find "...-NOTFOUND".
  if (!fs::exists(VERO_NODE) || !fs::exists(std::string(VERO_BENCH_SOURCE_DIR) + "/node_modules/ini")) {
    state.SkipWithError("node or npm ini not installed: run scripts/install-npm.sh bench/monitor");
    return;
  }
  TJanelaCompleta janela;
  if (!janela.Erro().empty()) {
    state.SkipWithError(janela.Erro().c_str());
    return;
  }
  try {
    janela.CarregarEGravar();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (Ler(janela.Arquivo()) != janela.Texto()) {
    state.SkipWithError("load and save changed the file");
    return;
  }

  std::vector<double> nossoUs, npmUs, razao;
  for (auto _ : state) {
    const double npm = SegundosNpm(janela.Arquivo());
    if (npm <= 0) {
      state.SkipWithError("the npm ini pass failed");
      break;
    }
    const auto inicio = Relogio::now();
    for (int i = 0; i < kPassadas; ++i) janela.CarregarEGravar();
    const double nosso = std::chrono::duration<double>(Relogio::now() - inicio).count() / kPassadas;
    nossoUs.push_back(nosso * 1e6);
    npmUs.push_back(npm * 1e6);
    razao.push_back(nosso / npm);
    state.SetIterationTime(nosso);
  }
  state.counters["bytes"] = static_cast<double>(janela.Texto().size());
  state.counters["vero_us"] = Mediana(nossoUs);
  state.counters["npm_ini_us"] = Mediana(npmUs);
  state.counters["razao"] = Mediana(razao);
}
BENCHMARK(BM_ConfiguracaoCarregarGravarContraNpmIni)->Iterations(7)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
