#include "foundation/base/VozuComponent.h"

namespace vero::foundation {

TVozuComponent::TVozuComponent(vero::rtl::TComponent* owner) : vero::rtl::TComponent(owner) {}

}  // namespace vero::foundation
