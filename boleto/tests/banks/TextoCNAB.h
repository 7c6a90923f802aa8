#pragma once
// Reading and patching CNAB text in the bank tests: a file's bytes, its
// lines without CR, and text put at a 1-based position.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vero::boleto::teste {

inline std::string LerArquivoCNAB(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> LinhasCNAB(const std::string& texto) {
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
inline void PorNaLinha(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

// Characters de to ate (1-based, inclusive) of a line.
inline std::string Pos(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

}  // namespace vero::boleto::teste
