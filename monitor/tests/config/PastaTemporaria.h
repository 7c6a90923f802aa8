#pragma once
// A temporary folder removed with everything in it, and whole-file helpers.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vero::monitor::testes {

class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "vero-config-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    caminho_ = modelo + "/";
  }
  ~PastaTemporaria() {
    std::error_code ec;
    std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(caminho_, ec);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  // The folder, ending in '/'.
  const std::string& Caminho() const { return caminho_; }
  std::string operator/(const std::string& nome) const { return caminho_ + nome; }

 private:
  std::string caminho_;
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
