/*
 * Gives typed access to the collections of the non-periodic events. The class declares no data of
 * its own: a getter asks the base for the collection filed under a TTipoEvento value, and the
 * template argument says which collection type comes back. The setter of the same event calls that
 * getter and has the collection take over the items of its argument. Type and event value are
 * written separately in a getter, so the two have to be kept in step by hand.
 */
#pragma once
// The container of the non-periodic events, S-2190 to S-3500.

#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/vkesS3000.h"
#include "documents/esocial/vkesS2190.h"
#include "documents/esocial/vkesS2200.h"
#include "documents/esocial/vkesS2245.h"
#include "documents/esocial/vkesS2250.h"
#include "documents/esocial/vkesS2260.h"
#include "documents/esocial/vkesS2205.h"
#include "documents/esocial/vkesS2231.h"
#include "documents/esocial/vkesS2240.h"
#include "documents/esocial/vkesS2206.h"
#include "documents/esocial/vkesS2210.h"
#include "documents/esocial/vkesS2298.h"
#include "documents/esocial/vkesS2299.h"
#include "documents/esocial/vkesS2220.h"
#include "documents/esocial/vkesS2221.h"
#include "documents/esocial/vkesS2230.h"
#include "documents/esocial/vkesS2300.h"
#include "documents/esocial/vkesS2306.h"
#include "documents/esocial/vkesS2399.h"
#include "documents/esocial/vkesS2400.h"
#include "documents/esocial/vkesS2405.h"
#include "documents/esocial/vkesS2410.h"
#include "documents/esocial/vkesS2416.h"
#include "documents/esocial/vkesS2418.h"
#include "documents/esocial/vkesS2420.h"
#include "documents/esocial/vkesS2500.h"
#include "documents/esocial/vkesS3500.h"
#include "documents/esocial/vkesS2501.h"
#include "documents/esocial/vkesS2555.h"

namespace vero::documents::esocial {

// A new event kind needs three things here: the include of its unit, a getter that pairs its
// collection type with its TTipoEvento value, and a setter built on that getter. The base must
// also be able to find a collection for that value.
class TNaoPeriodicos : public TContainereSocial {
 public:
  // Explicit, so that a TZarpeSocial is not turned into a container by an implicit conversion. The
  // reference is handed on to the base, which makes an owner mandatory.
  explicit TNaoPeriodicos(TZarpeSocial& AOwner);

  // One property per built event kind, as in TIniciais.
  s2190::TS2190Collection& S2190() const { return ColecaoTipada<s2190::TS2190Collection>(TTipoEvento::teS2190); }
  // The parameter is a non-const reference because the items are moved out of it: the caller
  // should not count on AValue still holding them afterwards. A temporary or a const collection
  // does not compile here.
  void SetS2190(s2190::TS2190Collection& AValue) { S2190().TomarItens(AValue); }
  // The getter is const yet returns a non-const reference, so a caller with a const container can
  // still add events to the collection or change them.
  s2200::TS2200Collection& S2200() const { return ColecaoTipada<s2200::TS2200Collection>(TTipoEvento::teS2200); }
  // Going through S2200() keeps the lookup in one place; the collection object stays the same and
  // only its items change, so a reference taken earlier from the getter still names the
  // container's collection.
  void SetS2200(s2200::TS2200Collection& AValue) { S2200().TomarItens(AValue); }
  s2205::TS2205Collection& S2205() const { return ColecaoTipada<s2205::TS2205Collection>(TTipoEvento::teS2205); }
  void SetS2205(s2205::TS2205Collection& AValue) { S2205().TomarItens(AValue); }
  s2206::TS2206Collection& S2206() const { return ColecaoTipada<s2206::TS2206Collection>(TTipoEvento::teS2206); }
  void SetS2206(s2206::TS2206Collection& AValue) { S2206().TomarItens(AValue); }
  s2210::TS2210Collection& S2210() const { return ColecaoTipada<s2210::TS2210Collection>(TTipoEvento::teS2210); }
  void SetS2210(s2210::TS2210Collection& AValue) { S2210().TomarItens(AValue); }
  s2220::TS2220Collection& S2220() const { return ColecaoTipada<s2220::TS2220Collection>(TTipoEvento::teS2220); }
  void SetS2220(s2220::TS2220Collection& AValue) { S2220().TomarItens(AValue); }
  s2221::TS2221Collection& S2221() const { return ColecaoTipada<s2221::TS2221Collection>(TTipoEvento::teS2221); }
  void SetS2221(s2221::TS2221Collection& AValue) { S2221().TomarItens(AValue); }
  s2230::TS2230Collection& S2230() const { return ColecaoTipada<s2230::TS2230Collection>(TTipoEvento::teS2230); }
  void SetS2230(s2230::TS2230Collection& AValue) { S2230().TomarItens(AValue); }
  s2231::TS2231Collection& S2231() const { return ColecaoTipada<s2231::TS2231Collection>(TTipoEvento::teS2231); }
  // The s2231 namespace keeps this unit's types apart from those of the other events, which is why
  // both the parameter and the getter qualify the collection name.
  void SetS2231(s2231::TS2231Collection& AValue) { S2231().TomarItens(AValue); }
  s2240::TS2240Collection& S2240() const { return ColecaoTipada<s2240::TS2240Collection>(TTipoEvento::teS2240); }
  void SetS2240(s2240::TS2240Collection& AValue) { S2240().TomarItens(AValue); }
  s2245::TS2245Collection& S2245() const { return ColecaoTipada<s2245::TS2245Collection>(TTipoEvento::teS2245); }
  void SetS2245(s2245::TS2245Collection& AValue) { S2245().TomarItens(AValue); }
  s2250::TS2250Collection& S2250() const { return ColecaoTipada<s2250::TS2250Collection>(TTipoEvento::teS2250); }
  void SetS2250(s2250::TS2250Collection& AValue) { S2250().TomarItens(AValue); }
  s2260::TS2260Collection& S2260() const { return ColecaoTipada<s2260::TS2260Collection>(TTipoEvento::teS2260); }
  void SetS2260(s2260::TS2260Collection& AValue) { S2260().TomarItens(AValue); }
  s2298::TS2298Collection& S2298() const { return ColecaoTipada<s2298::TS2298Collection>(TTipoEvento::teS2298); }
  void SetS2298(s2298::TS2298Collection& AValue) { S2298().TomarItens(AValue); }
  s2299::TS2299Collection& S2299() const { return ColecaoTipada<s2299::TS2299Collection>(TTipoEvento::teS2299); }
  // S2298 and S2299 are separate collections under separate event values, so setting one leaves
  // the items of the other alone.
  void SetS2299(s2299::TS2299Collection& AValue) { S2299().TomarItens(AValue); }
  s2300::TS2300Collection& S2300() const { return ColecaoTipada<s2300::TS2300Collection>(TTipoEvento::teS2300); }
  void SetS2300(s2300::TS2300Collection& AValue) { S2300().TomarItens(AValue); }
  s2306::TS2306Collection& S2306() const { return ColecaoTipada<s2306::TS2306Collection>(TTipoEvento::teS2306); }
  void SetS2306(s2306::TS2306Collection& AValue) { S2306().TomarItens(AValue); }
  s2399::TS2399Collection& S2399() const { return ColecaoTipada<s2399::TS2399Collection>(TTipoEvento::teS2399); }
  void SetS2399(s2399::TS2399Collection& AValue) { S2399().TomarItens(AValue); }
  s2400::TS2400Collection& S2400() const { return ColecaoTipada<s2400::TS2400Collection>(TTipoEvento::teS2400); }
  void SetS2400(s2400::TS2400Collection& AValue) { S2400().TomarItens(AValue); }
  s2405::TS2405Collection& S2405() const { return ColecaoTipada<s2405::TS2405Collection>(TTipoEvento::teS2405); }
  void SetS2405(s2405::TS2405Collection& AValue) { S2405().TomarItens(AValue); }
  s2410::TS2410Collection& S2410() const { return ColecaoTipada<s2410::TS2410Collection>(TTipoEvento::teS2410); }
  void SetS2410(s2410::TS2410Collection& AValue) { S2410().TomarItens(AValue); }
  s2416::TS2416Collection& S2416() const { return ColecaoTipada<s2416::TS2416Collection>(TTipoEvento::teS2416); }
  void SetS2416(s2416::TS2416Collection& AValue) { S2416().TomarItens(AValue); }
  s2418::TS2418Collection& S2418() const { return ColecaoTipada<s2418::TS2418Collection>(TTipoEvento::teS2418); }
  void SetS2418(s2418::TS2418Collection& AValue) { S2418().TomarItens(AValue); }
  s2420::TS2420Collection& S2420() const { return ColecaoTipada<s2420::TS2420Collection>(TTipoEvento::teS2420); }
  void SetS2420(s2420::TS2420Collection& AValue) { S2420().TomarItens(AValue); }
  s2500::TS2500Collection& S2500() const { return ColecaoTipada<s2500::TS2500Collection>(TTipoEvento::teS2500); }
  void SetS2500(s2500::TS2500Collection& AValue) { S2500().TomarItens(AValue); }
  s2501::TS2501Collection& S2501() const { return ColecaoTipada<s2501::TS2501Collection>(TTipoEvento::teS2501); }
  void SetS2501(s2501::TS2501Collection& AValue) { S2501().TomarItens(AValue); }
  s2555::TS2555Collection& S2555() const { return ColecaoTipada<s2555::TS2555Collection>(TTipoEvento::teS2555); }
  void SetS2555(s2555::TS2555Collection& AValue) { S2555().TomarItens(AValue); }
  // S-3000 is filed in this group with the S-2000 series, and is reached by the same lookup under
  // its own event value.
  s3000::TS3000Collection& S3000() const { return ColecaoTipada<s3000::TS3000Collection>(TTipoEvento::teS3000); }
  void SetS3000(s3000::TS3000Collection& AValue) { S3000().TomarItens(AValue); }
  s3500::TS3500Collection& S3500() const { return ColecaoTipada<s3500::TS3500Collection>(TTipoEvento::teS3500); }
  void SetS3500(s3500::TS3500Collection& AValue) { S3500().TomarItens(AValue); }
};

}  // namespace vero::documents::esocial
