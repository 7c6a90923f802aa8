#pragma once
// The configuration warnings written to the log before a command of a
// document, SAT, e-mail or boleto family: one line per error mark of the
// configuration pages that is shown.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vero::monitor {

struct TAvisoMarca {
  std::string_view Marca;
  std::string_view Texto;
};

struct TAvisoFamilia {
  std::string_view Familia;
  std::span<const TAvisoMarca> Marcas;
};

std::span<const TAvisoFamilia> AvisosConfiguracao();

// "ALERTA: " + the lines of the visible marks of the family (each after
// CR LF, the whole trimmed); empty when no mark of it is visible or the
// family has none.
std::string TextoAvisoConfiguracao(std::string_view familia,
                                   const std::function<bool(std::string_view marca)>& marcaVisivel);

}  // namespace vero::monitor
