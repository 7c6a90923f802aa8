// CPF and CNPJ validation: the free functions (as most of the library uses
// them), one reused validator, and a plain modulus-11 loop per type as the
// reference for the bare arithmetic.

#include <benchmark/benchmark.h>

#include <array>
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

}  // namespace
