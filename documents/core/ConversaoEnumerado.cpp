/*
 * Gives the enumeration converters their shared text comparison, which ignores letter case, and
 * the exception that the typed-table converters raise for an unknown text.
 */
#include "documents/core/ConversaoEnumerado.h"

#include <string>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

// An empty text passes, since no byte of it reaches 0x80.
bool SoAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

bool TextoIgualSemCaixa(std::string_view a, std::string_view b) {
  // Nearly every code is ASCII: skip the folding copies then.
  if (SoAscii(a) && SoAscii(b)) return vero::rtl::SameText(a, b);
  // One non-ASCII byte on either side is enough to send both texts here.
  return vero::rtl::AnsiSameText(a, b);
}

void ErroValorStringInvalido(std::string_view nomeTipo, std::string_view texto) {
  const std::string formato = "Valor string inválido para " + std::string(nomeTipo) + ": %s";
  throw vero::foundation::EVozuException(vero::rtl::Format(formato, {std::string(texto)}));
}

}  // namespace vero::documents
