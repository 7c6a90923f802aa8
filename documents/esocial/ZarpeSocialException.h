#pragma once
// The exception of the eSocial family.

#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::esocial {

class EZarpeSocialException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

}  // namespace vero::documents::esocial
