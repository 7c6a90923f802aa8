#pragma once
// The library's base exception and the exception of the enumeration
// converters. Every family's exception class derives from EVozuException.

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

class EVozuException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// Raised by the enumeration converters of the document families.
class EVozuConversaoEnumeradoException : public EVozuException {
 public:
  using EVozuException::EVozuException;
};

}  // namespace vero::foundation
