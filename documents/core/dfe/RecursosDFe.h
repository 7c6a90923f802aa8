#pragma once
// Texts built into the program under a name (the service-address INI of each
// document family): each family registers its text at start; reading a name
// nobody registered is the resource-not-found error.

#include <string>
#include <string_view>

#include "foundation/runtime/Exceptions.h"

namespace vero::documents {

class EResNotFound : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// A later registration under the same name (case ignored) replaces the text.
void RegistrarRecurso(std::string_view ANome, std::string_view ATexto);
// The same for a text that lives as long as the program (built-in constant
// data): it is kept where it is, not copied.
void RegistrarRecursoFixo(std::string_view ANome, std::string_view ATexto);
bool RecursoExiste(std::string_view ANome);
// "Resource <name> not found" when absent.
std::string LerRecurso(std::string_view ANome);

}  // namespace vero::documents
