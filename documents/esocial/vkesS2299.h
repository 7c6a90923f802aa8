/*
 * Holds the model of the termination event and the event class that writes and reads it.
 * TEvtDeslig owns a TInfoDeslig, which holds the amounts in TVerbasRescS2299 as a list of
 * statements, each split by period and then by establishment. The XML methods and the INI readers
 * work on this one model, so a value read from the INI is what GerarDados later writes. Some
 * members have no place in the XML and are only carried along.
 */
#pragma once
// The end of an employment contract: the reason and dates, alimony, the
// successor or the new holder, and the amounts paid on termination per
// statement, for the period of assessment and for earlier periods.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2299 {

// The new holder; the group is written only for reason "34" and with cpfSubstituto filled.
class TtransfTit {
 public:
  std::string cpfSubstituto;
  TDateTime dtNascto = 0;
};

class TRemunAposDeslig {
 public:
  // Code "0", the first value, means none and leaves the group out.
  tpIndRemun indRemun = tpIndRemun::irm0;
  TDateTime dtFimRemun = 0;
};

// Both texts may be empty: the table gives them a minimum length of 0.
struct TConsigFGTSItem {
  std::string insConsig;
  std::string nrContr;
};
using TConsigFGTSCollection = TListaeSocial<TConsigFGTSItem>;

// A blank nrProcJud stands for no case and keeps the group out of the XML.
class TProcCS {
 public:
  std::string nrProcJud;
};

struct TIdePeriodoItem {
  std::string perRef;
  TideEstabLotCollection ideEstabLot;
};
using TIdePeriodoCollection = TListaeSocial<TIdePeriodoItem>;

// An agreement or other ground for earlier pay, with the periods it covers. dtAcConv at 0 means no
// date.
struct TIdeADCItem {
  TDateTime dtAcConv = 0;
  tpTpAcConv tpAcConv = tpTpAcConv::tacA;
  std::string compAcConv;
  std::string dsc;
  TIdePeriodoCollection idePeriodo;
};
using TIdeADCCollection = TListaeSocial<TIdeADCItem>;

// Establishments with the pay of the current period; the earlier ones hang under TInfoPerAnt, one
// level deeper for the agreement and one for the period.
class TInfoPerApur {
 public:
  TideEstabLotCollection ideEstabLot;
};

class TInfoPerAnt {
 public:
  TIdeADCCollection ideADC;
};

struct TInfoTrabIntermItem {
  std::string codConv;
};
using TInfoTrabIntermCollection = TListaeSocial<TInfoTrabIntermItem>;

// One pay statement of the termination.
struct TDMDevCollectionItemS2299 {
  std::string ideDmDev;
  // An optional part: infoPerApurInst() tells whether it is there and is asked before
  // infoPerApur() when writing.
  VERO_ESOCIAL_PARTE(TInfoPerApur, infoPerApur)
  VERO_ESOCIAL_PARTE(TInfoPerAnt, infoPerAnt)
  // Kept in the model only.
  TInfoTrabIntermCollection infoTrabInterm;
  // Written only together with infoRRA; a yes without that part is left out.
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::snfNada;
  std::string notAFT;
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
};
using TDmDevCollectionS2299 = TListaeSocial<TDMDevCollectionItemS2299>;

// Adds to the shared base the two groups of this event. The legal cases and infoMV used with it
// come from the base.
struct TVerbasRescS2299 : TVerbasResc {
  TDmDevCollectionS2299 dmDev;
  TProcCS procCS;
};

class TInfoDeslig {
 public:
  // Two digits of the published table; its number drives the conditions.
  std::string mtvDeslig;
  TDateTime dtDeslig = 0;
  // Yes is also the INI default; it is this flag that lets dtProjFimAPI into the XML.
  tpSimNao indPagtoAPI = tpSimNao::tpSim;
  TDateTime dtProjFimAPI = 0;
  tpPensaoAlim pensAlim = tpPensaoAlim::paNenhum;
  double percAliment = 0;
  double vrAlim = 0;
  // nrCertObito, indCumprParc, observacao, infoASO and qtdDiasInterm are
  // kept in the model only.
  std::string nrCertObito;
  std::string nrProcTrab;
  // Only a yes is ever written, and not for every reason; no and unset both leave the tag out.
  tpSimNaoFacultativo indPDV = tpSimNaoFacultativo::snfNada;
  tpIndCumprParc indCumprParc = tpIndCumprParc::icprIntegral;
  std::string observacao;
  TObservacoesCollection observacoes;
  TSucessaoVinc2 sucessaoVinc;
  VERO_ESOCIAL_PARTE(TVerbasRescS2299, verbasResc)
  TQuarentena quarentena;
  TConsigFGTSCollection consigFGTS;
  TInfoASO infoASO;
  TtransfTit transfTit;
  // -1 means not given, so 0 remains a real count of days.
  int qtdDiasInterm = -1;
  TMudancaCPF3 mudancaCPF;
  VERO_ESOCIAL_PARTE(TinfoIntermCollection, infoInterm)
  TDateTime dtAvPrv = 0;
  TRemunAposDeslig remunAposDeslig;
};

class TEvtDeslig : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TInfoDeslig infoDeslig;

  // Writes the group and decides by reason which of the parts below are called.
  void GerarInfoDeslig(TGruposeSocial &AGrupos);
  void GerarSucessaoVinc(TGruposeSocial &AGrupos, const TSucessaoVinc2 &ASucessao);
  void GerarTransfTit(TGruposeSocial &AGrupos, const TtransfTit &ATransf);
  void GerarVerbasResc(TGruposeSocial &AGrupos, TVerbasRescS2299 &AVerbas);
  void GerarDmDev(TGruposeSocial &AGrupos, const TDmDevCollectionS2299 &AList);
  void GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo);
  void GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo);
  void GerarIdeADC(TGruposeSocial &AGrupos, const TIdeADCCollection &AList);
  void GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList);
  void GerarProcCS(TGruposeSocial &AGrupos, const TProcCS &AProc);
  void GerarRemunAposDeslig(TGruposeSocial &AGrupos, const TRemunAposDeslig &ARemun);
  void GerarConsigFGTS(TGruposeSocial &AGrupos, const TConsigFGTSCollection &AList);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtDeslig", .PermiteIndGuia = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  // The reading of verbasResc is split in two: the statements with their nested sections, then the
  // groups that stand beside them.
  void LerDmDevIni(const vero::rtl::TCustomIniFile &AIni);
  void LerVerbasRestoIni(const vero::rtl::TCustomIniFile &AIni);
};

// Binds the event class to its type code and gives callers the event under its own type.
class TS2299CollectionItem : public TeSocialItemUnidade<TEvtDeslig, TTipoEvento::teS2299> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtDeslig &EvtDeslig() { return EventoTipado(); }
};

class TS2299Collection : public TeSocialColecaoUnidade<TS2299CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2299
