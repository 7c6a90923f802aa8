// The npm references of bench_nfse: each script does its work three times and
// prints the seconds of one run; that figure is the iteration's time.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vero::bench {

// What a shell command prints; empty when it fails.
inline std::string SaidaDe(const std::string& cmd) {
  std::string texto;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) texto += buf;
    if (::pclose(p) != 0) texto.clear();
  }
  return texto;
}

// The seconds of the fastest of APasses runs of AUmPasse (the machine may
// be busy; the node scripts take their fastest too).
template <typename F>
double MelhorDe(int APasses, F AUmPasse) {
  double melhor = 0;
  for (int i = 0; i < APasses; ++i) {
    const auto inicio = std::chrono::steady_clock::now();
    AUmPasse();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (i == 0 || s < melhor) melhor = s;
  }
  return melhor;
}

inline void MedirReferenciaNode(benchmark::State& state, const std::string& cmd) {
  for (auto _ : state) {
    const std::string texto = SaidaDe(cmd);
    if (texto.empty()) {
      state.SkipWithError("node failed");
      break;
    }
    state.SetIterationTime(std::stod(texto));
  }
}

// A tool run as one shell command an iteration, timed from outside; a
// failed run ends the benchmark with AErro.
inline void MedirComando(benchmark::State& state, const std::string& cmd, const char* AErro) {
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError(AErro);
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
}

// One xmllint --schema run over every text, each first written as
// ADir/<APrefixo>N.xml so the run takes them by one pattern.
inline void MedirXmllint(benchmark::State& state, const std::string& AXmllint, const std::string& AEsquema,
                         const std::filesystem::path& ADir, const std::string& APrefixo,
                         const std::vector<std::string>& ATextos, const char* AErro) {
  std::filesystem::create_directories(ADir);
  for (size_t i = 0; i < ATextos.size(); ++i)
    std::ofstream(ADir / (APrefixo + std::to_string(i) + ".xml"), std::ios::binary) << ATextos[i];
  MedirComando(state,
               AXmllint + " --nonet --noout --schema '" + AEsquema + "' '" + ADir.string() + "'/" + APrefixo +
                   "*.xml 2>/dev/null",
               AErro);
}

}  // namespace vero::bench
