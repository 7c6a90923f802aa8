#pragma once
// The exception of the EFD-Reinf family.

#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::reinf {

class EVozuReinfException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

}  // namespace vero::documents::reinf
