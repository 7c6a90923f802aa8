#include "documents/core/dfe/RecursosDFe.h"

#include <map>
#include <mutex>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

struct TRecursos {
  std::mutex trava;
  std::map<std::string, std::string> textos;  // by upper-cased name
};

TRecursos& Recursos() {
  static TRecursos r;
  return r;
}

}  // namespace

void RegistrarRecurso(std::string_view ANome, std::string_view ATexto) {
  auto& r = Recursos();
  std::lock_guard<std::mutex> l(r.trava);
  r.textos[vero::rtl::UpperCase(ANome)] = std::string(ATexto);
}

bool RecursoExiste(std::string_view ANome) {
  auto& r = Recursos();
  std::lock_guard<std::mutex> l(r.trava);
  return r.textos.count(vero::rtl::UpperCase(ANome)) > 0;
}

std::string LerRecurso(std::string_view ANome) {
  auto& r = Recursos();
  std::lock_guard<std::mutex> l(r.trava);
  const auto it = r.textos.find(vero::rtl::UpperCase(ANome));
  if (it == r.textos.end()) throw EResNotFound("Resource " + std::string(ANome) + " not found");
  return it->second;
}

}  // namespace vero::documents
