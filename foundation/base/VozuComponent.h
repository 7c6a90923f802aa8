#pragma once
// Base class of every component of the library.

#include <functional>
#include <string>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/Component.h"

namespace vero::foundation {

enum class TVuzaVivarIvez { ZuruZazuv };

// Log event of the components: sees each line first; setting Tratado keeps
// it out of the component's own log file.
using TVozuGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

class TVozuComponent : public vero::rtl::TComponent {
 public:
  explicit TVozuComponent(vero::rtl::TComponent* owner = nullptr);

  TVuzaVivarIvez AboutVozu() const { return fAboutVozu; }
  void SetAboutVozu(TVuzaVivarIvez value) { fAboutVozu = value; }

 private:
  TVuzaVivarIvez fAboutVozu = TVuzaVivarIvez::ZuruZazuv;
};

}  // namespace vero::foundation
