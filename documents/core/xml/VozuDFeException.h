#pragma once
// Exceptions of every piece of document code. Families derive their own
// class from EVozuDFeException with `using EVozuDFeException::EVozuDFeException;`
// and nothing else, so both constructors come along.

#include <string>
#include <string_view>
#include <utility>

#include "foundation/base/VozuException.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

// Header-only, and in the lowest layer that raises them (the XML layer), so
// the security and component layers above raise the same classes.

namespace detail {

inline bool EhUTF8Valido(std::string_view s) {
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
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += extra + 1;
  }
  return true;
}

inline std::string TextoDoLiteral(std::string_view message) {
  if (EhUTF8Valido(message)) return std::string(message);
  return vero::foundation::VozuStr(message);
}

}  // namespace detail

// Selects the constructor that keeps the message exactly as given: the text
// was built from outside data (an answer, a library's error) and is already
// in the program's string encoding.
struct TCreateTexto {
  explicit TCreateTexto() = default;
};
inline constexpr TCreateTexto CreateTexto{};

class EVozuDFeException : public vero::foundation::EVozuException {
 public:
  // Message from a literal. Literals of this tree are UTF-8 and stay as they
  // are; a literal in the foundation's Windows-1252 form (not valid UTF-8) is
  // converted, so either kind reads back as UTF-8 and nothing is encoded twice.
  explicit EVozuDFeException(std::string_view message) : EVozuException(detail::TextoDoLiteral(message)) {}
  // Message stored unchanged.
  EVozuDFeException(TCreateTexto, std::string message) : EVozuException(std::move(message)) {}
};

// A certificate whose private key cannot be reached.
class EVozuDFeExceptionNoPrivateKey : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// A transmission that ended with the network time-out (10060).
class EVozuDFeExceptionTimeOut : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

}  // namespace vero::documents
