#pragma once
// The request record the stand-ins keep: one JSON object a line, appended
// as each request arrives. A missing file is no request yet.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vero::testsupport {

inline std::vector<nlohmann::json> LerPedidosGravados(const std::filesystem::path& AArquivo) {
  std::vector<nlohmann::json> lista;
  std::ifstream entrada(AArquivo, std::ios::binary);
  for (std::string linha; std::getline(entrada, linha);)
    if (!linha.empty()) lista.push_back(nlohmann::json::parse(linha));
  return lista;
}

}  // namespace vero::testsupport
