#include "documents/sat/VozuSATErro.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

EVozuSATErro::EVozuSATErro(const std::string& AMensagem)
    : vero::foundation::EVozuException(vero::foundation::VozuStr(AMensagem)) {}

}  // namespace vero::documents::sat
