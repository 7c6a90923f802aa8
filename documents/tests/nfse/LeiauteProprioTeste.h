#pragma once
// For the tests of the own layouts made by class name: the fixtures of a
// testdata folder, the text edits the tests make on a written document, and
// the test base whose writer and reader are those of one layout over one
// provider.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "documents/tests/nfse/LeiautesPorNome.h"

namespace vero::documents::nfse::testes {

// The files of a testdata folder, read whole: Arquivo("rps.ini").
class TFixturasPasta {
 public:
  explicit TFixturasPasta(const std::string& pasta) : dir_(std::string(VERO_TESTDATA_DIR) + "/" + pasta + "/") {}

  std::string operator()(const std::string& nome) const {
    std::ifstream f(dir_ + nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::string dir_;
};

// Every occurrence replaced, left to right, never inside a replacement.
inline std::string Trocar(std::string xml, const std::string& de, const std::string& para) {
  for (size_t p = xml.find(de); p != std::string::npos; p = xml.find(de, p + para.size())) xml.replace(p, de.size(), para);
  return xml;
}

// The first element of that name taken out with its content.
inline std::string Sem(std::string xml, const std::string& tag) {
  const size_t a = xml.find("<" + tag + ">");
  const size_t b = xml.find("</" + tag + ">", a);
  if (a != std::string::npos && b != std::string::npos) xml.erase(a, b + tag.size() + 3 - a);
  return xml;
}

// The writer "TNFSeW_<layout>" and the reader "TNFSeR_<layout>" of the own
// family over the provider P, made with the arguments given.
template <typename P>
class TLeiauteProprioTeste : public ::testing::Test {
 protected:
  template <typename... A>
  explicit TLeiauteProprioTeste(std::string leiaute, A&&... argumentos)
      : prov(std::forward<A>(argumentos)...), leiaute_(std::move(leiaute)) {}

  std::string Escrever(TNFSe& n, std::string* alertas = nullptr) {
    return EscreverPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeW_" + leiaute_, n, alertas);
  }
  bool Ler(const std::string& texto, TNFSe& n) {
    return LerPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeR_" + leiaute_, texto, n);
  }

  P prov;

 private:
  std::string leiaute_;
};

}  // namespace vero::documents::nfse::testes
