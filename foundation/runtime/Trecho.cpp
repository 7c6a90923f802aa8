#include "foundation/runtime/Trecho.h"

namespace vero::rtl {

std::string Trecho(std::string_view texto, std::size_t maximo) {
  if (texto.size() <= maximo) return std::string(texto);
  std::size_t fim = maximo;
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  return std::string(texto.substr(0, fim)) + "... (" + std::to_string(texto.size() - fim) + " bytes omitidos)";
}

}  // namespace vero::rtl
