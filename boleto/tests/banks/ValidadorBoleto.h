#pragma once
// The outside judge of barcodes and typeable lines: boleto-brasileiro-validator
// under node, offline, in testsupport/juiz-boleto (scripts/install-test-deps.sh).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {

inline const std::string kValidador = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";

// "ok" or "falha" for each text, in order.
inline std::vector<std::string> JulgarBoletos(const std::vector<std::string>& textos) {
  EXPECT_TRUE(std::filesystem::exists(kValidador + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  vero::testsupport::TToolSandbox caixa{"vero-validador"};
  std::string comando = "node '" + kValidador + "/validar.js'";
  for (const std::string& t : textos) comando += " '" + t + "'";
  std::vector<std::string> respostas;
  std::string saida = caixa.Run(comando).output;
  for (size_t p = 0; p < saida.size();) {
    const size_t fim = saida.find('\n', p);
    respostas.push_back(saida.substr(p, fim - p));
    p = fim == std::string::npos ? saida.size() : fim + 1;
  }
  return respostas;
}

}  // namespace vero::boleto::teste
