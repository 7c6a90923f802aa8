/*
 * The records nest by value: an infoTrabFGTS item holds one total, the total holds one
 * establishment, and the establishment holds the list of bases. TevtFGTSProcTrab supplies the tag
 * and the reading steps, and TS5503 ties it to its event kind.
 */
#pragma once
// S-5503: the FGTS bases and deposits that follow from one labour-court
// process for one worker, per contract and reference period. Only read.
// Every record exists from the start.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5503 {

struct TideProc {
  // Stands until a code is read, so an absent origem tag looks the same as a judicial process.
  tpOrigem origem = tpOrigem::orProcessoJudicial;
  std::string nrProcTrab;
};

struct TbasePerRefCollectionItem {
  std::string perRef;
  int codCateg = 0;
  int tpValorProcTrab = 0;
  double remFGTSProcTrab = 0, dpsFGTSProcTrab = 0, remFGTSSefip = 0, dpsFGTSSefip = 0, remFGTSDecAnt = 0,
         dpsFGTSDecAnt = 0;
};
using TbasePerRefCollection = TListaeSocial<TbasePerRefCollectionItem>;

// One per contract item, not a list; only the bases below it repeat.
struct TideEstab {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TbasePerRefCollection basePerRef;
};

struct TinfoFGTSProcTrab {
  double totalFGTS = 0;
  TideEstab ideEstab;
};

struct TInfoTrabFGTSCollectionItem {
  std::string matricula;
  int codCateg = 0;
  int categOrig = 0;
  TinfoFGTSProcTrab infoFGTSProcTrab;
};
using TInfoTrabFGTSCollection = TListaeSocial<TInfoTrabFGTSCollectionItem>;

class TevtFGTSProcTrab : public TEventoTotalizador {
 public:
  TideProc ideProc;
  TideTrabalhador ideTrabalhador;
  TInfoTrabFGTSCollection infoTrabFGTS;

 protected:
  std::string_view TagEvento() const override { return "evtFGTSProcTrab"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5503 : public TTotalizadorDe<TevtFGTSProcTrab, TTipoEvento::teS5503> {
 public:
  // Both overloads give the same Modelo() under the event's own name.
  TevtFGTSProcTrab& EvtFGTSProcTrab() { return Modelo(); }
  const TevtFGTSProcTrab& EvtFGTSProcTrab() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5503
