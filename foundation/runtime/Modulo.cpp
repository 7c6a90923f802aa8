#include "foundation/runtime/Modulo.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "foundation/runtime/Exceptions.h"

namespace vero::rtl {

std::string PastaDoExecutavel() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string caminho = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  const size_t barra = caminho.rfind('/');
  if (barra != std::string::npos) return caminho.substr(0, barra + 1);
  std::error_code erro;
  std::string atual = std::filesystem::current_path(erro).string();
  return atual.empty() || atual.back() == '/' ? atual : atual + '/';
}

void* SimboloDoModulo(const std::string& AArquivo, const char* ASimbolo) {
  static std::mutex mutex;
  static std::map<std::string, void*> abertos;
  std::lock_guard<std::mutex> lock(mutex);
  void*& handle = abertos[AArquivo];
  const std::string caminho = PastaDoExecutavel() + AArquivo;
  if (handle == nullptr) {
    handle = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* erro = ::dlerror();
      throw Exception("Não foi possível carregar o módulo " + AArquivo + " (" + caminho + "): " +
                      (erro != nullptr ? erro : "erro desconhecido"));
    }
  }
  ::dlerror();
  void* simbolo = ::dlsym(handle, ASimbolo);
  if (simbolo == nullptr) {
    throw Exception("O módulo " + AArquivo + " (" + caminho + ") não tem a função " + ASimbolo);
  }
  return simbolo;
}

}  // namespace vero::rtl
