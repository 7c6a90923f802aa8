/*
 * Holds the record tree for one beneficiary and the event class that writes it. A caller fills
 * ideBenef through the event, and GerarDados then starts the output at GerarIdeBenef, which
 * descends into infoIR and its parts. The same deduction lists serve two places in the tree, so
 * their writers take a flag saying which amount applies.
 */
#pragma once
// The income-tax information of one beneficiary for one period: the
// dependants, the deductions from taxable income and their details, the
// collective health plans, the medical reimbursements and the processes
// that suspend withholding. The caller fills it field by field; the INI
// form carries nothing of it.

#include <cstdint>
#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1220 {

// Since relDep starts at rd01, a relation the caller forgets looks the same as a deliberate choice
// of that code.
struct TIdeDepCollectionItem {
  std::string cpfDep;
  TDateTime dtNascto = 0;
  std::string nome;
  tpRelDep relDep = tpRelDep::rd01;
  std::string descrDep;
};
using TIdeDepCollection = TListaeSocial<TIdeDepCollectionItem>;

// The three deduction records hold the value and the suspended value:
// under infoIR the first is written, under infoProcRet the second.
struct TDedDepenCollectionItem {
  std::string cpfDep;
  double vlrDeducao = 0;
  double vlrDedSusp = 0;
};
using TDedDepenCollection = TListaeSocial<TDedDepenCollectionItem>;

struct TPenAlimCollectionItem {
  std::string cpfDep;
  double vlrPensao = 0;
  double vlrPensaoSusp = 0;
};
using TPenAlimCollection = TListaeSocial<TPenAlimCollectionItem>;

// Keyed by the pension entity's CNPJ, where the two records above use the dependant's CPF.
struct TPrevidComplCollectionItem {
  std::string cnpjEntidPC;
  double vlrDedPC = 0;
  double vlrDedPCSusp = 0;
};
using TPrevidComplCollection = TListaeSocial<TPrevidComplCollectionItem>;

// Only a container for two optional lists, which is why its group is written without fields.
struct TInfoComplemDedCollectionItem {
  VERO_ESOCIAL_PARTE(TPenAlimCollection, penAlim)
  VERO_ESOCIAL_PARTE(TPrevidComplCollection, previdCompl)
};
using TInfoComplemDedCollection = TListaeSocial<TInfoComplemDedCollectionItem>;

struct TInfoDepCollectionItem {
  std::string cpfDep;
  double vlrSaude = 0;
};
using TInfoDepCollection = TListaeSocial<TInfoDepCollectionItem>;

struct TPlanSaudeCollectionItem {
  std::string cnpjOper;
  // An integer here, though text in the s1210 records, so 0 cannot be told apart from a
  // registration never given.
  int regANS = 0;
  double vlrSaude = 0;
  VERO_ESOCIAL_PARTE(TInfoDepCollection, infoDep)
};
using TPlanSaudeCollection = TListaeSocial<TPlanSaudeCollectionItem>;

// A reimbursement of the holder or of a dependant.
struct TDetReembCollectionItem {
  // The holder and dependant lists below are the same type under two names; which layout applies
  // depends on the writer called, not on the type.
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  double vlrReemb = 0;
  double vlrReembAnt = 0;
};
using TDetReembTitCollectionItem = TDetReembCollectionItem;
using TDetReembDepCollectionItem = TDetReembCollectionItem;
using TDetReembTitCollection = TListaeSocial<TDetReembTitCollectionItem>;
using TDetReembDepCollection = TListaeSocial<TDetReembDepCollectionItem>;

struct TInfoReembDepCollectionItem {
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TDetReembDepCollection, detReembDep)
};
using TInfoReembDepCollection = TListaeSocial<TInfoReembDepCollectionItem>;

struct TInfoReembMedCollectionItem {
  // Written in its digits and limited to one character, so only 0 to 9 fit.
  int indOrgReemb = 0;
  std::string cnpjOper;
  int regANS = 0;
  VERO_ESOCIAL_PARTE(TDetReembTitCollection, detReembTit)
  VERO_ESOCIAL_PARTE(TInfoReembDepCollection, infoReembDep)
};
using TInfoReembMedCollection = TListaeSocial<TInfoReembMedCollectionItem>;

// Reuses the three deduction records, whose suspended amounts are the ones written from here; a
// value put in the plain field does not appear under a process.
struct TInfoProcRetCollectionItem {
  tpTpProcRet tpProcRet = tpTpProcRet::tprAdministrativo;
  std::string nrProcRet;
  // Needs 64 bits: a code of fourteen digits far exceeds 2147483647, the largest 32-bit signed
  // value.
  int64_t codSusp = 0;
  VERO_ESOCIAL_PARTE(TPenAlimCollection, penAlim)
  VERO_ESOCIAL_PARTE(TPrevidComplCollection, previdCompl)
  VERO_ESOCIAL_PARTE(TDedDepenCollection, dedDepen)
};
using TInfoProcRetCollection = TListaeSocial<TInfoProcRetCollectionItem>;

// The three amounts are stored, not computed from the lists below them, so changing a list does
// not update them.
struct TInfoIR {
  double vlrDedPC = 0;
  double vlrDedPensao = 0;
  double vlrDedDepen = 0;
  VERO_ESOCIAL_PARTE(TDedDepenCollection, dedDepen)
  VERO_ESOCIAL_PARTE(TInfoComplemDedCollection, infoComplemDed)
  VERO_ESOCIAL_PARTE(TPlanSaudeCollection, planSaude)
  VERO_ESOCIAL_PARTE(TInfoReembMedCollection, infoReembMed)
  VERO_ESOCIAL_PARTE(TInfoProcRetCollection, infoProcRet)
};

// ideDep is tested for presence before writing, while infoIR is a direct member and is written for
// every beneficiary.
struct TIdeBenef {
  std::string cpfBenef;
  VERO_ESOCIAL_PARTE(TIdeDepCollection, ideDep)
  TInfoIR infoIR;
};

class TEvtInfoIR : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBenef ideBenef;

  // Reads nothing and builds nothing: the event is filled by its caller.
  bool LerArqIni(const std::string &) override { return true; }

  void GerarIdeBenef(TGruposeSocial &AGrupos);
  void GerarIdeDep(TGruposeSocial &AGrupos, const TIdeDepCollection &AList);
  void GerarInfoIR(TGruposeSocial &AGrupos, const TInfoIR &AInfo);
  // ASuspenso is chosen by the parent group: false under infoIR or infoComplemDed, true under
  // infoProcRet.
  void GerarDedDepen(TGruposeSocial &AGrupos, const TDedDepenCollection &AList, bool ASuspenso);
  void GerarInfoComplemDed(TGruposeSocial &AGrupos, const TInfoComplemDedCollection &AList);
  void GerarPenAlim(TGruposeSocial &AGrupos, const TPenAlimCollection &AList, bool ASuspenso);
  void GerarPrevidCompl(TGruposeSocial &AGrupos, const TPrevidComplCollection &AList, bool ASuspenso);
  void GerarPlanSaude(TGruposeSocial &AGrupos, const TPlanSaudeCollection &AList);
  void GerarInfoDep(TGruposeSocial &AGrupos, const TInfoDepCollection &AList);
  void GerarInfoReembMed(TGruposeSocial &AGrupos, const TInfoReembMedCollection &AList);
  void GerarDetReembTit(TGruposeSocial &AGrupos, const TDetReembTitCollection &AList);
  void GerarInfoReembDep(TGruposeSocial &AGrupos, const TInfoReembDepCollection &AList);
  void GerarDetReembDep(TGruposeSocial &AGrupos, const TDetReembDepCollection &AList);
  void GerarInfoProcRet(TGruposeSocial &AGrupos, const TInfoProcRetCollection &AList);

 protected:
  // The initialisers follow the declaration order of TQuadroUnidade, and the members not named
  // keep their defaults.
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtInfoIR", .GeraIndApuracao = false}; }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarIdeBenef(AGrupos); }
  // Left empty so that a call from the base cannot alter what the caller has filled in.
  void LerDadosIni(const vero::rtl::TCustomIniFile &) override {}
};

// Binds the event class to its type code; EvtInfoIR returns a reference through which the caller
// fills the event in place.
class TS1220CollectionItem : public TeSocialItemUnidade<TEvtInfoIR, TTipoEvento::teS1220> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtInfoIR &EvtInfoIR() { return EventoTipado(); }
};

class TS1220Collection : public TeSocialColecaoUnidade<TS1220CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1220
