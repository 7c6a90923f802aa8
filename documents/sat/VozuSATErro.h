#pragma once
// The exception of the whole SAT family. Messages are UTF-8 already, so
// they are stored as given.

#include <string>

#include "foundation/base/VozuException.h"

namespace vero::documents::sat {

class EVozuSATErro : public vero::foundation::EVozuException {
 public:
  explicit EVozuSATErro(const std::string& AMensagem);
};

}  // namespace vero::documents::sat
