/*
 * Nests establishments, allocations and bases under infoFGTS, with current-period bases and
 * earlier-period bases in separate lists of TInfoBaseFGTS. TEvtFGTS fills the tree in its two
 * reading overrides, and TS5013 exposes it as EvtFGTS().
 */
#pragma once
// S-5013: the FGTS bases and deposits of one employer in a period, per
// establishment and allocation, as the government consolidated them. Only
// read. The amounts are fixed-point, so the sums stay exact.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"
#include "foundation/runtime/Currency.h"

namespace vero::documents::esocial::s5013 {

using vero::rtl::Currency;

struct TBasePerApurCollectionItem {
  int tpValor = 0;
  int indIncid = 0;
  // With double, 0.10 + 0.20 gives 0.30000000000000004; in fixed point it is 0.30, so totals can
  // be compared for equality.
  Currency baseFGTS;
  Currency vrFGTS;
  std::string notAFT;
  std::string natRubr;
};
using TBasePerApurCollection = TListaeSocial<TBasePerApurCollectionItem>;

// Close to TBasePerApurCollectionItem, but its names end in E and it has no notAFT or natRubr, so
// each of the two needs its own field table.
struct TBasePerAntECollectionItem {
  int tpValorE = 0;
  int indIncidE = 0;
  Currency baseFGTSE;
  Currency vrFGTSE;
};
using TBasePerAntECollection = TListaeSocial<TBasePerAntECollectionItem>;

struct TInfoBasePerAntECollectionItem {
  std::string perRef;
  // As written: the code is not converted.
  std::string tpAcConv;
  VERO_ESOCIAL_PARTE(TBasePerAntECollection, basePerAntE)
};
using TInfoBasePerAntECollection = TListaeSocial<TInfoBasePerAntECollectionItem>;

struct TInfoBaseFGTS {
  VERO_ESOCIAL_PARTE(TBasePerApurCollection, basePerApur)
  VERO_ESOCIAL_PARTE(TInfoBasePerAntECollection, infoBasePerAntE)
};

struct TIdeLotacaoCollectionItem {
  std::string codLotacao;
  std::string tpLotacao;
  // Means something only when nrInsc is filled. For allocation types outside 2 to 9 the reader
  // leaves both alone, and tiCNPJ is then just the starting value.
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  VERO_ESOCIAL_PARTE(TInfoBaseFGTS, infoBaseFGTS)
};
using TIdeLotacaoCollection = TListaeSocial<TIdeLotacaoCollectionItem>;

struct TIdeEstabCollectionItem {
  std::string nrInsc;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  VERO_ESOCIAL_PARTE(TIdeLotacaoCollection, ideLotacao)
};
using TIdeEstabCollection = TListaeSocial<TIdeEstabCollectionItem>;

struct TInfoFGTS {
  std::string nrRecArqBase;
  int indExistInfo = 0;
  VERO_ESOCIAL_PARTE(TIdeEstabCollection, ideEstab)
};

class TEvtFGTS : public TEventoTotalizador {
 public:
  TInfoFGTS infoFGTS;

 protected:
  std::string_view TagEvento() const override { return "evtFGTS"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5013 : public TTotalizadorDe<TEvtFGTS, TTipoEvento::teS5013> {
 public:
  TEvtFGTS& EvtFGTS() { return Modelo(); }
  const TEvtFGTS& EvtFGTS() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5013
