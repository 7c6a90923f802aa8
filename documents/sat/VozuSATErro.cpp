#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat {

EVozuSATErro::EVozuSATErro(const std::string& AMensagem)
    : vero::foundation::EVozuException(AMensagem) {}

}  // namespace vero::documents::sat
