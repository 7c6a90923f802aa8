#pragma once
// The exception of the GNRE family.

#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::gnre {

class EVozuGNREException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

}  // namespace vero::documents::gnre
