// 100,000 dynamic PIX BR Codes composed and read back, beside pix-utils
// doing the same under node in the same run (pix_brcode.js, its loop timed
// inside node so that the start of node is left out).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/boleto_ws/ReferenciaNode.h"
#include "boleto/pix/VozuPIXBRCode.h"

namespace {

using vero::boleto::TVozuBRCode;
using vero::boleto::TVozuPIXQRCodeDinamico;

constexpr int kCodigos = 100000;

void BM_BRCodeComporELer(benchmark::State& state) {
  for (auto _ : state) {
    int lidos = 0;
    for (int i = 0; i < kCodigos; ++i) {
      const std::string url = "pix.banco.com.br/qr/v2/cobv/" + std::to_string(i);
      TVozuPIXQRCodeDinamico pix;
      pix.SetMerchantName("LOJA EXEMPLO");
      pix.SetMerchantCity("RECIFE");
      pix.SetURL("https://" + url);
      TVozuBRCode lido;
      lido.SetAsString(pix.AsString());
      if (lido.URL() == url) ++lidos;
    }
    if (lidos != kCodigos) state.SkipWithError("a code did not read back its location");
  }
  state.SetItemsProcessed(state.iterations() * kCodigos);
}
BENCHMARK(BM_BRCodeComporELer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BRCodePixUtils(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (!vero::bench::boleto_ws::PacoteNodeInstalado(state, "pix-utils")) return;
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/pix_brcode.js' " + std::to_string(kCodigos);
  if (!vero::bench::boleto_ws::MedirReferenciaNode(state, cmd, "pix-utils did not read back every code")) return;
  state.SetItemsProcessed(state.iterations() * kCodigos);
}
BENCHMARK(BM_BRCodePixUtils)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
