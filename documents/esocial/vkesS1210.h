/*
 * Models one beneficiary's payments as a tree of plain records and declares the event class that
 * fills it from an INI file and writes it out as nested groups. The root is TEvtPgtos::ideBenef,
 * which branches into infoPgto for the payments and infoIRComplem for the tax complement.
 * LerDadosIni is the entry for reading, and GerarDados is the entry for writing, handing ideBenef
 * to GerarIdeBenef. Lists nest inside their parent records, so a child carries no key back to its
 * parent and has meaning only through its place in the tree.
 */
#pragma once
// The payments made to one beneficiary in a period: each payment with its
// date, kind, statement and net value, the foreign tax data of a resident
// abroad, and the income-tax complement per beneficiary (dependants,
// deductions per revenue code, health plans, reimbursements). The payment
// details under each payment are kept in the model only: the layout no
// longer carries them.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s1210 {

// ---- payment details (model only) ----

struct TRubricasComPensaoItem : TRubricaCollectionItem {
  // Deriving from the shared rubric item keeps that item's fields and adds the alimony list below
  // it, so only details typed with this item can hold alimony per rubric.
  VERO_ESOCIAL_PARTE(TPensaoAlimCollection, penAlim)
};
using TRubricasComPensaoCollection = TListaeSocial<TRubricasComPensaoItem>;

// The two rubric parts differ in type: retPgtoTot can carry alimony under each rubric, while
// infoPgtoParc uses the shared list without that addition.
struct TdetPgtoFlItem {
  std::string perRef;
  std::string ideDmDev;
  // Spelled indPagtoTt here but indPgtoTt in TDetPgtoBenPr, so code handling both records must
  // name each member separately.
  tpSimNao indPagtoTt = tpSimNao::tpSim;
  double vrLiq = 0;
  std::string nrRecArq;
  VERO_ESOCIAL_PARTE(TRubricasComPensaoCollection, retPgtoTot)
  VERO_ESOCIAL_PARTE(TRubricaCollection, infoPgtoParc)
};
using TdetPgtoFlCollection = TListaeSocial<TdetPgtoFlItem>;

// A payment holds one of these, not a list, unlike the other detail records.
class TDetPgtoBenPr {
 public:
  std::string perRef;
  std::string ideDmDev;
  tpSimNao indPgtoTt = tpSimNao::tpSim;
  double vrLiq = 0;
  VERO_ESOCIAL_PARTE(TRubricaCollection, retPgtoTot)
  VERO_ESOCIAL_PARTE(TRubricaCollection, infoPgtoParc)
};

// The rubrics in detRubrFer are a direct member, so the list exists, possibly empty, as soon as
// the item does.
struct TDetPgtoFerItem {
  int codCateg = 0;
  TDateTime dtIniGoz = 0;
  int qtDias = 0;
  double vrLiq = 0;
  TRubricasComPensaoCollection detRubrFer;
  std::string matricula;
};
using TDetPgtoFerCollection = TListaeSocial<TDetPgtoFerItem>;

struct TInfoPgtoAntItem {
  // Value-initialised, so it starts at the type's zero value instead of being indeterminate; the
  // other coded fields name their default.
  tpCodIncIRRF tpBcIRRF{};
  double vrBcIRRF = 0;
};
using TInfoPgtoAntCollection = TListaeSocial<TInfoPgtoAntItem>;

struct TDetPgtoAntItem {
  int codCateg = 0;
  TInfoPgtoAntCollection infoPgtoAnt;
};
using TDetPgtoAntCollection = TListaeSocial<TDetPgtoAntItem>;

class TPgtoExt {
 public:
  TIdePais idePais;
  TEndExt endExt;
};

// ---- payments ----

class TInfoPgtoExt {
 public:
  // The kind of tax number starts at inifComNIF, so a record with an empty nifBenef and this field
  // untouched still says that a number exists.
  tpIndNIF indNIF = tpIndNIF::inifComNIF;
  std::string nifBenef;
  int frmTribut = 0;
  TEndExtV110 endExt;
};

// Two members have nearly the same name: idePgtoExt is a TPgtoExt held directly, while infoPgtoExt
// is a TInfoPgtoExt declared as a part, and the latter is the type GerarInfoPgtoExt accepts.
struct TInfoPgtoItem {
  TDateTime dtPgto = 0;
  tpTpPgto tpPgto = tpTpPgto::tpg1;
  // Residence in the country is the starting value, so a payment to someone abroad has to set this
  // explicitly.
  tpSimNao indResBr = tpSimNao::tpSim;
  TdetPgtoFlCollection detPgtoFl;
  VERO_ESOCIAL_PARTE(TDetPgtoBenPr, detPgtoBenPr)
  VERO_ESOCIAL_PARTE(TDetPgtoFerCollection, detPgtoFer)
  VERO_ESOCIAL_PARTE(TDetPgtoAntCollection, detPgtoAnt)
  TPgtoExt idePgtoExt;
  VERO_ESOCIAL_PARTE(TInfoPgtoExt, infoPgtoExt)
  std::string perRef;
  // The statement, period and net value here belong to the payment itself. The detail records have
  // fields of the same names, and nothing in these types keeps the copies equal.
  std::string ideDmDev;
  double vrLiq = 0;
  // A country code; above 105 it marks a resident abroad.
  std::string paisResidExt;
};
using TInfoPgtoCollection = TListaeSocial<TInfoPgtoItem>;

// ---- income-tax complement ----

struct TinfoDepCollectionItem {
  std::string cpfDep;
  TDateTime dtNascto = 0;
  std::string nome;
  // Starts at snfNada, neither yes nor no, so an unanswered flag stays distinct from a refusal.
  // tpDep has no such neutral start and begins at tdep01.
  tpSimNaoFacultativo depIRRF = tpSimNaoFacultativo::snfNada;
  tpTpDep tpDep = tpTpDep::tdep01;
  std::string descrDep;
};
using TinfoDepCollection = TListaeSocial<TinfoDepCollectionItem>;

// The amount belongs to the pair of tpRend and cpfDep, so one dependant can appear in several
// items with different income kinds. The list type does not show a duplicate check.
struct TdedDepenCollectionItem {
  int tpRend = 0;
  std::string cpfDep;
  double vlrDedDep = 0;
};
using TdedDepenCollection = TListaeSocial<TdedDepenCollectionItem>;

struct TpenAlimCollectionItem {
  int tpRend = 0;
  std::string cpfDep;
  double vlrDedPenAlim = 0;
};
using TpenAlimCollection = TListaeSocial<TpenAlimCollectionItem>;

// Four independent amounts, the last two with names ending in 13. None is derived from another, so
// the filler sets each one and those left alone stay 0.
struct TprevidComplCollectionItem {
  tpTpPrev tpPrev = tpTpPrev::tprvPrivada;
  std::string cnpjEntidPC;
  double vlrDedPC = 0;
  double vlrPatrocFunp = 0;
  double vlrDedPC13 = 0;
  double vlrPatrocFunp13 = 0;
};
using TprevidComplCollection = TListaeSocial<TprevidComplCollectionItem>;

struct TbenefPenCollectionItem {
  std::string cpfDep;
  double vlrDepenSusp = 0;
};
using TbenefPenCollection = TListaeSocial<TbenefPenCollectionItem>;

// The amount vlrDedSusp stands for the whole deduction, while benefPen can split suspended amounts
// by dependant; the record itself does not reconcile the two.
struct TdedSuspCollectionItem {
  tpIndTpDeducao indTpDeducao = tpIndTpDeducao::itd1;
  double vlrDedSusp = 0;
  std::string cnpjEntidPC;
  double vlrPatrocFunp = 0;
  VERO_ESOCIAL_PARTE(TbenefPenCollection, benefPen)
};
using TdedSuspCollection = TListaeSocial<TdedSuspCollectionItem>;

// One set of amounts per value of indApuracao, so a process with figures for two kinds of period
// needs two items, each with its own suspended deductions.
struct TinfoValoresCollectionItem {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  double vlrNRetido = 0;
  double vlrDepJud = 0;
  double vlrCmpAnoCal = 0;
  double vlrCmpAnoAnt = 0;
  double vlrRendSusp = 0;
  VERO_ESOCIAL_PARTE(TdedSuspCollection, dedSusp)
};
using TinfoValoresCollection = TListaeSocial<TinfoValoresCollectionItem>;

// Top of a four-level chain: process, infoValores, dedSusp, benefPen. An amount at the bottom can
// be traced to its process only by walking down from here.
struct TinfoProcRetCollectionItem {
  tpTpProcRet tpProcRet = tpTpProcRet::tprAdministrativo;
  std::string nrProcRet;
  // Kept as text, so leading zeros and an empty code survive; the s1220 record of the same name
  // uses an integer instead.
  std::string codSusp;
  VERO_ESOCIAL_PARTE(TinfoValoresCollection, infoValores)
};
using TinfoProcRetCollection = TListaeSocial<TinfoProcRetCollectionItem>;

// Everything below is grouped by the revenue code in tpCR, so the same dependant may recur under
// several codes with different deductions.
struct TinfoIRCRCollectionItem {
  std::string tpCR;
  VERO_ESOCIAL_PARTE(TdedDepenCollection, dedDepen)
  VERO_ESOCIAL_PARTE(TpenAlimCollection, penAlim)
  VERO_ESOCIAL_PARTE(TprevidComplCollection, previdCompl)
  VERO_ESOCIAL_PARTE(TinfoProcRetCollection, infoProcRet)
};
using TinfoIRCRCollection = TListaeSocial<TinfoIRCRCollectionItem>;

struct TinfoDepSauCollectionItem {
  std::string cpfDep;
  double vlrSaudeDep = 0;
};
using TinfoDepSauCollection = TListaeSocial<TinfoDepSauCollectionItem>;

// The holder's cost is vlrSaudeTit and each dependant's cost sits in infoDepSau; they are separate
// figures, and none is a total of the others.
struct TplanSaudeCollectionItem {
  std::string cnpjOper;
  std::string regANS;
  double vlrSaudeTit = 0;
  VERO_ESOCIAL_PARTE(TinfoDepSauCollection, infoDepSau)
};
using TplanSaudeCollection = TListaeSocial<TplanSaudeCollectionItem>;

// A reimbursement of the holder or of a dependant.
struct TdetReembItem {
  // The holder and dependant names below are aliases of this one type, so the compiler accepts a
  // holder's list where a dependant's is meant, and the two cannot be told apart by overloading.
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  double vlrReemb = 0;
  double vlrReembAnt = 0;
};
using TdetReembTitCollectionItem = TdetReembItem;
using TdetReembDepCollectionItem = TdetReembItem;
using TdetReembTitCollection = TListaeSocial<TdetReembTitCollectionItem>;
using TdetReembDepCollection = TListaeSocial<TdetReembDepCollectionItem>;

struct TinfoReembDepCollectionItem {
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TdetReembDepCollection, detReembDep)
};
using TinfoReembDepCollection = TListaeSocial<TinfoReembDepCollectionItem>;

// The holder's reimbursements hang directly here, while those of dependants take one more level,
// infoReembDep, because they must first be grouped by cpfBenef.
struct TInfoReembMedCollectionItem {
  std::string indOrgReemb;
  std::string cnpjOper;
  std::string regANS;
  VERO_ESOCIAL_PARTE(TdetReembTitCollection, detReembTit)
  VERO_ESOCIAL_PARTE(TinfoReembDepCollection, infoReembDep)
};
using TInfoReembMedCollection = TListaeSocial<TInfoReembMedCollectionItem>;

// Starts with dtLaudo at 0, which is an unset date and not the current day.
struct TinfoIRComplemCollectionItem {
  TDateTime dtLaudo = 0;
  VERO_ESOCIAL_PARTE(TinfoDepCollection, infoDep)
  VERO_ESOCIAL_PARTE(TinfoIRCRCollection, infoIRCR)
  VERO_ESOCIAL_PARTE(TplanSaudeCollection, planSaude)
  VERO_ESOCIAL_PARTE(TInfoReembMedCollection, infoReembMed)
  VERO_ESOCIAL_PARTE(TperAnt, perAnt)
};
using TinfoIRComplemCollection = TListaeSocial<TinfoIRComplemCollectionItem>;

// ---- beneficiary ----

class TDeps {
 public:
  double vrDedDep = 0;
};

// The two lists are direct members and can be walked at once, empty or not; deps is a declared
// part instead.
class TIdeBenef {
 public:
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TDeps, deps)
  TInfoPgtoCollection infoPgto;
  TinfoIRComplemCollection infoIRComplem;
};

// The writers take their list as an argument instead of reading ideBenef, so each handles only its
// own level and leaves the choice of data to the caller.
class TEvtPgtos : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBenef ideBenef;

  void GerarIdeBenef(TGruposeSocial &AGrupos, const TIdeBenef &AIde);
  void GerarInfoPgto(TGruposeSocial &AGrupos, const TInfoPgtoCollection &AList);
  void GerarInfoPgtoExt(TGruposeSocial &AGrupos, const TInfoPgtoExt &AInfo);
  void GerarInfoIRComplem(TGruposeSocial &AGrupos, const TinfoIRComplemCollection &AList);
  void GerarInfoDep(TGruposeSocial &AGrupos, const TinfoDepCollection &AList);
  void GerarInfoIRCR(TGruposeSocial &AGrupos, const TinfoIRCRCollection &AList);
  void GerarDedDepen(TGruposeSocial &AGrupos, const TdedDepenCollection &AList);
  void GerarPenAlim(TGruposeSocial &AGrupos, const TpenAlimCollection &AList);
  void GerarPrevidCompl(TGruposeSocial &AGrupos, const TprevidComplCollection &AList);
  // This writer and the next three follow the nesting of the process records, one per level.
  void GerarInfoProcRet(TGruposeSocial &AGrupos, const TinfoProcRetCollection &AList);
  void GerarInfoValores(TGruposeSocial &AGrupos, const TinfoValoresCollection &AList);
  void GerarDedSusp(TGruposeSocial &AGrupos, const TdedSuspCollection &AList);
  void GerarBenefPen(TGruposeSocial &AGrupos, const TbenefPenCollection &AList);
  void GerarPlanSaude(TGruposeSocial &AGrupos, const TplanSaudeCollection &AList);
  void GerarInfoDepSau(TGruposeSocial &AGrupos, const TinfoDepSauCollection &AList);
  void GerarInfoReembMed(TGruposeSocial &AGrupos, const TInfoReembMedCollection &AList);
  void GerarDetReembTit(TGruposeSocial &AGrupos, const TdetReembTitCollection &AList);
  void GerarInfoReembDep(TGruposeSocial &AGrupos, const TinfoReembDepCollection &AList);
  void GerarDetReembDep(TGruposeSocial &AGrupos, const TdetReembDepCollection &AList);

 protected:
  // Designated initialisers must keep the order in which TQuadroUnidade declares its members, and
  // a member left out keeps its own default.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtPgtos", .PermiteIndGuia = true, .GeraIndApuracao = false, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarIdeBenef(AGrupos, ideBenef); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void LerInfoPgtoIni(const vero::rtl::TCustomIniFile &AIni);
  // Fills the payment it is given by reference, while the INI file stays const.
  void LerDetalhesPgtoIni(const vero::rtl::TCustomIniFile &AIni, const std::string &AI, TInfoPgtoItem &APgto);
  void LerInfoIRComplemIni(const vero::rtl::TCustomIniFile &AIni);
};

// Ties the event class to its type code at compile time; EvtPgtos hands out a reference, so
// changes made through it reach the event held by the item.
class TS1210CollectionItem : public TeSocialItemUnidade<TEvtPgtos, TTipoEvento::teS1210> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtPgtos &EvtPgtos() { return EventoTipado(); }
};

class TS1210Collection : public TeSocialColecaoUnidade<TS1210CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1210
