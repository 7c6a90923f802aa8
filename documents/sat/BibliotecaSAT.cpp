/*
 * Loads a shared library under the first candidate name that dlopen accepts, looks up its
 * functions and closes it again, with fHandle null whenever nothing is loaded.
 */
#include "documents/sat/BibliotecaSAT.h"

#include <dlfcn.h>

#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::sat {

bool TBibliotecaSAT::ArquivoExiste(std::string_view ANome) {
  for (const std::string& nome : vero::foundation::NomesBibliotecaDLL(ANome))
    if (vero::rtl::FileExists(nome)) return true;
  return false;
}

bool TBibliotecaSAT::Abrir(std::string_view ANome) {
  if (fHandle) return true;
  for (const std::string& nome : vero::foundation::NomesBibliotecaDLL(ANome)) {
    fHandle = ::dlopen(nome.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (fHandle) return true;
  }
  return false;
}

void* TBibliotecaSAT::Funcao(std::string_view ANome) const {
  if (!fHandle) return nullptr;
  return ::dlsym(fHandle, std::string(ANome).c_str());
}

void TBibliotecaSAT::Liberar() {
  if (!fHandle) return;
  ::dlclose(fHandle);
  // Without this a second call, such as the destructor's after an explicit Liberar, would close
  // the handle twice.
  fHandle = nullptr;
}

}  // namespace vero::documents::sat
