#include "documents/core/dfe/RecursosDFe.h"

#include <map>
#include <mutex>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

struct TTexto {
  std::string proprio;
  std::string_view fixo;  // a built-in text, not copied
  bool ehFixo = false;
  std::string_view Texto() const { return ehFixo ? fixo : std::string_view(proprio); }
};

struct TRecursos {
  std::mutex trava;
  std::map<std::string, TTexto> textos;  // by upper-cased name
};

TRecursos& Recursos() {
  static TRecursos r;
  return r;
}

}  // namespace

void RegistrarRecurso(std::string_view ANome, std::string_view ATexto) {
  auto& r = Recursos();
  std::lock_guard<std::mutex> l(r.trava);
  r.textos[vero::rtl::UpperCase(ANome)] = TTexto{std::string(ATexto), {}, false};
}

void RegistrarRecursoFixo(std::string_view ANome, std::string_view ATexto) {
  auto& r = Recursos();
  std::lock_guard<std::mutex> l(r.trava);
  r.textos[vero::rtl::UpperCase(ANome)] = TTexto{{}, ATexto, true};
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
  return std::string(it->second.Texto());
}

}  // namespace vero::documents
