/*
 * Models the event as a tree of plain structs with fixed starting values, to be filled by the
 * reading overrides of TEvtIrrfBenef. The tree hangs from ideTrabalhador, which branches into the
 * payment statements (dmDev), the consolidated totals (totInfoIR) and the complementary data
 * (infoIRComplem). Groups declared through VERO_ESOCIAL_PARTE may be absent, so a consumer has to
 * ask for presence at each such step before using what lies below it. TS5002 pairs the event with
 * its type code and hands it out through EvtIrrfBenef().
 */
#pragma once
// S-5002: the income-tax view of one beneficiary's payments of a period,
// as the government computed it. Only read. Its records and lists exist
// once the document has their group, but perAnt and endExt, always there.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5002 {

struct TInfoProcJudRubCollectionItem {
  std::string nrProc;
  std::string ufVara;
  int codMunic = 0;
  int idVara = 0;
};
using TInfoProcJudRubCollection = TListaeSocial<TInfoProcJudRubCollectionItem>;

struct TinfoIRCollectionItem {
  int tpInfoIR = 0;
  double valor = 0;
  std::string descRendimento;
  // The processes hang off the single income line, not the statement, so two lines of one
  // statement can name different ones.
  VERO_ESOCIAL_PARTE(TInfoProcJudRubCollection, infoProcJudRub)
};
using TinfoIRCollection = TListaeSocial<TinfoIRCollectionItem>;

// The monthly total per revenue code; the consolidated total has the same
// fields but vlrCRMenSusp.
struct TconsolidApurMenCollectionItem {
  std::string CRMen;
  // Amounts are binary doubles that start at 0. A 0 therefore does not tell a zero amount from an
  // absent tag, and sums should be compared with a tolerance: 0.1 + 0.2 is not exactly 0.3.
  double vlrRendTrib = 0, vlrRendTrib13 = 0, vlrPrevOficial = 0, vlrPrevOficial13 = 0, vlrCRMen = 0,
         vlrCR13Men = 0, vlrParcIsenta65 = 0, vlrParcIsenta65Dec = 0, vlrDiarias = 0, vlrAjudaCusto = 0,
         vlrIndResContrato = 0, vlrAbonoPec = 0, vlrRendMoleGrave = 0, vlrRendMoleGrave13 = 0, vlrAuxMoradia = 0,
         vlrBolsaMedico = 0, vlrBolsaMedico13 = 0, vlrJurosMora = 0, vlrIsenOutros = 0;
  std::string descRendimento;
};
using TconsolidApurMenCollection = TListaeSocial<TconsolidApurMenCollectionItem>;

// Inheritance shares the fields but not the list type: the monthly and the consolidated lists are
// separate instantiations, so code meant for both has to work item by item or be a template.
struct TTotApurMenCollectionItem : TconsolidApurMenCollectionItem {
  double vlrCRMenSusp = 0;
};
using TTotApurMenCollection = TListaeSocial<TTotApurMenCollectionItem>;

struct TTotApurDiaCollectionItem {
  int perApurDia = 0;
  std::string CRDia;
  int frmTribut = 0;
  // Held as a number, so leading zeros are lost: a code written 063 would be kept as 63.
  int paisResidExt = 0;
  double vlrPagoDia = 0;
  double vlrCRDia = 0;
  double vlrCRDiaSusp = 0;
};
using TTotApurDiaCollection = TListaeSocial<TTotApurDiaCollectionItem>;

struct TInfoPgtoExt {
  int paisResidExt = 0;
  // Starts at inifComNIF before anything is read, so this value alone does not show that nifBenef
  // was given; check that text for empty.
  tpIndNIF indNIF = tpIndNIF::inifComNIF;
  std::string nifBenef;
  int frmTribut = 0;
  TEndExtV110 endExt;
};

// The totals in here belong to one statement, while totInfoIR, beside the dmDev list, is for the
// beneficiary as a whole. The five parts are independent of each other: having totApurMen does not
// imply having totApurDia.
struct TdmDevCollectionItem {
  std::string perRef;
  std::string ideDmDev;
  int tpPgto = 0;
  TDateTime dtPgto = 0;
  int codCateg = 0;
  VERO_ESOCIAL_PARTE(TinfoIRCollection, infoIR)
  VERO_ESOCIAL_PARTE(TTotApurMenCollection, totApurMen)
  VERO_ESOCIAL_PARTE(TTotApurDiaCollection, totApurDia)
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
  VERO_ESOCIAL_PARTE(TInfoPgtoExt, infoPgtoExt)
};
using TdmDevCollection = TListaeSocial<TdmDevCollectionItem>;

// Wraps a single list because consolidApurMen is nested inside totInfoIR. A consumer has two
// presence checks to pass, first the record and then its list.
struct TtotInfoIR {
  VERO_ESOCIAL_PARTE(TconsolidApurMenCollection, consolidApurMen)
};

// The name and birth date of a dependant are kept here; the deduction, alimony, suspension and
// health-plan items carry just a cpfDep. Nothing in the types enforces the match, so a lookup must
// allow for a number that has no entry.
struct TideDepCollectionItem {
  std::string cpfDep;
  TDateTime dtNascto = 0;
  std::string nome;
  tpSimNaoFacultativo depIRRF = tpSimNaoFacultativo::snfNada;
  // Value-initialised, so it starts at the value numbered 0, where the other enum fields in these
  // structs name their starting enumerator.
  tpTpDep tpDep{};
  std::string descrDep;
};
using TideDepCollection = TListaeSocial<TideDepCollectionItem>;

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

struct TprevidComplCollectionItem {
  tpTpPrev tpPrev = tpTpPrev::tprvPrivada;
  std::string cnpjEntidPC;
  double vlrDedPC = 0, vlrDedPC13 = 0, vlrPatrocFunp = 0, vlrPatrocFunp13 = 0;
};
using TprevidComplCollection = TListaeSocial<TprevidComplCollectionItem>;

struct TbenefPenCollectionItem {
  std::string cpfDep;
  double vlrDepenSusp = 0;
};
using TbenefPenCollection = TListaeSocial<TbenefPenCollectionItem>;

// vlrDedSusp and the vlrDepenSusp amounts inside benefPen are stored apart; nothing here checks
// that they add up.
struct TdedSuspCollectionItem {
  tpIndTpDeducao indTpDeducao = tpIndTpDeducao::itd1;
  double vlrDedSusp = 0;
  std::string cnpjEntidPC;
  double vlrPatrocFunp = 0;
  VERO_ESOCIAL_PARTE(TbenefPenCollection, benefPen)
};
using TdedSuspCollection = TListaeSocial<TdedSuspCollectionItem>;

struct TinfoValoresCollectionItem {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  double vlrNRetido = 0, vlrDepJud = 0, vlrCmpAnoCal = 0, vlrCmpAnoAnt = 0, vlrRendSusp = 0;
  VERO_ESOCIAL_PARTE(TdedSuspCollection, dedSusp)
};
using TinfoValoresCollection = TListaeSocial<TinfoValoresCollectionItem>;

struct TinfoProcRetCollectionItem {
  tpTpProcRet tpProcRet = tpTpProcRet::tprAdministrativo;
  std::string nrProcRet;
  int codSusp = 0;
  VERO_ESOCIAL_PARTE(TinfoValoresCollection, infoValores)
};
using TinfoProcRetCollection = TListaeSocial<TinfoProcRetCollectionItem>;

// Root of the deepest branch: infoProcRet, infoValores, dedSusp and benefPen sit one inside the
// other, and each may be absent. Reaching a vlrDepenSusp takes a presence check at all four.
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

struct TplanSaudeCollectionItem {
  std::string cnpjOper;
  std::string regANS;
  double vlrSaudeTit = 0;
  VERO_ESOCIAL_PARTE(TinfoDepSauCollection, infoDepSau)
};
using TplanSaudeCollection = TListaeSocial<TplanSaudeCollectionItem>;

// detReembTit and detReembDep carry the same four fields.
struct TdetReembCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  double vlrReemb = 0;
  double vlrReembAnt = 0;
};
using TdetReembTitCollectionItem = TdetReembCollectionItem;
using TdetReembTitCollection = TListaeSocial<TdetReembTitCollectionItem>;
using TdetReembDepCollectionItem = TdetReembCollectionItem;
using TdetReembDepCollection = TListaeSocial<TdetReembDepCollectionItem>;

struct TinfoReembDepCollectionItem {
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TdetReembDepCollection, detReembDep)
};
using TinfoReembDepCollection = TListaeSocial<TinfoReembDepCollectionItem>;

struct TInfoReembMedCollectionItem {
  std::string indOrgReemb;
  std::string cnpjOper;
  std::string regANS;
  // detReembTit and detReembDep resolve to one and the same list type, so a function cannot be
  // overloaded on the two; the caller has to say which one it passes.
  VERO_ESOCIAL_PARTE(TdetReembTitCollection, detReembTit)
  VERO_ESOCIAL_PARTE(TinfoReembDepCollection, infoReembDep)
};
using TInfoReembMedCollection = TListaeSocial<TInfoReembMedCollectionItem>;

struct TinfoIRComplemCollectionItem {
  TDateTime dtLaudo = 0;
  // There is no presence to test on this plain member: look at its contents to learn whether the
  // group was filled.
  TperAnt perAnt;
  VERO_ESOCIAL_PARTE(TideDepCollection, ideDep)
  VERO_ESOCIAL_PARTE(TinfoIRCRCollection, infoIRCR)
  VERO_ESOCIAL_PARTE(TplanSaudeCollection, planSaude)
  VERO_ESOCIAL_PARTE(TInfoReembMedCollection, infoReembMed)
};
using TinfoIRComplemCollection = TListaeSocial<TinfoIRComplemCollectionItem>;

struct TideTrabalhador4 : TideTrabalhador3 {
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TdmDevCollection, dmDev)
  VERO_ESOCIAL_PARTE(TtotInfoIR, totInfoIR)
  VERO_ESOCIAL_PARTE(TinfoIRComplemCollection, infoIRComplem)
};

class TEvtIrrfBenef : public TEventoTotalizador {
 public:
  TideTrabalhador4 ideTrabalhador;

 protected:
  // The returned view must outlive the call. A literal does; a view of a std::string built in here
  // would dangle.
  std::string_view TagEvento() const override { return "evtIrrfBenef"; }
  // The document holds one event: the whole text is searched.
  int NivelIdeEvento() const override { return 1; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5002 : public TTotalizadorDe<TEvtIrrfBenef, TTipoEvento::teS5002> {
 public:
  TEvtIrrfBenef& EvtIrrfBenef() { return Modelo(); }
  // A const TS5002 gives out just a const event, so code that receives one cannot alter the model
  // by this route.
  const TEvtIrrfBenef& EvtIrrfBenef() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5002
