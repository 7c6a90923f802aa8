#pragma once
// Helpers of the tests: exception messages, and running the independent
// judges (xmllint, python3) on a text.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::teste {

// A file in a fresh temporary folder, removed with the object.
class TArquivoTemporario {
 public:
  explicit TArquivoTemporario(const std::string& conteudo, const std::string& nome = "texto")
      : fCaminho(fPasta.Write(nome, conteudo)) {}
  const std::string& Caminho() const { return fCaminho; }

 private:
  vero::testsupport::TToolSandbox fPasta{"vero_answer"};
  std::string fCaminho;
};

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

// Runs the command; its standard output and exit status.
inline std::string Executar(const std::string& comando, int& status) {
  std::string saida;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) {
    status = -1;
    return saida;
  }
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) saida.append(buffer, n);
  status = pclose(p);
  return saida;
}

}  // namespace vero::monitor::teste
