// Each case of the peripherals beside an npm package doing the same work,
// in the same run: the node side times its own loop (start-up and module
// loading left out) and reports it as the iteration's time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "devices/cheque/VozuExtenso.h"
#include "devices/label/VozuETQ.h"
#include "devices/label/VozuETQZplII.h"
#include "devices/scale/RiduDOZ.h"
#include "devices/tests/label/LabelTestUtil.h"
#include "devices/tests/scale/SimuladorBalanca.h"
#include "devices/tests/transport/TransportTestSupport.h"

namespace {

using namespace vero::devices;
namespace fs = std::filesystem;

// Times label building, image conversion, amounts in words and scale readings, each as a native
// benchmark followed by its node counterpart. The native half passes a whole batch of work to
// Medir, which clocks one call per iteration; the node half goes through NodeMedir, which has
// Referencia run the script and takes the seconds it prints. Both report through SetIterationTime,
// so each registration needs UseManualTime. The batch sizes below feed the native loops, the node
// command lines and the item counts alike, which keeps the two halves of a pair on equal work.
constexpr int kEtiquetas = 2000;
constexpr int kImagens = 20;
// The width must stay a multiple of 8, because Imagem packs eight pixels into each byte: 800
// pixels make 100 bytes a row.
constexpr int kLargura = 800, kAltura = 600;
constexpr int kValores = 100000;
// Each weighing waits the protocol's 200 ms before it reads the frame.
constexpr int kPesagens = 50;

// Runs the npm side of a case; its loop's seconds, or a negative number.
double Referencia(benchmark::State& state, const std::string& args) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (!fs::exists(dir + "/node_modules")) {
    state.SkipWithError("npm packages not installed: run npm ci in bench/perifericos");
    return -1;
  }
  // The directory is quoted for the shell but args is not, so a caller passing a path in it must
  // add its own quotes, as the weighing case does.
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/referencia.js' " + args;
  std::string saida;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) saida += buf;
    // A non-zero exit drops whatever was printed, so a script that failed halfway ends in the same
    // error as one that never started.
    if (::pclose(p) != 0) saida.clear();
  }
  if (saida.empty()) {
    state.SkipWithError(("node failed: " + args).c_str());
    return -1;
  }
  // The conversion stops at the first character that is not part of the number, so a trailing
  // newline does no harm.
  return std::stod(saida);
}

// The callable holds its own loop over the batch, so the clock is read twice per batch and not
// around each item.
template <typename F>
void Medir(benchmark::State& state, F trabalho) {
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    trabalho();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

void NodeMedir(benchmark::State& state, const std::string& args) {
  for (auto _ : state) {
    const double s = Referencia(state, args);
    // Referencia has already marked the state as skipped, so leaving the loop is enough here.
    if (s < 0) return;
    state.SetIterationTime(s);
  }
}

// ---- a ZPL label job: a text, a Code 128, a QR code and a box ----

void BM_VozuETQ_EtiquetaZPL(benchmark::State& state) {
  TVozuETQ etq;
  etq.SetModelo(TVozuETQModelo::etqZPLII);
  etq.SetUnidade(TVozuETQUnidade::etqDots);
  etq.SetPorta("NULL");
  Medir(state, [&] {
    std::size_t total = 0;
    for (int i = 0; i < kEtiquetas; ++i) {
      etq.IniciarEtiqueta();
      etq.ImprimirTexto(TVozuETQOrientacao::orNormal, "D", 1, 1, 20, 20, "ETIQUETA " + std::to_string(i));
      etq.ImprimirBarras(TVozuETQOrientacao::orNormal, TVozuTipoCodBarra::barCODE128, 2, 2, 80, 20,
                         "VERO-" + std::to_string(i), 80);
      etq.ImprimirQRCode(80, 400, "https://vero.test/etq?id=" + std::to_string(i), 10, 2);
      etq.ImprimirCaixa(10, 10, 700, 300, 3, 3);
      // The whole job built and handed to a port that drops it.
      etq.Imprimir();
      ++total;
    }
    benchmark::DoNotOptimize(total);
  });
  state.SetItemsProcessed(state.iterations() * kEtiquetas);
}
// One iteration is enough, as it already covers the 2000 labels.
BENCHMARK(BM_VozuETQ_EtiquetaZPL)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_jszpl_EtiquetaZPL(benchmark::State& state) {
  NodeMedir(state, "zpl " + std::to_string(kEtiquetas));
  state.SetItemsProcessed(state.iterations() * kEtiquetas);
}
BENCHMARK(BM_jszpl_EtiquetaZPL)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- a bitmap to GRF: 800 x 600, black where (x / 8 + y) is odd ----

std::string Imagem() {
  std::vector<std::string> linhas;
  for (int y = 0; y < kAltura; ++y) {
    std::string l(kLargura / 8, '\0');
    // Row 0 starts FF 00 FF and row 1 starts 00 FF 00, a pattern that shifts by one byte on each
    // row.
    for (int b = 0; b < kLargura / 8; ++b) l[std::size_t(b)] = ((b + y) & 1) ? '\x00' : '\xFF';
    linhas.push_back(l);
  }
  return vero::devices::test::MonoBMP(kLargura, linhas);
}

void BM_VozuETQ_BmpParaGRF(benchmark::State& state) {
  TVozuETQ etq;
  // The converter is given the address of etq, which is therefore declared first and destroyed
  // last.
  TVozuETQZplII zpl(&etq);
  // Built before Medir starts, so drawing the bitmap is not part of the time.
  const std::string bmp = Imagem();
  Medir(state, [&] {
    std::size_t total = 0;
    for (int i = 0; i < kImagens; ++i) total += zpl.ComandoBMP2GRF(bmp, "LOGO").size();
    benchmark::DoNotOptimize(total);
  });
  state.SetItemsProcessed(state.iterations() * kImagens);
}
BENCHMARK(BM_VozuETQ_BmpParaGRF)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_zplimage_RgbaParaGRF(benchmark::State& state) {
  NodeMedir(state, "grf " + std::to_string(kImagens) + " " + std::to_string(kLargura) + " " + std::to_string(kAltura));
  state.SetItemsProcessed(state.iterations() * kImagens);
}
BENCHMARK(BM_zplimage_RgbaParaGRF)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- amounts in words: i * 1234.57 reais ----

void BM_VozuExtenso_Valores(benchmark::State& state) {
  TVozuExtenso e;
  e.SetIdioma(TVozuExtensoIdioma::idiPortuguesBr);
  Medir(state, [&] {
    std::size_t total = 0;
    for (int i = 0; i < kValores; ++i) {
      // Multiplying in whole cents avoids accumulated rounding, and it needs 64 bits: the last i,
      // 99999, gives 12345576543 cents, or 123455765.43.
      e.SetValor(double(int64_t(i) * 123457) / 100);
      total += e.Texto().size();
    }
    benchmark::DoNotOptimize(total);
  });
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_VozuExtenso_Valores)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_extenso_Valores(benchmark::State& state) {
  NodeMedir(state, "extenso " + std::to_string(kValores));
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_extenso_Valores)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- a weighing over a pseudo-terminal: ENQ, then STX 02,500 ETX ----

struct Balanca {
  // The simulator is built on this pair's B end, so pty must stay declared before sim; destruction
  // then runs in reverse, simulator first.
  std::unique_ptr<testing::TParPty> pty = std::make_unique<testing::TParPty>(fs::temp_directory_path().string());
  // The reply literal is split after \x02 because a hex escape takes every hex digit that follows,
  // and would swallow the weight's own digits.
  testing::TSimuladorBalanca sim{pty->B(), "\x05", "\x02" "02,500" "\x03"};
};

void BM_RiduDOZ_Pesagem(benchmark::State& state) {
  Balanca b;
  TRiduDOZ bal;
  bal.SetModelo(TRiduDOZModelo::balToledo);
  bal.SetPorta(b.pty->A());
  // Activated before Medir and deactivated after it, so neither step counts in the weighing time.
  bal.Ativar();
  Medir(state, [&] {
    double soma = 0;
    for (int i = 0; i < kPesagens; ++i) soma += bal.LePeso(3000);
    // An exact comparison works because 2.5 and its sums up to 125 have exact binary forms; one
    // wrong reading is enough to change the total.
    if (soma != 2.5 * kPesagens) state.SkipWithError("wrong weight");
  });
  bal.Desativar();
  state.SetItemsProcessed(state.iterations() * kPesagens);
}
BENCHMARK(BM_RiduDOZ_Pesagem)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_serialport_Pesagem(benchmark::State& state) {
  Balanca b;
  // The node side weighs against the same simulator, through the A end, so b has to live until
  // NodeMedir returns.
  NodeMedir(state, "pesagem " + std::to_string(kPesagens) + " '" + b.pty->A() + "'");
  state.SetItemsProcessed(state.iterations() * kPesagens);
}
BENCHMARK(BM_serialport_Pesagem)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
