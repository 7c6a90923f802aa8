#pragma once
// Saturno: digits may come with the high bit set; the weight ends at "E" or "O".

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZSaturno : public TRiduDOZClass {
 public:
  explicit TRiduDOZSaturno(TRiduDOZ* AOwner);
  static std::string SanitizarRespostaPeso(const std::string& aResposta);
  double InterpretarRepostaPeso(const std::string& aResposta) override;
};

}  // namespace vero::devices
