#pragma once
// Base class of every component of the library.

#include "foundation/base/VozuException.h"
#include "foundation/runtime/Component.h"

namespace vero::foundation {

enum class TVuzaVivarIvez { ZuruZazuv };

class TVozuComponent : public vero::rtl::TComponent {
 public:
  explicit TVozuComponent(vero::rtl::TComponent* owner = nullptr);

  TVuzaVivarIvez AboutVozu() const { return fAboutVozu; }
  void SetAboutVozu(TVuzaVivarIvez value) { fAboutVozu = value; }

 private:
  TVuzaVivarIvez fAboutVozu = TVuzaVivarIvez::ZuruZazuv;
};

}  // namespace vero::foundation
