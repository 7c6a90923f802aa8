#pragma once
// A temporary folder removed with everything in it at the end of a test.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::documents::testes {

// The shared sandbox; the settings under test take folders ending in '/'.
class PastaTemporaria : public vero::testsupport::TToolSandbox {
 public:
  PastaTemporaria() : TToolSandbox("vero_dfe") {}
  std::string Caminho() const { return DirWithSlash(); }
};

inline void EscreverArquivo(const std::string& nome, const std::string& texto) {
  std::filesystem::create_directories(std::filesystem::path(nome).parent_path());
  std::ofstream f(nome, std::ios::binary);
  f << texto;
}

inline std::string LerTexto(const std::string& nome) {
  std::ifstream f(nome, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace vero::documents::testes
