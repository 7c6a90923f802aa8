#pragma once
// The remuneration of one servant of a public body whose pension an own
// regime pays: statements of values, each with the pay items of the
// period per establishment and registration, and those of earlier periods
// per reference period.

#include <string>
#include <string_view>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1202 {

struct TSucessaoVinc3 {
  std::string cnpjOrgaoAnt;
  std::string matricAnt;
  TDateTime dtExercicio = 0;
  std::string observacao;
};

struct TInfoComplem {
  std::string nmTrab;
  TDateTime dtNascto = 0;
  VERO_ESOCIAL_PARTE(TSucessaoVinc3, sucessaoVinc)
};

struct TeS1202IdeTrabalhador : TideTrabalhador {
  VERO_ESOCIAL_PARTE(TInfoComplem, infoComplem)
};

using TRemunPerApur1202Collection = TListaeSocial<TRemunPerCollectionItem>;

// Under infoPerApur the item uses remunPerApur, under an idePeriodo
// remunPerAnt; the other list stays empty.
struct TIdeEstabCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TRemunPerApur1202Collection remunPerApur;
  TRemunPerApur1202Collection remunPerAnt;
};
using TIdeEstabCollection = TListaeSocial<TIdeEstabCollectionItem>;

struct TInfoPerApur {
  TIdeEstabCollection ideEstab;
};

struct TIdePeriodoCollectionItem {
  // YYYY-MM
  std::string perRef;
  TIdeEstabCollection ideEstab;
};
using TIdePeriodoCollection = TListaeSocial<TIdePeriodoCollectionItem>;

struct TInfoPerAnt {
  tpSimNao remunOrgSuc = tpSimNao::tpSim;
  TIdePeriodoCollection idePeriodo;
};

struct TDMDevCollectionItem {
  std::string ideDmDev;
  int codCateg = 0;
  VERO_ESOCIAL_PARTE(TInfoPerApur, infoPerApur)
  VERO_ESOCIAL_PARTE(TInfoPerAnt, infoPerAnt)
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::snfNada;
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
};
using TDMDevCollection = TListaeSocial<TDMDevCollectionItem>;

class TEvtRmnRPPS : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TeS1202IdeTrabalhador ideTrabalhador;
  TDMDevCollection dmDev;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtRmnRPPS", .LeOrgaoPublico = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void GerarIdeTrabalhador(TGruposeSocial &AGrupos);
  void GerarInfoComplem(TGruposeSocial &AGrupos, const TInfoComplem &AInfo);
  void GerarDmDev(TGruposeSocial &AGrupos);
  void GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo);
  void GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo);
  void GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList);
  // ATag names the inner list: "remunPerApur" or "remunPerAnt".
  void GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstabCollection &AList, std::string_view ATag);
  void GerarRemunPer(TGruposeSocial &AGrupos, const TRemunPerApur1202Collection &AList, std::string_view ATag);

  void LerIdeTrabalhadorIni(const vero::rtl::TCustomIniFile &AIni);
  void LerDmDevIni(const vero::rtl::TCustomIniFile &AIni);
};

class TS1202CollectionItem : public TeSocialItemUnidade<TEvtRmnRPPS, TTipoEvento::teS1202> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtRmnRPPS &EvtRmnRPPS() { return EventoTipado(); }
};

class TS1202Collection : public TeSocialColecaoUnidade<TS1202CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1202
