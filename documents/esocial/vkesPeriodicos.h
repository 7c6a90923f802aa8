#pragma once
// The container of the periodic events, S-1200 to S-1300.

#include "documents/esocial/vkesContainereSocial.h"

namespace vero::documents::esocial {

class TPeriodicos : public TContainereSocial {
 public:
  explicit TPeriodicos(TZarpeSocial& AOwner);

  // Each event kind gets its property once its unit fills its row, as
  // TIniciais::S1000 / SetS1000 do.
};

}  // namespace vero::documents::esocial
