/*
 * Gives typed access to the collections of the periodic events. As in TNaoPeriodicos, the class
 * declares no data: getters fetch a collection from the base by its TTipoEvento value, and setters
 * move items into what the getter returns. The properties are not in numeric order, and since the
 * lookup goes by event value their order has no effect on which collection is found.
 */
#pragma once
// The container of the periodic events, S-1200 to S-1300.

#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/vkesS1295.h"
#include "documents/esocial/vkesS1298.h"
#include "documents/esocial/vkesS1299.h"
#include "documents/esocial/vkesS1200.h"
#include "documents/esocial/vkesS1210.h"
#include "documents/esocial/vkesS1280.h"
#include "documents/esocial/vkesS1300.h"
#include "documents/esocial/vkesS1202.h"
#include "documents/esocial/vkesS1207.h"
#include "documents/esocial/vkesS1220.h"
#include "documents/esocial/vkesS1250.h"
#include "documents/esocial/vkesS1260.h"
#include "documents/esocial/vkesS1270.h"

namespace vero::documents::esocial {

// The event value selects the collection and the template argument only states its type. A pair
// copied from a neighbour with one half left unchanged can still compile, so check both when
// adding an event.
class TPeriodicos : public TContainereSocial {
 public:
  // Explicit for the same reason as in the sibling containers: an owner must not convert silently
  // into a container.
  explicit TPeriodicos(TZarpeSocial& AOwner);

  // Each event kind gets its property once its unit fills its row, as
  // TIniciais::S1000 / SetS1000 do.
  s1200::TS1200Collection& S1200() const { return ColecaoTipada<s1200::TS1200Collection>(TTipoEvento::teS1200); }
  // AValue gives up its items to the container, hence the non-const reference.
  void SetS1200(s1200::TS1200Collection& AValue) { S1200().TomarItens(AValue); }
  s1210::TS1210Collection& S1210() const { return ColecaoTipada<s1210::TS1210Collection>(TTipoEvento::teS1210); }
  void SetS1210(s1210::TS1210Collection& AValue) { S1210().TomarItens(AValue); }
  s1295::TS1295Collection& S1295() const { return ColecaoTipada<s1295::TS1295Collection>(TTipoEvento::teS1295); }
  // S1295, S1298 and S1299 each have their own collection, so an assignment to one does not touch
  // the others.
  void SetS1295(s1295::TS1295Collection& AValue) { S1295().TomarItens(AValue); }
  s1298::TS1298Collection& S1298() const { return ColecaoTipada<s1298::TS1298Collection>(TTipoEvento::teS1298); }
  void SetS1298(s1298::TS1298Collection& AValue) { S1298().TomarItens(AValue); }
  s1299::TS1299Collection& S1299() const { return ColecaoTipada<s1299::TS1299Collection>(TTipoEvento::teS1299); }
  void SetS1299(s1299::TS1299Collection& AValue) { S1299().TomarItens(AValue); }
  s1280::TS1280Collection& S1280() const { return ColecaoTipada<s1280::TS1280Collection>(TTipoEvento::teS1280); }
  void SetS1280(s1280::TS1280Collection& AValue) { S1280().TomarItens(AValue); }
  s1300::TS1300Collection& S1300() const { return ColecaoTipada<s1300::TS1300Collection>(TTipoEvento::teS1300); }
  void SetS1300(s1300::TS1300Collection& AValue) { S1300().TomarItens(AValue); }
  s1202::TS1202Collection& S1202() const { return ColecaoTipada<s1202::TS1202Collection>(TTipoEvento::teS1202); }
  void SetS1202(s1202::TS1202Collection& AValue) { S1202().TomarItens(AValue); }
  s1207::TS1207Collection& S1207() const { return ColecaoTipada<s1207::TS1207Collection>(TTipoEvento::teS1207); }
  void SetS1207(s1207::TS1207Collection& AValue) { S1207().TomarItens(AValue); }
  s1220::TS1220Collection& S1220() const { return ColecaoTipada<s1220::TS1220Collection>(TTipoEvento::teS1220); }
  void SetS1220(s1220::TS1220Collection& AValue) { S1220().TomarItens(AValue); }
  s1250::TS1250Collection& S1250() const { return ColecaoTipada<s1250::TS1250Collection>(TTipoEvento::teS1250); }
  void SetS1250(s1250::TS1250Collection& AValue) { S1250().TomarItens(AValue); }
  s1260::TS1260Collection& S1260() const { return ColecaoTipada<s1260::TS1260Collection>(TTipoEvento::teS1260); }
  void SetS1260(s1260::TS1260Collection& AValue) { S1260().TomarItens(AValue); }
  s1270::TS1270Collection& S1270() const { return ColecaoTipada<s1270::TS1270Collection>(TTipoEvento::teS1270); }
  // The result is void, so assignments cannot be chained; read the collection back through
  // S1270().
  void SetS1270(s1270::TS1270Collection& AValue) { S1270().TomarItens(AValue); }
};

}  // namespace vero::documents::esocial
