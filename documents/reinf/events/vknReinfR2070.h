/*
 * Models one payment event as a tree of plain structs held by value, plus the class that writes
 * and reads it. The root is the public member ideBenef; below it hang the establishments, and
 * below each establishment its payments to individuals, to legal entities and abroad. LerDadosIni
 * is the hook for filling the event from an INI file and GerarInfo the one for writing it, with
 * private helpers split along the same nesting. A fresh record holds zeros, empty texts and lists,
 * and c1 or cS in its enums, so an untouched code looks the same as one set to that value.
 */
#pragma once
// R-2070, payments of several kinds to one beneficiary (evtPgtosDivs): who
// the beneficiary is, residence abroad, serious illness, and per
// establishment of the payer the payments to individuals and legal
// entities resident in Brazil and to those resident abroad. Every layout
// writes the same structure.

#include <cstdint>
#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2070 {

struct TideAdvogadoCollectionItem {
  TtpInscReinf tpInscAdvogado = TtpInscReinf::c1;
  std::string nrInscAdvogado;
  double vlrAdvogado = 0;
};
using TideAdvogadoCollection = TListaReinf<TideAdvogadoCollectionItem>;

// Shared by TinfoRRACollectionItem and TinfoProcJudCollectionItem, so a field changed here changes
// for both; GerarDespProcJud takes this struct alone and can serve either owner.
struct TdespProcJud {
  double vlrDespCustas = 0;
  double vlrDespAdvogados = 0;
  TideAdvogadoCollection ideAdvogado;
};

struct TorigemRecursos {
  std::string cnpjOrigemRecursos;
};

// Used under payments to individuals and to legal entities alike. GerarInfoProcJud takes the list
// rather than its owner, so one helper fits both.
struct TinfoProcJudCollectionItem {
  std::string nrProcJud;
  std::string codSusp;
  TindOrigemRecursosReinf indOrigemRecursos = TindOrigemRecursosReinf::c1;
  TdespProcJud despProcJud;
  TorigemRecursos origemRecursos;
};
using TinfoProcJudCollection = TListaReinf<TinfoProcJudCollectionItem>;

struct TinfoRRACollectionItem {
  TtpProcReinf tpProcRRA = TtpProcReinf::c1;
  std::string nrProcRRA;
  std::string codSusp;
  std::string natRRA;
  int32_t qtdMesesRRA = 0;
  TdespProcJud despProcJud;
};
using TinfoRRACollection = TListaReinf<TinfoRRACollectionItem>;

struct TdetDeducaoCollectionItem {
  TindTpDeducaoReinf indTpDeducao = TindTpDeducaoReinf::c1;
  double vlrDeducao = 0;
};
using TdetDeducaoCollection = TListaReinf<TdetDeducaoCollectionItem>;

struct TrendIsentoCollectionItem {
  TtpIsencaoReinf tpIsencao = TtpIsencaoReinf::c1;
  double vlrIsento = 0;
  std::string descRendimento;
};
using TrendIsentoCollection = TListaReinf<TrendIsentoCollectionItem>;

struct TdetCompetCollectionItem {
  TindPerReferenciaReinf indPerReferencia = TindPerReferenciaReinf::c1;
  std::string perRefPagto;
  double vlrRendTributavel = 0;
};
using TdetCompetCollection = TListaReinf<TdetCompetCollectionItem>;

struct TcompJud {
  double vlrCompAnoCalend = 0;
  double vlrCompAnoAnt = 0;
};

struct TdepJudicial {
  double vlrDepJudicial = 0;
};

// The date is dtPgto here but dtPagto in the other two payment records, so code carried from one
// kind of payment to another needs the name changed.
struct TpgtoPFCollectionItem {
  TDateTime dtPgto = 0;
  TSimNaoReinf indSuspExig = TSimNaoReinf::cS;
  TSimNaoReinf indDecTerceiro = TSimNaoReinf::cS;
  double vlrRendTributavel = 0;
  double vlrIRRF = 0;
  TdetDeducaoCollection detDeducao;
  TrendIsentoCollection rendIsento;
  TdetCompetCollection detCompet;
  TcompJud compJud;
  TinfoRRACollection infoRRA;
  TinfoProcJudCollection infoProcJud;
  TdepJudicial depJudicial;
};
using TpgtoPFCollection = TListaReinf<TpgtoPFCollectionItem>;

struct TpgtoPJCollectionItem {
  TDateTime dtPagto = 0;
  double vlrRendTributavel = 0;
  double vlrRet = 0;
  TinfoProcJudCollection infoProcJud;
};
using TpgtoPJCollection = TListaReinf<TpgtoPJCollectionItem>;

// Held by value in the establishment, not in a list: an establishment has room for one payment
// abroad, while pgtoPF and pgtoPJ can hold many.
struct TpgtoResidExt {
  TDateTime dtPagto = 0;
  std::string tpRendimento;
  std::string formaTributacao;
  double vlrPgto = 0;
  double vlrRet = 0;
};

struct TideEstabCollectionItem {
  TtpInscReinf tpInsc = TtpInscReinf::c1;
  std::string nrInsc;
  TpgtoPFCollection pgtoPF;
  TpgtoPJCollection pgtoPJ;
  TpgtoResidExt pgtoResidExt;
};
using TideEstabCollection = TListaReinf<TideEstabCollectionItem>;

struct TinfoEnder {
  std::string paisResid;
  std::string dscLograd;
  std::string nrLograd;
  std::string complem;
  std::string bairro;
  std::string cidade;
  std::string codPostal;
};

struct TinfoFiscal {
  TindNIFReinf indNIF = TindNIFReinf::c1;
  std::string nifBenef;
  std::string relFontePagad;
};

// Present in every TideBenef, with no pointer or flag to mark it absent, so a residence abroad has
// to be told from the contents of the fields.
struct TinfoResidExt {
  TinfoEnder infoEnder;
  TinfoFiscal infoFiscal;
};

struct TinfoMolestia {
  TDateTime dtLaudo = 0;
};

struct TideBenef {
  std::string codPgto;
  TtpInscReinf tpInscBenef = TtpInscReinf::c1;
  std::string nrInscBenef;
  std::string nmRazaoBenef;
  TinfoResidExt infoResidExt;
  TinfoMolestia infoMolestia;
  TideEstabCollection ideEstab;
};

class TevtPgtosDivs : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade::TReinfEventoUnidade;

  TideBenef ideBenef;

 protected:
  TQuadroReinf Quadro() const override { return {"evtPgtosDivs", "evtPgtosDivs", "ideBenef"}; }
  void GerarInfo() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  // These helpers take const references, so they cannot alter the records they are given through
  // them.
  void GerarIdeEstab(const TideEstabCollectionItem& AEstab);
  void GerarPgtoPF(const TpgtoPFCollectionItem& APgto);
  void GerarInfoProcJud(const TinfoProcJudCollection& ALista);
  void GerarDespProcJud(const TdespProcJud& ADesp);
};

// Ties the event class to its type code teR2070 at compile time; TR2070Collection is in turn built
// on this item type.
class TR2070CollectionItem : public TReinfItemUnidade<TevtPgtosDivs, TTipoEventoReinf::teR2070> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtPgtosDivs& evtPgtosDivs() { return Evento(); }
};

class TR2070Collection : public TReinfColecaoUnidade<TR2070CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2070
