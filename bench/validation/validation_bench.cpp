// CPF and CNPJ validation: the free functions (as most of the library uses
// them), one reused validator, and a plain modulus-11 loop per type as the
// reference for the bare arithmetic; CNPJ on numeric texts also beside
// brazilian-utils' isValidCNPJ (npm ci here), which refuses the alphanumeric
// CNPJ.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/validation/VozuValidador.h"

namespace {

using vero::foundation::TVozuValidador;
using vero::foundation::TVozuValTipoDocto;

const std::array<std::string, 4> kCPFs{"111.444.777-35", "529.982.247-25", "111.444.777-36", "18609139034"};
const std::array<std::string, 4> kCNPJs{"11.222.333/0001-81", "12.ABC.345/01DE-35", "11.222.333/0001-82",
                                        "Q9Y7JZB6CN6Z05"};

void BM_ValidarCPF(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vero::foundation::ValidarCPF(kCPFs[i++ % kCPFs.size()]));
}
BENCHMARK(BM_ValidarCPF);

void BM_ValidarCNPJ(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vero::foundation::ValidarCNPJ(kCNPJs[i++ % kCNPJs.size()]));
}
BENCHMARK(BM_ValidarCNPJ);

void BM_ValidadorReutilizadoCPF(benchmark::State& state) {
  TVozuValidador v;
  size_t i = 0;
  for (auto _ : state) {
    v.SetDocumento(kCPFs[i++ % kCPFs.size()]);
    benchmark::DoNotOptimize(v.Validar());
  }
}
BENCHMARK(BM_ValidadorReutilizadoCPF);

void BM_ValidadorReutilizadoCNPJ(benchmark::State& state) {
  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docCNPJ);
  size_t i = 0;
  for (auto _ : state) {
    v.SetDocumento(kCNPJs[i++ % kCNPJs.size()]);
    benchmark::DoNotOptimize(v.Validar());
  }
}
BENCHMARK(BM_ValidadorReutilizadoCNPJ);

// Reference: strip punctuation and check both CPF digits in one plain loop.
bool CPFReferencia(const std::string& texto) {
  int d[11];
  int n = 0;
  for (char c : texto) {
    if (c >= '0' && c <= '9') {
      if (n == 11) return false;
      d[n++] = c - '0';
    }
  }
  if (n != 11) return false;
  for (int k = 9; k <= 10; ++k) {
    int soma = 0;
    for (int i = 0; i < k; ++i) soma += d[i] * (k + 1 - i);
    const int r = soma % 11;
    if (d[k] != (r < 2 ? 0 : 11 - r)) return false;
  }
  return true;
}

void BM_ReferenciaCPF(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CPFReferencia(kCPFs[i++ % kCPFs.size()]));
}
BENCHMARK(BM_ReferenciaCPF);

// Reference: strip punctuation and check both CNPJ digits (letters weigh
// their code minus 48) in one plain loop.
bool CNPJReferencia(const std::string& texto) {
  int d[14];
  int n = 0;
  for (char c : texto) {
    if (c == '.' || c == '/' || c == '-') continue;
    if (n == 14) return false;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    d[n++] = c - '0';
  }
  if (n != 14) return false;
  for (int k = 12; k <= 13; ++k) {
    int soma = 0;
    for (int i = 0; i < k; ++i) soma += d[i] * (2 + (k - 1 - i) % 8);
    const int r = soma % 11;
    if (d[k] != (r < 2 ? 0 : 11 - r)) return false;
  }
  return true;
}

void BM_ReferenciaCNPJ(benchmark::State& state) {
  for (const std::string& cnpj : kCNPJs)
    if (CNPJReferencia(cnpj) != vero::foundation::ValidarCNPJ(cnpj).empty()) {
      state.SkipWithError(("the reference disagrees on " + cnpj).c_str());
      return;
    }
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CNPJReferencia(kCNPJs[i++ % kCNPJs.size()]));
}
BENCHMARK(BM_ReferenciaCNPJ);

const std::array<std::string, 4> kCNPJsNumericos{"11.222.333/0001-81", "60701190000104", "11.222.333/0001-82",
                                                 "60.701.190/0001-05"};

void BM_ValidarCNPJNumerico(benchmark::State& state) {
  for (size_t i = 0; i < kCNPJsNumericos.size(); ++i)
    if (vero::foundation::ValidarCNPJ(kCNPJsNumericos[i]).empty() != (i < 2)) {
      state.SkipWithError(("unexpected answer for " + kCNPJsNumericos[i]).c_str());
      return;
    }
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(vero::foundation::ValidarCNPJ(kCNPJsNumericos[i++ % kCNPJsNumericos.size()]));
}
BENCHMARK(BM_ValidarCNPJNumerico);

// One node run per iteration, timed by the script around its own loop (the
// same four texts in turn): the figure is one check.
void BM_BrazilianUtilsCNPJ(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !std::filesystem::exists(dir + "/node_modules/@brazilian-utils/brazilian-utils")) {
    state.SkipWithError("@brazilian-utils/brazilian-utils not installed: run npm ci in bench/validation");
    return;
  }
  const std::string comando = "cd '" + dir + "' && '" + VERO_NODE + "' cnpj_brazilian_utils.js 2000000";
  for (auto _ : state) {
    FILE* saida = popen(comando.c_str(), "r");
    char linha[64] = {};
    const bool leu = saida != nullptr && std::fgets(linha, sizeof linha, saida) != nullptr;
    const int rc = saida != nullptr ? pclose(saida) : -1;
    if (!leu || rc != 0) {
      state.SkipWithError("brazilian-utils failed or disagreed on a text");
      return;
    }
    state.SetIterationTime(std::stod(linha) / 1e9);
  }
}
BENCHMARK(BM_BrazilianUtilsCNPJ)->UseManualTime()->Iterations(3)->Unit(benchmark::kNanosecond);

}  // namespace
