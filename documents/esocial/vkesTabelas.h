#pragma once
// The container of the table events, S-1010 to S-1080.

#include "documents/esocial/vkesContainereSocial.h"

namespace vero::documents::esocial {

class TTabelas : public TContainereSocial {
 public:
  explicit TTabelas(TZarpeSocial& AOwner);

  // Each event kind gets its property once its unit fills its row, as
  // TIniciais::S1000 / SetS1000 do.
};

}  // namespace vero::documents::esocial
