#pragma once
// The container of the initial events, S-1000 and S-1005.

#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/eSocialS1005.h"

namespace vero::documents::esocial {

class TIniciais : public TContainereSocial {
 public:
  explicit TIniciais(TZarpeSocial& AOwner);

  // One property per built event kind; assigning a collection moves its
  // items into the container's own.
  s1000::TS1000Collection& S1000() const { return ColecaoTipada<s1000::TS1000Collection>(TTipoEvento::teS1000); }
  void SetS1000(s1000::TS1000Collection& AValue) { S1000().TomarItens(AValue); }
  s1005::TS1005Collection& S1005() const { return ColecaoTipada<s1005::TS1005Collection>(TTipoEvento::teS1005); }
  void SetS1005(s1005::TS1005Collection& AValue) { S1005().TomarItens(AValue); }
};

}  // namespace vero::documents::esocial
