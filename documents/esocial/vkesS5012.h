/*
 * Models the event as infoIRRF with two independent lists, one of monthly and one of daily revenue
 * codes. TEvtIrrf fills it through its two reading overrides, and TS5012 exposes the result as
 * EvtIrrf().
 */
#pragma once
// S-5012: the income tax withheld by one employer in a period, per revenue
// code, as the government consolidated it. Only read.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5012 {

struct TInfoCRMenCollectionItem {
  std::string CRMen;
  double vrCRMen = 0;
  double vrCRMenSusp = 0;
};
using TInfoCRMenCollection = TListaeSocial<TInfoCRMenCollectionItem>;

// Unlike the monthly item, this one also carries a day, so the same CRDia can occur for several
// days and the code alone does not identify an item.
struct TInfoCRDiaCollectionItem {
  int perApurDia = 0;
  std::string CRDia;
  double vrCRDia = 0;
  double vrCRDiaSusp = 0;
};
using TInfoCRDiaCollection = TListaeSocial<TInfoCRDiaCollectionItem>;

struct TInfoIRRF {
  std::string nrRecArqBase;
  int indExistInfo = 0;
  // Declared through the macro, these lists are reached by a call, info.infoCRMen(), and not as
  // plain fields.
  VERO_ESOCIAL_PARTE(TInfoCRMenCollection, infoCRMen)
  VERO_ESOCIAL_PARTE(TInfoCRDiaCollection, infoCRDia)
};

class TEvtIrrf : public TEventoTotalizador {
 public:
  TInfoIRRF infoIRRF;

 protected:
  std::string_view TagEvento() const override { return "evtIrrf"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5012 : public TTotalizadorDe<TEvtIrrf, TTipoEvento::teS5012> {
 public:
  TEvtIrrf& EvtIrrf() { return Modelo(); }
  const TEvtIrrf& EvtIrrf() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5012
