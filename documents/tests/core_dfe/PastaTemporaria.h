#pragma once
// A temporary folder removed with everything in it at the end of a test.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vero::documents::testes {

class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "vero_dfe_XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp failed");
    fCaminho = modelo + "/";
  }
  ~PastaTemporaria() {
    std::error_code ec;
    std::filesystem::remove_all(fCaminho, ec);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  // The folder, ending with '/'.
  const std::string& Caminho() const { return fCaminho; }
  std::string operator/(const std::string& nome) const { return fCaminho + nome; }

 private:
  std::string fCaminho;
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
