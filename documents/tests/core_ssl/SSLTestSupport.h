#pragma once
// Shared pieces of the security-layer tests: test data paths, a temporary
// folder, files, shell commands (openssl, xmlsec1) and the test
// certificates with their passwords.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::testes {

inline std::string DadosTeste(const std::string& ACaminho) {
  const std::string caminho = std::string(VERO_TESTDATA_DIR) + "/" + ACaminho;
  if (!std::filesystem::exists(caminho)) throw std::runtime_error("test data missing: " + caminho);
  return caminho;
}

inline std::string Certificados(const std::string& ANome) {
  return DadosTeste("test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/" + ANome);
}
inline std::string AmostraXML(const std::string& ANome) {
  return DadosTeste("dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/" + ANome);
}

inline constexpr const char* cSenhaSped = "nfephp";

inline std::string LerArquivo(const std::string& ACaminho) {
  std::ifstream in(ACaminho, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + ACaminho);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void GravarArquivo(const std::string& ACaminho, const std::string& ADados) {
  std::ofstream out(ACaminho, std::ios::binary | std::ios::trunc);
  out << ADados;
}

// The shared sandbox under the names these tests use.
class TPastaTemp : public vero::testsupport::TToolSandbox {
 public:
  TPastaTemp() : TToolSandbox("vero-ssl") {}
  std::string Caminho() const { return Dir().string(); }
  std::string Arquivo(const std::string& ANome) const { return Path(ANome); }
};

struct TResultadoComando {
  int Codigo;
  std::string Saida;
};

// The command's exit code and its output (standard error included).
inline TResultadoComando Executar(const std::string& AComando) {
  TResultadoComando r{-1, {}};
  FILE* p = popen(("( " + AComando + " ) 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char bloco[4096];
  for (size_t n; (n = fread(bloco, 1, sizeof bloco, p)) > 0;) r.Saida.append(bloco, n);
  const int status = pclose(p);
  r.Codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline std::string Aspas(const std::string& ATexto) { return "'" + ATexto + "'"; }

// The call raises EVozuDFeException with exactly that message.
inline void EsperarErro(const std::function<void()>& AChamada, const std::string& AMensagem) {
  try {
    AChamada();
    ADD_FAILURE() << "no exception, expected: " << AMensagem;
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), AMensagem);
  }
}

}  // namespace vero::documents::testes
