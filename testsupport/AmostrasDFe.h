#pragma once
// Reading the document samples of the test data: the rows of
// dfe-samples/INDEX.csv and the text of a sample file (tests and
// benchmarks; a missing file is an exception).

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vero::documents::testes {

inline std::string PastaAmostras() { return std::string(VERO_TESTDATA_DIR) + "/dfe-samples/"; }

inline std::string LerArquivo(const std::string& nome) {
  std::ifstream f(nome, std::ios::binary);
  if (!f) throw std::runtime_error("test data missing: " + nome);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// One row of INDEX.csv by column name.
using LinhaIndice = std::map<std::string, std::string>;

inline std::vector<std::string> CamposCSV(const std::string& linha) {
  std::vector<std::string> campos(1);
  bool aspas = false;
  for (size_t i = 0; i < linha.size(); ++i) {
    const char c = linha[i];
    if (aspas) {
      if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
        campos.back() += '"';
        ++i;
      } else if (c == '"') {
        aspas = false;
      } else {
        campos.back() += c;
      }
    } else if (c == '"') {
      aspas = true;
    } else if (c == ',') {
      campos.emplace_back();
    } else if (c != '\r') {
      campos.back() += c;
    }
  }
  return campos;
}

inline std::vector<LinhaIndice> LerIndice() {
  std::istringstream texto(LerArquivo(PastaAmostras() + "INDEX.csv"));
  std::string linha;
  std::getline(texto, linha);
  const std::vector<std::string> cabecalho = CamposCSV(linha);
  std::vector<LinhaIndice> linhas;
  while (std::getline(texto, linha)) {
    if (linha.empty()) continue;
    const std::vector<std::string> campos = CamposCSV(linha);
    LinhaIndice l;
    for (size_t i = 0; i < cabecalho.size() && i < campos.size(); ++i) l[cabecalho[i]] = campos[i];
    linhas.push_back(std::move(l));
  }
  return linhas;
}

// Content of the first element of that name, or "" when there is none.
inline std::string Elemento(const std::string& xml, const std::string& nome) {
  const std::regex re("<" + nome + ">([^<]*)</" + nome + ">");
  std::smatch m;
  return std::regex_search(xml, m, re) ? m[1].str() : std::string();
}

}  // namespace vero::documents::testes
