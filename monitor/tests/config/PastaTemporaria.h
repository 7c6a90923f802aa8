#pragma once
// A temporary folder removed with everything in it, and whole-file helpers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::monitor::testes {

// The shared sandbox; the configuration takes folders ending in '/'.
class PastaTemporaria : public vero::testsupport::TToolSandbox {
 public:
  PastaTemporaria() : TToolSandbox("vero-config") {}
  std::string Caminho() const { return DirWithSlash(); }
};

inline std::string LerTudo(const std::string& nome) {
  std::ifstream f(nome, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void GravarTudo(const std::string& nome, const std::string& texto) {
  std::ofstream f(nome, std::ios::binary | std::ios::trunc);
  f << texto;
}

}  // namespace vero::monitor::testes
