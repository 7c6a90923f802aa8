#pragma once
// Exceptions of every piece of document code. Families derive their own
// class from EVozuDFeException with `using EVozuDFeException::EVozuDFeException;`
// and nothing else, so both constructors come along.

#include <string>
#include <string_view>

#include "foundation/base/VozuException.h"

namespace vero::documents {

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
  explicit EVozuDFeException(std::string_view message);
  // Message stored unchanged.
  EVozuDFeException(TCreateTexto, std::string message);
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
