#pragma once
// R-2040, resources passed on to sports associations (evtAssocDespRep):
// per establishment, each receiving association with the amounts withheld
// and not withheld, the details of the resource and the processes behind
// what was not withheld.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2040 {

struct TinfoRecursoCollectionItem {
  TtpRepasseReinf tpRepasse = TtpRepasseReinf::c1;
  std::string descRecurso;
  double vlrBruto = 0;
  double vlrRetApur = 0;
};
using TinfoRecursoCollection = TListaReinf<TinfoRecursoCollectionItem>;

struct TinfoProcCollectionItem {
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProc;
  std::string codSusp;
  double vlrNRet = 0;
};
using TinfoProcCollection = TListaReinf<TinfoProcCollectionItem>;

struct TrecursosRepCollectionItem {
  std::string cnpjAssocDesp;
  double vlrTotalRep = 0;
  double vlrTotalRet = 0;
  double vlrTotalNRet = 0;
  TinfoRecursoCollection infoRecurso;
  TinfoProcCollection infoProc;
};
using TrecursosRepCollection = TListaReinf<TrecursosRepCollectionItem>;

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TrecursosRepCollection recursosRep;
};

// No info group: ideEstab sits inside ideContri.
class TevtAssocDespRep : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  TIdeEvento2 ideEvento;
  TideContri ideContri;
  TideEstab ideEstab;

  bool GerarXML() override;
  bool LerArqIni(const std::string& AIniString) override;

 private:
  void GerarIdeEstab();
  void GerarRecursosRep();
  void GerarInfoRecurso(const TinfoRecursoCollection& ALista);
  void GerarInfoProc(const TinfoProcCollection& ALista);
};

class TR2040CollectionItem : public TReinfItemUnidade<TevtAssocDespRep, TTipoEventoReinf::teR2040> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtAssocDespRep& evtAssocDespRep() { return Evento(); }
};

class TR2040Collection : public TReinfColecaoUnidade<TR2040CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2040
