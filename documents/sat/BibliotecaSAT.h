#pragma once
// The maker's SAT library as the drivers see it: one handle per load,
// exports looked up in it, and that handle released on unload whatever
// name the component holds by then.

#include <string>
#include <string_view>

namespace vero::documents::sat {

class TBibliotecaSAT {
 public:
  TBibliotecaSAT() = default;
  ~TBibliotecaSAT() { Liberar(); }
  TBibliotecaSAT(const TBibliotecaSAT&) = delete;
  TBibliotecaSAT& operator=(const TBibliotecaSAT&) = delete;

  // True when a file of that name, or of one of the shared-object names
  // the foundation maps a "X.dll" to, exists.
  static bool ArquivoExiste(std::string_view ANome);

  bool Carregada() const { return fHandle != nullptr; }
  // Opens the library once; later calls reuse the handle.
  bool Abrir(std::string_view ANome);
  // The export, or nullptr.
  void* Funcao(std::string_view ANome) const;
  void Liberar();

 private:
  void* fHandle = nullptr;
};

}  // namespace vero::documents::sat
