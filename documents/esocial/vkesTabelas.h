/*
 * Offers typed access to nine event collections that the base container keeps by event kind. A
 * getter asks ColecaoTipada for its collection on every call, and the matching setter goes through
 * that getter, so this class has no data members of its own.
 */
#pragma once
// The container of the table events, S-1010 to S-1080.

#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/eSocialS1010.h"
#include "documents/esocial/eSocialS1020.h"
#include "documents/esocial/eSocialS1030.h"
#include "documents/esocial/eSocialS1035.h"
#include "documents/esocial/eSocialS1040.h"
#include "documents/esocial/eSocialS1050.h"
#include "documents/esocial/eSocialS1060.h"
#include "documents/esocial/eSocialS1070.h"
#include "documents/esocial/eSocialS1080.h"

namespace vero::documents::esocial {

// To add an event kind, give it a getter and a setter here. The collection type and the
// TTipoEvento value in a getter must name the same event, since the value picks the collection and
// the type says what it is returned as.
class TTabelas : public TContainereSocial {
 public:
  explicit TTabelas(TZarpeSocial& AOwner);

  // One property per built event kind; assigning a collection moves its
  // items into the container's own.
  s1010::TS1010Collection& S1010() const { return ColecaoTipada<s1010::TS1010Collection>(TTipoEvento::teS1010); }
  // AValue is a non-const reference because its items are taken: do not count on its contents
  // afterwards.
  void SetS1010(s1010::TS1010Collection& AValue) { S1010().TomarItens(AValue); }
  // Const covers the container only; the returned collection can still be changed through it.
  s1020::TS1020Collection& S1020() const { return ColecaoTipada<s1020::TS1020Collection>(TTipoEvento::teS1020); }
  void SetS1020(s1020::TS1020Collection& AValue) { S1020().TomarItens(AValue); }
  s1030::TS1030Collection& S1030() const { return ColecaoTipada<s1030::TS1030Collection>(TTipoEvento::teS1030); }
  void SetS1030(s1030::TS1030Collection& AValue) { S1030().TomarItens(AValue); }
  s1035::TS1035Collection& S1035() const { return ColecaoTipada<s1035::TS1035Collection>(TTipoEvento::teS1035); }
  void SetS1035(s1035::TS1035Collection& AValue) { S1035().TomarItens(AValue); }
  s1040::TS1040Collection& S1040() const { return ColecaoTipada<s1040::TS1040Collection>(TTipoEvento::teS1040); }
  void SetS1040(s1040::TS1040Collection& AValue) { S1040().TomarItens(AValue); }
  s1050::TS1050Collection& S1050() const { return ColecaoTipada<s1050::TS1050Collection>(TTipoEvento::teS1050); }
  void SetS1050(s1050::TS1050Collection& AValue) { S1050().TomarItens(AValue); }
  s1060::TS1060Collection& S1060() const { return ColecaoTipada<s1060::TS1060Collection>(TTipoEvento::teS1060); }
  void SetS1060(s1060::TS1060Collection& AValue) { S1060().TomarItens(AValue); }
  s1070::TS1070Collection& S1070() const { return ColecaoTipada<s1070::TS1070Collection>(TTipoEvento::teS1070); }
  void SetS1070(s1070::TS1070Collection& AValue) { S1070().TomarItens(AValue); }
  s1080::TS1080Collection& S1080() const { return ColecaoTipada<s1080::TS1080Collection>(TTipoEvento::teS1080); }
  void SetS1080(s1080::TS1080Collection& AValue) { S1080().TomarItens(AValue); }
};

}  // namespace vero::documents::esocial
