#pragma once
// Helpers of the XML tests: a temporary folder, files, exception messages,
// the test data and running the independent judges (xmllint, openssl).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::teste {

// A fresh temporary folder, removed with the object.
// The shared sandbox under the names these tests use.
class TPastaTemporaria : public vero::testsupport::TToolSandbox {
 public:
  TPastaTemporaria() : TToolSandbox("vero_xml") {}
  std::string Caminho(const std::string& nome) const { return Path(nome); }
  std::string Gravar(const std::string& nome, const std::string& conteudo) const { return Write(nome, conteudo); }
};

inline std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + caminho);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline std::string DadosDeTeste(const std::string& relativo) {
  const std::filesystem::path base = VERO_TESTDATA_DIR;
  if (!std::filesystem::exists(base)) throw std::runtime_error("test data missing: " + base.string());
  return (base / relativo).string();
}

// The message of the run time's exception f raises.
template <class F>
std::string MensagemDe(F&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(no exception)";
}

struct TResultadoComando {
  int Status = -1;
  std::string Saida;
};

// Runs a shell command; its standard output (standard error too when asked)
// and exit status.
inline TResultadoComando Executar(const std::string& comando) {
  TResultadoComando r;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.Saida.append(buffer, n);
  const int s = pclose(p);
  r.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

// xmllint's verdict on a text: empty when well-formed, else its messages.
inline std::string XmllintNoout(const TPastaTemporaria& pasta, const std::string& xml) {
  const std::string arquivo = pasta.Gravar("judge.xml", xml);
  const auto r = Executar("xmllint --noout --nonet '" + arquivo + "' 2>&1");
  return r.Status == 0 ? std::string() : (r.Saida.empty() ? "xmllint failed" : r.Saida);
}

}  // namespace vero::documents::teste
