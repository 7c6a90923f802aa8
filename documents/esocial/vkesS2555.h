/*
 * Holds the event's two text fields and hooks them into the shared event base: Quadro gives the
 * name of the root element, GerarDados writes the group and LerDadosIni fills it. The item class
 * ties the event to teS2555 and hands it out by reference, so a caller works on the object itself.
 * The collection adds no more than its item type.
 */
#pragma once
// The consolidation of the contributions of one labour process in one
// period of payment: the process and the period alone.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2555 {

struct TIdeProc {
  std::string nrProcTrab;
  std::string perApurPgto;
};

class TEvtConsolidContProc : public TeSocialEventoUnidade<TIdeEvento> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeProc ideProc;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtConsolidContProc"}; }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarIdeProc(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void GerarIdeProc(TGruposeSocial &AGrupos);
};

class TS2555CollectionItem : public TeSocialItemUnidade<TEvtConsolidContProc, TTipoEvento::teS2555> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtConsolidContProc &EvtConsolidContProc() { return EventoTipado(); }
};

class TS2555Collection : public TeSocialColecaoUnidade<TS2555CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2555
