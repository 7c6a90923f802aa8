/*
 * Models the evtRemun event and declares the methods that write it to XML and read it from an INI.
 * The data nest from statement to period, establishment and remuneration, and the Gerar methods
 * follow that nesting, handing one TGruposeSocial down. The event base enters through the
 * overrides GerarDados and LerDadosIni, while the item and collection classes at the end tie the
 * event to its type code. Groups declared with VERO_ESOCIAL_PARTE are optional parts, unlike the
 * plain members, which exist from the start.
 */
#pragma once
// The remuneration of one worker for one period: statements of values,
// each with the pay items of the period per establishment and
// registration, and those of earlier periods grouped by the instrument
// that created them.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1200 {

class TSucessaoVinc {
 public:
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtAdm = 0;
  std::string observacao;
};

struct TInfoComplem {
  std::string nmTrab;
  TDateTime dtNascto = 0;
  VERO_ESOCIAL_PARTE(TSucessaoVinc, sucessaoVinc)
};

struct TeS1200IdeTrabalhador : TideTrabalhador2 {
  VERO_ESOCIAL_PARTE(TInfoMV, infoMV)
  VERO_ESOCIAL_PARTE(TInfoComplem, infoComplem)
  VERO_ESOCIAL_PARTE(TProcJudTrabCollection, procJudTrab)
  VERO_ESOCIAL_PARTE(TinfoIntermCollection, infoInterm)
};

// Inherits the registration and the pay items from TRemunPerCollectionItem and adds only what this
// event states beyond them.
struct TRemunPer1200CollectionItem : TRemunPerCollectionItem {
  // Code "0", the first value, is never written.
  tpIndSimples indSimples = tpIndSimples::idsNenhum;
  VERO_ESOCIAL_PARTE(TInfoAgNocivo, infoAgNocivo)
};
using TRemunPer1200Collection = TListaeSocial<TRemunPer1200CollectionItem>;

// Under infoPerApur the item uses qtdDiasAv and remunPerApur, under an
// idePeriodo remunPerAnt; the other list stays empty.
struct TIdeEstabLotCollectionItemS1200 {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string codLotacao;
  int qtdDiasAv = 0;
  TRemunPer1200Collection remunPerApur;
  TRemunPer1200Collection remunPerAnt;
};
using TIdeEstabLotCollectionS1200 = TListaeSocial<TIdeEstabLotCollectionItemS1200>;

struct TInfoPerApur {
  TIdeEstabLotCollectionS1200 ideEstabLot;
};

struct TIdePeriodoCollectionItem {
  // YYYY-MM
  std::string perRef;
  TIdeEstabLotCollectionS1200 ideEstabLot;
};
using TIdePeriodoCollection = TListaeSocial<TIdePeriodoCollectionItem>;

// The level between infoPerAnt and the periods: a perRef belongs to one instrument here, so the
// same month may occur under several of them.
struct TIdeADCCollectionItem {
  TDateTime dtAcConv = 0;
  tpTpAcConv tpAcConv = tpTpAcConv::tacA;
  // compAcConv and dtEfAcConv are kept in the model only.
  std::string compAcConv;
  TDateTime dtEfAcConv = 0;
  std::string dsc;
  // Starts as yes, so code that fills the model by hand has to set no explicitly.
  tpSimNao remunSuc = tpSimNao::tpSim;
  TIdePeriodoCollection idePeriodo;
};
using TIdeADCCollection = TListaeSocial<TIdeADCCollectionItem>;

struct TInfoPerAnt {
  TIdeADCCollection ideADC;
};

struct TInfoTrabIntermCollectionItem {
  std::string codConv;
};
using TInfoTrabIntermCollection = TListaeSocial<TInfoTrabIntermCollectionItem>;

struct TInfoComplCont {
  std::string codCBO;
  // Code "0", the first value, is never written.
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  int qtdDiasTrab = 0;
};

struct TDMDevCollectionItemS1200 {
  std::string ideDmDev;
  int codCateg = 0;
  // Has three states: the start value is neither yes nor no, so an unset flag can be told from a
  // no.
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::snfNada;
  std::string notAFT;
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
  VERO_ESOCIAL_PARTE(TInfoPerApur, infoPerApur)
  VERO_ESOCIAL_PARTE(TInfoPerAnt, infoPerAnt)
  // Kept in the model only.
  TInfoTrabIntermCollection infoTrabInterm;
  VERO_ESOCIAL_PARTE(TInfoComplCont, infoComplCont)
};
using TDMDevCollectionS1200 = TListaeSocial<TDMDevCollectionItemS1200>;

class TEvtRemun : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TeS1200IdeTrabalhador ideTrabalhador;
  TDMDevCollectionS1200 dmDev;

  void GerarIdeTrabalhador(TGruposeSocial &AGrupos);
  void GerarInfoComplem(TGruposeSocial &AGrupos, const TInfoComplem &AInfo);
  void GerarSucessaoVinc(TGruposeSocial &AGrupos, const TSucessaoVinc &ASucessao);
  void GerarDmDev(TGruposeSocial &AGrupos);
  void GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo);
  // Takes the same list type as GerarIdeEstabLotAnt, so the compiler cannot catch a swapped call;
  // the caller has to know which of the two inner lists is filled.
  void GerarIdeEstabLotApur(TGruposeSocial &AGrupos, const TIdeEstabLotCollectionS1200 &AList);
  // Both remuneration lists have one type, so ATag has to tell which group is meant.
  void GerarRemunPer(TGruposeSocial &AGrupos, const TRemunPer1200Collection &AList, std::string_view ATag);
  void GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo);
  void GerarIdeADC(TGruposeSocial &AGrupos, const TIdeADCCollection &AList);
  void GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList);
  void GerarIdeEstabLotAnt(TGruposeSocial &AGrupos, const TIdeEstabLotCollectionS1200 &AList);
  void GerarInfoComplCont(TGruposeSocial &AGrupos, const TInfoComplCont &AInfo);

 protected:
  TQuadroUnidade Quadro() const override {
    // Designated initialisers have to follow the order in which TQuadroUnidade declares its
    // fields; a field left out keeps its default.
    return {.Raiz = "evtRemun", .PermiteIndGuia = true, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void LerIdeTrabalhadorIni(const vero::rtl::TCustomIniFile &AIni);
  void LerDmDevIni(const vero::rtl::TCustomIniFile &AIni);
};

// Binds the event class to teS1200 at compile time, which lets EvtRemun hand out the concrete type
// without a cast at the caller.
class TS1200CollectionItem : public TeSocialItemUnidade<TEvtRemun, TTipoEvento::teS1200> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtRemun &EvtRemun() { return EventoTipado(); }
};

class TS1200Collection : public TeSocialColecaoUnidade<TS1200CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1200
