#pragma once
// The rows of the CNAB index of the test data: path, layout, remittance or
// return, bank, duplicate, notes and record counts.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vero::boleto::teste {

inline const std::string kCnab = std::string(VERO_TESTDATA_DIR) + "/cnab";

struct Linha {
  std::string path, layout, remessaRetorno, bankCode, duplicateOf, notes, segmentos;
};

inline std::vector<Linha> LerIndice() {
  std::ifstream f(kCnab + "/INDEX.csv");
  std::string texto;
  std::getline(f, texto);  // header
  std::vector<Linha> linhas;
  while (std::getline(f, texto)) {
    std::vector<std::string> c;
    std::stringstream ss(texto);
    std::string campo;
    while (std::getline(ss, campo, ',')) c.push_back(campo);
    while (c.size() < 11) c.emplace_back();
    linhas.push_back({c[0], c[1], c[2], c[3], c[8], c[9], c[10]});
  }
  return linhas;
}

// The detail count the index gives: type-1 records or T segments.
inline int Detalhes(const Linha& l) {
  const std::string chave = l.layout == "240" ? "T:" : "1:";
  const size_t p = l.segmentos.find(chave);
  return p == std::string::npos ? 0 : std::stoi(l.segmentos.substr(p + 2));
}

}  // namespace vero::boleto::teste
