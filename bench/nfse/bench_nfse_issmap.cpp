// The ISSMap cipher beside aes-js in the same run: 100,000 record values
// (amounts, dates, names, codes) each made one zero-filled block,
// enciphered with AES-128 in ECB mode and written as Base64, by the
// writer's routine and by aes-js (npm ci here) on the same values. The node
// side times its own loop (start-up and module loading left out) and first
// checks that its texts are ours.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/nfse/layouts/ISSMap/ISSMapCampos.h"
#include "foundation/crypto/VozuAES.h"
#include "ReferenciaNode.h"

namespace {

namespace fs = std::filesystem;
namespace issmap = vero::documents::nfse::issmap;

constexpr int kValores = 100000;
const std::string kChave = "chave-issmap-01";

const std::vector<std::string>& Valores() {
  static const std::vector<std::string> lista = [] {
    std::vector<std::string> r;
    r.reserve(kValores);
    for (int i = 0; i < kValores; ++i) {
      switch (i % 5) {
        case 0: r.push_back(issmap::Valor(1 + i * 1.37)); break;
        case 1: r.push_back("2026-12-" + std::to_string(10 + i % 18) + "T10:20:30"); break;
        case 2: r.push_back("Cliente número " + std::to_string(i) + " de São Paulo"); break;
        case 3: r.push_back(std::to_string(11222333000181LL + i)); break;
        default: r.push_back(i % 2 ? "S" : "normal"); break;
      }
    }
    return r;
  }();
  return lista;
}

void BM_NFSe_ISSMapCifra(benchmark::State& state) {
  const auto& valores = Valores();
  vero::foundation::TVozuAESBloco aes(kChave);
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (const std::string& v : valores) {
      std::string c = issmap::Cifrado(aes, v);
      bytes += c.size();
      benchmark::DoNotOptimize(c);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_NFSe_ISSMapCifra)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NFSe_AesJs(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/aes-js")) {
    state.SkipWithError("aes-js not installed: run npm ci in bench/nfse");
    return;
  }
  const std::string pid = std::to_string(::getpid());
  const fs::path arquivo = fs::temp_directory_path() / ("vero-bench-nfse-issmap-" + pid + ".txt");
  const fs::path esperado = fs::temp_directory_path() / ("vero-bench-nfse-issmap-" + pid + ".b64");
  {
    // One value a line (none holds a line break), and our text of each.
    vero::foundation::TVozuAESBloco aes(kChave);
    std::ofstream v(arquivo, std::ios::binary);
    std::ofstream e(esperado, std::ios::binary);
    for (const std::string& s : Valores()) {
      v << s << '\n';
      e << issmap::Cifrado(aes, s) << '\n';
    }
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_issmap.js' '" + arquivo.string() +
                          "' '" + esperado.string() + "' '" + kChave + "' 3";
  vero::bench::MedirReferenciaNode(state, cmd);
  std::error_code erro;
  fs::remove(arquivo, erro);
  fs::remove(esperado, erro);
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_NFSe_AesJs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
