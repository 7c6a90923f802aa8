#pragma once
// R-2030, resources a sports association received (evtAssocDespRec): per
// establishment, each source with the amounts withheld and not withheld,
// the details of the resource and the processes behind what was not
// withheld.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2030 {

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

struct TrecursosRecCollectionItem {
  std::string cnpjOrigRecurso;
  // A source abroad with no CNPJ, from layout 2.01.02 on.
  std::string recEmprExt;
  std::string nmEmprExt;
  double vlrTotalRec = 0;
  double vlrTotalRet = 0;
  double vlrTotalNRet = 0;
  TinfoRecursoCollection infoRecurso;
  TinfoProcCollection infoProc;
};
using TrecursosRecCollection = TListaReinf<TrecursosRecCollectionItem>;

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TrecursosRecCollection recursosRec;
};

// No info group: ideEstab sits inside ideContri.
class TevtAssocDespRec : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  TIdeEvento2 ideEvento;
  TideContri ideContri;
  TideEstab ideEstab;

  bool GerarXML() override;
  bool LerArqIni(const std::string& AIniString) override;

 private:
  void GerarIdeEstab();
  void GerarRecursosRec();
  void GerarInfoRecurso(const TinfoRecursoCollection& ALista);
  void GerarInfoProc(const TinfoProcCollection& ALista);
  void LerRecursosRecIni(const vero::rtl::TCustomIniFile& AIni);
};

class TR2030CollectionItem : public TReinfItemUnidade<TevtAssocDespRec, TTipoEventoReinf::teR2030> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtAssocDespRec& evtAssocDespRec() { return Evento(); }
};

class TR2030Collection : public TReinfColecaoUnidade<TR2030CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2030
