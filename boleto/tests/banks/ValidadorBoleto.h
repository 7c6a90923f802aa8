#pragma once
// The outside judge of barcodes and typeable lines: node with
// boleto-brasileiro-validator (scripts/install-test-deps.sh installs it
// beside the tests), every block's digit checked.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vero::boleto::teste {

// "true" or "false" for each barcode or line, in order.
inline std::vector<std::string> JulgarBoletos(const std::vector<std::string>& codigos) {
  const std::string dir = VERO_VALIDADOR_BOLETO_DIR;
  EXPECT_TRUE(std::filesystem::exists(dir + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  const std::filesystem::path entrada =
      std::filesystem::temp_directory_path() / ("validador-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream f(entrada);
    for (const std::string& c : codigos) f << c << "\n";
  }
  std::vector<std::string> saida;
  FILE* p = ::popen(("node '" + dir + "/validar.js' < '" + entrada.string() + "' 2>&1").c_str(), "r");
  if (p == nullptr) return saida;
  std::string linha;
  for (int ch; (ch = std::fgetc(p)) != EOF;) {
    if (ch == '\n') {
      saida.push_back(linha);
      linha.clear();
    } else {
      linha += static_cast<char>(ch);
    }
  }
  ::pclose(p);
  std::filesystem::remove(entrada);
  return saida;
}

}  // namespace vero::boleto::teste
