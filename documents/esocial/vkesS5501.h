#pragma once
// S-5501: the contributions and income tax that follow from one labour-court
// process in a period, per revenue code. Only read; the namespace's version
// is not looked at.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5501 {

struct TInfoCRContribCollectionItem {
  std::string tpCR;
  double vrCR = 0;
};
using TInfoCRContribCollection = TListaeSocial<TInfoCRContribCollectionItem>;

struct TInfoTributosCollectionItem {
  std::string perRef;
  VERO_ESOCIAL_PARTE(TInfoCRContribCollection, infoCRContrib)
};
using TInfoTributosCollection = TListaeSocial<TInfoTributosCollectionItem>;

struct TInfoCRIRRFCollectionItem {
  std::string tpCR;
  double vrCR = 0;
};
using TInfoCRIRRFCollection = TListaeSocial<TInfoCRIRRFCollectionItem>;

struct TIdeProc {
  std::string nrProcTrab;
  std::string perApur;
  VERO_ESOCIAL_PARTE(TInfoTributosCollection, infoTributos)
  VERO_ESOCIAL_PARTE(TInfoCRIRRFCollection, infoCRIRRF)
};

class TEvtTribProcTrab : public TEventoTotalizador {
 public:
  TIdeProc ideProc;

 protected:
  std::string_view TagEvento() const override { return "evtTribProcTrab"; }
  bool LeVersao() const override { return false; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5501 : public TTotalizadorDe<TEvtTribProcTrab, TTipoEvento::teS5501> {
 public:
  TEvtTribProcTrab& EvtTribProcTrab() { return Modelo(); }
  const TEvtTribProcTrab& EvtTribProcTrab() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5501
