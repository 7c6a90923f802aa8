/*
 * Builds exception messages so that a literal is held as UTF-8. The literal constructor runs the
 * text through a validity check and converts from the foundation's form only if that check fails,
 * while the CreateTexto constructor skips both and moves the text in unchanged.
 */
#include "documents/core/dfe/VozuDFeException.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

bool EhUTF8Valido(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra;
    char32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence sits at i + extra, so a sequence cut off by the end of the
    // text is refused before the loop reads past it.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the 0x80 minimum for two bytes, and are refused.
    if (cp < kMinimo[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += extra + 1;
  }
  return true;
}

std::string TextoDoLiteral(std::string_view message) {
  if (EhUTF8Valido(message)) return std::string(message);
  return vero::foundation::VozuStr(message);
}

}  // namespace

EVozuDFeException::EVozuDFeException(std::string_view message)
    : EVozuException(TextoDoLiteral(message)) {}

EVozuDFeException::EVozuDFeException(TCreateTexto, std::string message)
    : EVozuException(std::move(message)) {}

}  // namespace vero::documents
