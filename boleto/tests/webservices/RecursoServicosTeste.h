#pragma once
// Points the service-address resource at a test's own text (the stand-in's
// hosts) for as long as the object lives; the built-in text comes back
// afterwards for the other tests.

#include <string>

#include "boleto/webservices/ServicosWS.h"
#include "documents/core/dfe/RecursosDFe.h"

namespace vero::boleto::ws {
extern const char* const cTextoServicosWS;
}

namespace vero::testsupport {

class TRecursoServicosTeste {
 public:
  explicit TRecursoServicosTeste(const std::string& ATexto) {
    vero::documents::RegistrarRecurso(vero::boleto::ws::cNomeRecursoServicosWS, ATexto);
  }
  ~TRecursoServicosTeste() {
    vero::documents::RegistrarRecurso(vero::boleto::ws::cNomeRecursoServicosWS, vero::boleto::ws::cTextoServicosWS);
  }
  TRecursoServicosTeste(const TRecursoServicosTeste&) = delete;
  TRecursoServicosTeste& operator=(const TRecursoServicosTeste&) = delete;
};

}  // namespace vero::testsupport
