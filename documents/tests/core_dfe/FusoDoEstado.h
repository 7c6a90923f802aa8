#pragma once
// While it lives, UTC offsets follow the States' rules (as the document
// components set them), so dates written and read do not depend on the
// machine's zone; the detection mode before it comes back after.

#include "foundation/dates/TimeZoneConf.h"

namespace vero::documents::testes {

class FusoDoEstado {
 public:
  FusoDoEstado() : anterior_(vero::foundation::ConfigTimeZone().ModoDeteccao()) {
    vero::foundation::ConfigTimeZone().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  ~FusoDoEstado() { vero::foundation::ConfigTimeZone().SetModoDeteccao(anterior_); }
  FusoDoEstado(const FusoDoEstado&) = delete;
  FusoDoEstado& operator=(const FusoDoEstado&) = delete;

 private:
  vero::foundation::TTimeZoneModoDeteccao anterior_;
};

}  // namespace vero::documents::testes
