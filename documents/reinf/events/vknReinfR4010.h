/*
 * Holds the data of the event as a tree of plain structures owned by value, together with the
 * class that writes it to XML and reads it from INI. TevtRetPF keeps the root, ideEstab, from
 * which the beneficiary and then the lists lead down to payments, deductions and processes. The
 * tree is filled in code or by LerDadosIni, and GerarInfo writes it. Numbers and dates start at 0,
 * strings empty and codes at c1, and several of these initial values count as unset on writing.
 */
#pragma once
// R-4010, payments or credits to individuals (evtRetPF): per establishment
// and beneficiary the dependants, the payments with their deductions,
// exempt income, processes, RRA, judicial information and payment abroad,
// and the collective health plans.

#include <string>

#include "documents/reinf/events/vknReinfSerie4000.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r4010 {

using serie4000::TdespProcJud;
using serie4000::TendExt;
using serie4000::TideAdvCollection;
using serie4000::TideAdvCollectionItem;
using serie4000::TinfoProcJud;

struct TideDepCollectionItem {
  std::string cpfDep;
  // Starts at a real code, so an item whose code was not set is written as c1 and cannot be told
  // from one set to it.
  TrelDepReinf relDep = TrelDepReinf::c1;
  std::string descrDep;
};
using TideDepCollection = TListaReinf<TideDepCollectionItem>;

struct TbenefPenCollectionItem {
  std::string cpfDep;
  double vlrDepen = 0;
};
using TbenefPenCollection = TListaReinf<TbenefPenCollectionItem>;

struct TdetDedCollectionItem {
  TindTpDeducaoReinf indTpDeducao = TindTpDeducaoReinf::c1;
  double vlrDeducao = 0;
  std::string infoEntid;
  std::string nrInscPrevComp;
  double vlrPatrocFunp = 0;
  TbenefPenCollection benefPen;
};
using TdetDedCollection = TListaReinf<TdetDedCollectionItem>;

struct TrendIsentoCollectionItem {
  TtpIsencaoReinf tpIsencao = TtpIsencaoReinf::c1;
  double vlrIsento = 0;
  std::string descRendimento;
  // Reaches the XML with tpIsencao at c6; with another code it is kept here but not written.
  TDateTime dtLaudo = 0;
};
using TrendIsentoCollection = TListaReinf<TrendIsentoCollectionItem>;

struct TbenefPenSuspCollectionItem {
  std::string cpfDep;
  double vlrDepenSusp = 0;
};
using TbenefPenSuspCollection = TListaReinf<TbenefPenSuspCollectionItem>;

struct TdedSuspCollectionItem {
  TindTpDeducaoReinf indTpDeducao = TindTpDeducaoReinf::c1;
  double vlrDedSusp = 0;
  TbenefPenSuspCollection benefPenSusp;
};
using TdedSuspCollection = TListaReinf<TdedSuspCollectionItem>;

struct TinfoProcRetCollectionItem {
  TtpProcReinf tpProcRet = TtpProcReinf::c1;
  std::string nrProcRet;
  std::string codSusp;
  double vlrNRetido = 0;
  double vlrDepJud = 0;
  double vlrCmpAnoCal = 0;
  double vlrCmpAnoAnt = 0;
  double vlrRendSusp = 0;
  TdedSuspCollection dedSusp;
};
using TinfoProcRetCollection = TListaReinf<TinfoProcRetCollectionItem>;

struct TinfoRRA {
  TtpProcReinf tpProcRRA = TtpProcReinf::c1;
  std::string nrProcRRA;
  TindOrigemRecursosReinf indOrigRec = TindOrigemRecursosReinf::c1;
  std::string descRRA;
  // Above 0 it makes the infoRRA group appear; at 0 the other members, despProcJud included, are
  // not written.
  double qtdMesesRRA = 0;
  std::string cnpjOrigRecurso;
  std::string cpfOrigRecurso;
  TdespProcJud despProcJud;
};

struct TinfoPgtoExt {
  TindNIFReinf indNIF = TindNIFReinf::c1;
  std::string nifBenef;
  // Empty means no payment abroad: neither this structure nor its endExt is written then.
  std::string frmTribut;
  TendExt endExt;
};

struct TinfoPgtoCollectionItem {
  TDateTime dtFG = 0;
  // Only its year and month count.
  TDateTime compFP = 0;
  // "S" turns compFP into a year alone in the XML. CompFPTexto and GerarinfoPgto both compare with
  // exactly this text.
  std::string indDecTerc;
  double vlrRendBruto = 0;
  double vlrRendTrib = 0;
  double vlrIR = 0;
  std::string indRRA;
  std::string indFciScp;
  std::string nrInscFciScp;
  double percSCP = 0;
  std::string indJud;
  std::string paisResidExt;
  // Used from layout v2_01_02 on, as is observ below.
  TDateTime dtEscrCont = 0;
  std::string observ;
  TdetDedCollection detDed;
  TrendIsentoCollection rendIsento;
  TinfoProcRetCollection infoProcRet;
  // Held by value, so it exists for each payment; its qtdMesesRRA, not a null pointer, tells
  // whether it counts.
  TinfoRRA infoRRA;
  TinfoProcJud infoProcJud;
  TinfoPgtoExt infoPgtoExt;
};
using TinfoPgtoCollection = TListaReinf<TinfoPgtoCollectionItem>;

struct TidePgtoCollectionItem {
  std::string natRend;
  std::string observ;
  TinfoPgtoCollection infoPgto;
};
using TidePgtoCollection = TListaReinf<TidePgtoCollectionItem>;

// Also the infoReembDep of a dependant.
struct TinfoReembCollectionItem {
  TtpInscReinf tpInsc = TtpInscReinf::c1;
  std::string nrInsc;
  double vlrReemb = 0;
  double vlrReembAnt = 0;
};
using TinfoReembCollection = TListaReinf<TinfoReembCollectionItem>;

struct TinfoDependPlCollectionItem {
  std::string cpfDep;
  double vlrSaude = 0;
  TinfoReembCollection infoReembDep;
};
using TinfoDependPlCollection = TListaReinf<TinfoDependPlCollectionItem>;

struct TideOpSaudeCollectionItem {
  std::string nrInsc;
  std::string regANS;
  double vlrSaude = 0;
  TinfoReembCollection infoReemb;
  TinfoDependPlCollection infoDependPl;
};
using TideOpSaudeCollection = TListaReinf<TideOpSaudeCollectionItem>;

struct TideBenef {
  std::string cpfBenef;
  // Required on writing when cpfBenef is empty, optional otherwise.
  std::string nmBenef;
  // Written when cpfBenef is filled and the layout is v2_01_02 or later.
  std::string ideEvtAdic;
  TideDepCollection ideDep;
  TidePgtoCollection idePgto;
  TideOpSaudeCollection ideOpSaude;
};

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TideBenef ideBenef;
};

class TevtRetPF : public serie4000::TReinfEventoRetencao {
 public:
  using TReinfEventoRetencao::TReinfEventoRetencao;

  TideEstab ideEstab;

  // The Gerar methods write through the one generator of the event as they are called, so their
  // order is the order of the XML. GerarideEstab is the entry; the others expect the enclosing
  // group to be open.
  void GerarideEstab();
  void GerarideBenef();
  void GerarideDep(const TideDepCollection& ALista);
  void GeraridePgto(const TidePgtoCollection& ALista);
  void GerarinfoPgto(const TinfoPgtoCollection& ALista);
  void GerardetDed(const TdetDedCollection& ALista);
  void GerarbenefPen(const TbenefPenCollection& ALista);
  void GerarrendIsento(const TrendIsentoCollection& ALista);
  void GerarinfoProcRet(const TinfoProcRetCollection& ALista);
  void GerardedSusp(const TdedSuspCollection& ALista);
  void GerarbenefPenSusp(const TbenefPenSuspCollection& ALista);
  void GerarinfoRRA(const TinfoRRA& AInfo);
  void GerarinfoPgtoExt(const TinfoPgtoExt& AInfo);
  void GerarideOpSaude(const TideOpSaudeCollection& ALista);
  void GerarinfoReemb(const TinfoReembCollection& ALista, std::string_view ATag, std::string_view ADescricao);
  void GerarinfoDependPl(const TinfoDependPlCollection& ALista);

 protected:
  TQuadroReinf Quadro() const override { return {"evtRetPF", "evt4010PagtoBeneficiarioPF", {}}; }
  // The whole tree hangs on ideEstab, so this one call writes all of it.
  void GerarInfo() override { GerarideEstab(); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  // AItem is the payment already added to its list, and AIndices the suffix shared by its child
  // sections.
  void LerInfoPgtoIni(const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao, const std::string& AIndices,
                      TinfoPgtoCollectionItem& AItem);
  void LerIdeOpSaudeIni(const vero::rtl::TCustomIniFile& AIni);
};

class TR4010CollectionItem : public TReinfItemUnidade<TevtRetPF, TTipoEventoReinf::teR4010> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  // Gives a reference to the event inside the item, so changes made through it stay there.
  TevtRetPF& evtRetPF() { return Evento(); }
};

class TR4010Collection : public TReinfColecaoUnidade<TR4010CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r4010
