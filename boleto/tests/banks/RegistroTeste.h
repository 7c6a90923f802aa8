#pragma once
// Shared by the bank tests: a file's bytes, its lines without line ends,
// text put at a 1-based position, and fields compared through a record table.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto::teste {

inline std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::stringstream ss(texto);
  std::string l;
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  return linhas;
}

// Puts text at 1-based position de of the line.
inline void Por(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

inline void ConfereCampos(TLayoutCNAB layout, const std::string& linha,
                          const std::map<std::string, std::string>& esperado, const std::string& registro = "") {
  for (const auto& [nome, valor] : esperado)
    EXPECT_EQ(LerCampoCNAB(layout, nome, linha), valor) << registro << " " << nome;
}

}  // namespace vero::boleto::teste
