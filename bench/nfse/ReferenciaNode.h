// The npm references of bench_nfse: each script does its work three times and
// prints the seconds of one run; that figure is the iteration's time.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace vero::bench {

inline void MedirReferenciaNode(benchmark::State& state, const std::string& cmd) {
  for (auto _ : state) {
    std::string texto;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[128];
      while (std::fgets(buf, sizeof buf, p)) texto += buf;
      if (::pclose(p) != 0) texto.clear();
    }
    if (texto.empty()) {
      state.SkipWithError("node failed");
      break;
    }
    state.SetIterationTime(std::stod(texto));
  }
}

}  // namespace vero::bench
