#pragma once
// The container of the non-periodic events, S-2190 to S-3500.

#include "documents/esocial/vkesContainereSocial.h"

namespace vero::documents::esocial {

class TNaoPeriodicos : public TContainereSocial {
 public:
  explicit TNaoPeriodicos(TZarpeSocial& AOwner);

  // Each event kind gets its property once its unit fills its row, as
  // TIniciais::S1000 / SetS1000 do.
};

}  // namespace vero::documents::esocial
