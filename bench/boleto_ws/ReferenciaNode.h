// The npm references of bench_boleto_ws: each script times its own loop and
// prints the nanoseconds on its first line, so node's start is left out;
// that figure is the iteration's time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace vero::bench::boleto_ws {

// The npm package is installed beside the scripts; the run is skipped otherwise.
inline bool PacoteNodeInstalado(benchmark::State& state, const std::string& APacote) {
  if (std::filesystem::exists(std::string(VERO_BENCH_SOURCE_DIR) + "/node_modules/" + APacote)) return true;
  state.SkipWithError((APacote + " not installed: run npm ci in bench/boleto_ws").c_str());
  return false;
}

// Runs ACmd once per iteration; a run that prints nothing or fails ends the
// benchmark with AErro and false.
inline bool MedirReferenciaNode(benchmark::State& state, const std::string& ACmd, const char* AErro) {
  for (auto _ : state) {
    FILE* saida = popen(ACmd.c_str(), "r");
    char linha[64] = {};
    const bool leu = saida && std::fgets(linha, sizeof linha, saida);
    const int rc = saida ? pclose(saida) : -1;
    if (!leu || rc != 0) {
      state.SkipWithError(AErro);
      return false;
    }
    state.SetIterationTime(std::stod(linha) / 1e9);
  }
  return true;
}

}  // namespace vero::bench::boleto_ws
