#pragma once
// The time the web-service layer reads (token expiry) and the pauses it
// makes (between batches of titles), behind one narrow interface so tests
// can run them on a clock of their own.

#include <cstdint>

#include "foundation/runtime/DateTime.h"

namespace vero::boleto::ws {

class TRelogioWS {
 public:
  virtual ~TRelogioWS() = default;
  // Local time.
  virtual vero::rtl::TDateTime Agora() const;
  virtual void Dormir(uint32_t AMilissegundos) const;
};

// The computer's clock and the thread's sleep.
const TRelogioWS& RelogioSistema();

}  // namespace vero::boleto::ws
