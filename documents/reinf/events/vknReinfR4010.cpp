/*
 * Writes a retention event for an individual beneficiary as nested XML groups, and fills the same
 * tree of structures from an INI file. Constexpr tables describe the fields of each group, and
 * both directions work from them, compFP excepted on reading. Writing starts at GerarideEstab and
 * goes down the tree group by group, each list passing through GerarListaReinf with its limit.
 * Reading starts at LerDadosIni, where nested LerItensIni callbacks hand the index suffix of a
 * parent section down to its children. Conditions that a table row cannot hold are coded in the
 * methods.
 */
#include "documents/reinf/events/vknReinfR4010.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::reinf::r4010 {

namespace {

using namespace campos;
using serie4000::LerCamposIniNaVersao;
using serie4000::LerItensIni;

// Each row gives the tag, the format, the least and greatest length, whether the field is required
// (M) or optional (O), how the member is reached and, where needed, how the INI value is
// converted. The rows stand in the order of writing.
inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
};

// nmBenef is required without a CPF, ideEvtAdic written only with one
// (GerarideBenef).
inline constexpr TDescricaoCampo<TideBenef> kIdeBenef[] = {
    Linha<TideBenef>("cpfBenef", F::fcTexto, 11, 11, O, Membro<&TideBenef::cpfBenef>()),
    Linha<TideBenef>("nmBenef", F::fcTexto, 1, 70, O, Membro<&TideBenef::nmBenef>()),
    Desde(TVersaoReinf::v2_01_02, Linha<TideBenef>("ideEvtAdic", F::fcTexto, 1, 8, O, Membro<&TideBenef::ideEvtAdic>())),
};

using TDep = TideDepCollectionItem;
// A Codigo row names a pair of functions, enum to text for the XML and text to enum for the INI,
// so a new code has to be known to both.
inline constexpr TDescricaoCampo<TDep> kIdeDep[] = {
    Linha<TDep>("cpfDep", F::fcTexto, 1, 11, M, Membro<&TDep::cpfDep>()),
    Linha<TDep>("relDep", F::fcTexto, 1, 2, M, Codigo<&TDep::relDep, RelDepReinfToStr, StrToRelDepReinf>(), I::Codigo),
    Linha<TDep>("descrDep", F::fcTexto, 1, 30, O, Membro<&TDep::descrDep>()),
};

using TPgto = TidePgtoCollectionItem;
// This observ takes up to 30 characters; the one in kInfoPgto is another field and takes up to
// 200. Tags are looked up per table, so the two do not clash.
inline constexpr TDescricaoCampo<TPgto> kIdePgto[] = {
    Linha<TPgto>("natRend", F::fcTexto, 5, 5, M, Membro<&TPgto::natRend>()),
    Linha<TPgto>("observ", F::fcTexto, 1, 30, O, Membro<&TPgto::observ>()),
};

using TInfo = TinfoPgtoCollectionItem;

// compFP as written: the year alone for a third party's thirteenth
// salary, else year and month; nothing while unset.
TVariant CompFPTexto(const TInfo& AInfo) {
  // Zero marks an unset period. The empty text lets the optional row drop out, whereas decoding 0
  // would produce a year and month that look real.
  if (AInfo.compFP == 0) return TVariant(std::string());
  int ano = 0, mes = 0, dia = 0;
  // DecodeDate fills all three parts, but the day goes no further: 1 May and 31 May give the same
  // text.
  vero::rtl::DecodeDate(AInfo.compFP, ano, mes, dia);
  using vero::foundation::IntToStrZero;
  // May 2023 gives "2023-05", seven characters, or "2023" when indDecTerc is "S". GerarinfoPgto
  // sets the length of the field by the same test, so the two conditions have to change together.
  return TVariant(AInfo.indDecTerc == "S" ? IntToStrZero(ano, 4) : IntToStrZero(ano, 4) + "-" + IntToStrZero(mes, 2));
}

// compFP is read by hand (LerInfoPgtoIni): a month or a year, not a date.
inline constexpr TDescricaoCampo<TInfo> kInfoPgto[] = {
    Linha<TInfo>("dtFG", F::fcData, 10, 10, M, Data<&TInfo::dtFG>(), I::Data, "0"),
    SoXML(Linha<TInfo>("compFP", F::fcTexto, 7, 7, O, TMembroCampo<TInfo>{&CompFPTexto, nullptr})),
    Linha<TInfo>("indDecTerc", F::fcTexto, 1, 1, O, Membro<&TInfo::indDecTerc>()),
    Linha<TInfo>("vlrRendBruto", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrRendBruto>(), I::Numero),
    Linha<TInfo>("vlrRendTrib", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrRendTrib>(), I::Numero),
    Linha<TInfo>("vlrIR", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrIR>(), I::Numero),
    Linha<TInfo>("indRRA", F::fcTexto, 1, 1, O, Membro<&TInfo::indRRA>()),
    Linha<TInfo>("indFciScp", F::fcTexto, 1, 1, O, Membro<&TInfo::indFciScp>()),
    Linha<TInfo>("nrInscFciScp", F::fcTexto, 14, 14, O, Membro<&TInfo::nrInscFciScp>()),
    Linha<TInfo>("percSCP", F::fcDecimal1, 1, 4, O, Membro<&TInfo::percSCP>(), I::Numero),
    Linha<TInfo>("indJud", F::fcTexto, 1, 1, O, Membro<&TInfo::indJud>()),
    Linha<TInfo>("paisResidExt", F::fcTexto, 1, 3, O, Membro<&TInfo::paisResidExt>()),
    Desde(TVersaoReinf::v2_01_02,
          Linha<TInfo>("dtEscrCont", F::fcData, 1, 10, O, Data<&TInfo::dtEscrCont>(), I::Data, "0")),
    Desde(TVersaoReinf::v2_01_02, Linha<TInfo>("observ", F::fcTexto, 1, 200, O, Membro<&TInfo::observ>())),
};

using TDed = TdetDedCollectionItem;
// The nested benefPen list has no row: lists are written and read by code, after the fields of
// their parent.
inline constexpr TDescricaoCampo<TDed> kDetDed[] = {
    Linha<TDed>("indTpDeducao", F::fcTexto, 1, 2, M,
                Codigo<&TDed::indTpDeducao, IndTpDeducaoReinfToStr, StrToIndTpDeducaoReinf>(), I::Codigo),
    Linha<TDed>("vlrDeducao", F::fcDecimal2, 1, 14, M, Membro<&TDed::vlrDeducao>(), I::Numero),
    Linha<TDed>("infoEntid", F::fcTexto, 1, 1, O, Membro<&TDed::infoEntid>()),
    Linha<TDed>("nrInscPrevComp", F::fcTexto, 14, 14, O, Membro<&TDed::nrInscPrevComp>()),
    Linha<TDed>("vlrPatrocFunp", F::fcDecimal2, 1, 14, O, Membro<&TDed::vlrPatrocFunp>(), I::Numero),
};

using TPen = TbenefPenCollectionItem;
inline constexpr TDescricaoCampo<TPen> kBenefPen[] = {
    Linha<TPen>("cpfDep", F::fcTexto, 11, 11, M, Membro<&TPen::cpfDep>()),
    Linha<TPen>("vlrDepen", F::fcDecimal2, 1, 14, M, Membro<&TPen::vlrDepen>(), I::Numero),
};

// dtLaudo only for the exemption code "6" (GerarrendIsento).
using TIsento = TrendIsentoCollectionItem;
inline constexpr TDescricaoCampo<TIsento> kRendIsento[] = {
    Linha<TIsento>("tpIsencao", F::fcTexto, 1, 2, M,
                   Codigo<&TIsento::tpIsencao, TpIsencaoReinfToStr, StrToTpIsencaoReinf>(), I::Codigo),
    Linha<TIsento>("vlrIsento", F::fcDecimal2, 1, 14, M, Membro<&TIsento::vlrIsento>(), I::Numero),
    Linha<TIsento>("descRendimento", F::fcTexto, 1, 100, O, Membro<&TIsento::descRendimento>()),
    Linha<TIsento>("dtLaudo", F::fcData, 10, 10, O, Data<&TIsento::dtLaudo>(), I::Data, "0"),
};

using TProc = TinfoProcRetCollectionItem;
// tpProcRet is also the key handed to LerItensIni for this list, so a renamed tag means a change
// in LerInfoPgtoIni too.
inline constexpr TDescricaoCampo<TProc> kInfoProcRet[] = {
    Linha<TProc>("tpProcRet", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProcRet, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProcRet", F::fcTexto, 1, 21, M, Membro<&TProc::nrProcRet>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrNRetido", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNRetido>(), I::Numero),
    Linha<TProc>("vlrDepJud", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepJud>(), I::Numero),
    Linha<TProc>("vlrCmpAnoCal", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrCmpAnoCal>(), I::Numero),
    Linha<TProc>("vlrCmpAnoAnt", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrCmpAnoAnt>(), I::Numero),
    Linha<TProc>("vlrRendSusp", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrRendSusp>(), I::Numero),
};

using TSusp = TdedSuspCollectionItem;
inline constexpr TDescricaoCampo<TSusp> kDedSusp[] = {
    Linha<TSusp>("indTpDeducao", F::fcTexto, 1, 1, M,
                 Codigo<&TSusp::indTpDeducao, IndTpDeducaoReinfToStr, StrToIndTpDeducaoReinf>(), I::Codigo),
    Linha<TSusp>("vlrDedSusp", F::fcDecimal2, 1, 14, O, Membro<&TSusp::vlrDedSusp>(), I::Numero),
};

// Written as the group benefPen.
using TPenSusp = TbenefPenSuspCollectionItem;
inline constexpr TDescricaoCampo<TPenSusp> kBenefPenSusp[] = {
    Linha<TPenSusp>("cpfDep", F::fcTexto, 11, 11, M, Membro<&TPenSusp::cpfDep>()),
    Linha<TPenSusp>("vlrDepenSusp", F::fcDecimal2, 1, 14, M, Membro<&TPenSusp::vlrDepenSusp>(), I::Numero),
};

// qtdMesesRRA is a field and also the switch of the group: GerarinfoRRA writes nothing unless it
// is above 0. despProcJud has no row because the serie4000 helpers write and read it.
inline constexpr TDescricaoCampo<TinfoRRA> kInfoRRA[] = {
    Linha<TinfoRRA>("tpProcRRA", F::fcTexto, 1, 1, M, Codigo<&TinfoRRA::tpProcRRA, TpProcReinfToStr, StrToTpProcReinf>(),
                    I::Codigo),
    Linha<TinfoRRA>("nrProcRRA", F::fcTexto, 1, 21, O, Membro<&TinfoRRA::nrProcRRA>()),
    Linha<TinfoRRA>("indOrigRec", F::fcTexto, 1, 1, M,
                    Codigo<&TinfoRRA::indOrigRec, IndOrigemRecursosReinfToStr, StrToIndOrigemRecursosReinf>(),
                    I::Codigo),
    Linha<TinfoRRA>("descRRA", F::fcTexto, 1, 50, O, Membro<&TinfoRRA::descRRA>()),
    Linha<TinfoRRA>("qtdMesesRRA", F::fcDecimal1, 1, 4, M, Membro<&TinfoRRA::qtdMesesRRA>(), I::Numero),
    Linha<TinfoRRA>("cnpjOrigRecurso", F::fcTexto, 14, 14, O, Membro<&TinfoRRA::cnpjOrigRecurso>()),
    Linha<TinfoRRA>("cpfOrigRecurso", F::fcTexto, 11, 11, O, Membro<&TinfoRRA::cpfOrigRecurso>()),
};

// frmTribut decides in GerarinfoPgtoExt whether the group is written at all. The address, endExt,
// is left to the serie4000 helpers.
inline constexpr TDescricaoCampo<TinfoPgtoExt> kInfoPgtoExt[] = {
    Linha<TinfoPgtoExt>("indNIF", F::fcTexto, 1, 1, M, Codigo<&TinfoPgtoExt::indNIF, IndNIFReinfToStr, StrToIndNIFReinf>(),
                        I::Codigo),
    Linha<TinfoPgtoExt>("nifBenef", F::fcTexto, 1, 30, O, Membro<&TinfoPgtoExt::nifBenef>()),
    Linha<TinfoPgtoExt>("frmTribut", F::fcTexto, 2, 2, M, Membro<&TinfoPgtoExt::frmTribut>()),
};

using TOp = TideOpSaudeCollectionItem;
inline constexpr TDescricaoCampo<TOp> kIdeOpSaude[] = {
    Linha<TOp>("nrInsc", F::fcTexto, 14, 14, M, Membro<&TOp::nrInsc>()),
    Linha<TOp>("regANS", F::fcTexto, 1, 6, O, Membro<&TOp::regANS>()),
    Linha<TOp>("vlrSaude", F::fcDecimal2, 1, 14, M, Membro<&TOp::vlrSaude>(), I::Numero),
};

using TReemb = TinfoReembCollectionItem;
// Serves both the infoReemb of the holder and the infoReembDep of a dependant, so a row changed
// here changes both groups. nrInsc runs from 11 to 14 characters, the lengths of a CPF and a CNPJ.
inline constexpr TDescricaoCampo<TReemb> kInfoReemb[] = {
    Linha<TReemb>("tpInsc", F::fcTexto, 1, 1, M, Codigo<&TReemb::tpInsc, TpInscReinfToStr, StrToTpInscReinf>(),
                  I::Codigo),
    Linha<TReemb>("nrInsc", F::fcTexto, 11, 14, M, Membro<&TReemb::nrInsc>()),
    Linha<TReemb>("vlrReemb", F::fcDecimal2, 1, 14, O, Membro<&TReemb::vlrReemb>(), I::Numero),
    Linha<TReemb>("vlrReembAnt", F::fcDecimal2, 1, 14, O, Membro<&TReemb::vlrReembAnt>(), I::Numero),
};

using TDepPl = TinfoDependPlCollectionItem;
inline constexpr TDescricaoCampo<TDepPl> kInfoDependPl[] = {
    Linha<TDepPl>("cpfDep", F::fcTexto, 11, 11, M, Membro<&TDepPl::cpfDep>()),
    Linha<TDepPl>("vlrSaude", F::fcDecimal2, 1, 14, M, Membro<&TDepPl::vlrSaude>(), I::Numero),
};

// The list limits of the layout.
constexpr int cLimiteIdeDep = 999;
constexpr int cLimiteIdePgto = 100;
// Counts per parent: GerarinfoPgto runs once for each idePgto item, so each of them may have up to
// 999 payments.
constexpr int cLimiteInfoPgto = 999;
constexpr int cLimiteDetDed = 25;
// Applies to both lists written as benefPen, the one under detDed and the one under dedSusp.
constexpr int cLimiteBenefPen = 99;
constexpr int cLimiteRendIsento = 25;
constexpr int cLimiteInfoProcRet = 50;
constexpr int cLimiteDedSusp = 25;
constexpr int cLimiteIdeOpSaude = 99;
// Applies to infoReemb and to infoReembDep, each counted within its own parent.
constexpr int cLimiteInfoReemb = 99;
constexpr int cLimiteInfoDependPl = 99;

}  // namespace

// The beneficiary is nested in the establishment, so the closing tag has to wait until
// GerarideBenef has returned.
void TevtRetPF::GerarideEstab() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideEstab");
  GerarCampos(g, ideEstab, kIdeEstab);
  GerarideBenef();
  g.GerarGrupo("/ideEstab");
}

// Goes field by field instead of making one GerarCampos call, because two rows depend on the CPF.
// With a CPF the name is optional and ideEvtAdic may follow; without one the name becomes required
// and ideEvtAdic stays out even if it is set.
void TevtRetPF::GerarideBenef() {
  const TideBenef& b = ideEstab.ideBenef;
  TGerador& g = Gerador();
  const bool comCPF = !b.cpfBenef.empty();
  g.GerarGrupo("ideBenef");
  GerarCampo(g, CampoDe(kIdeBenef, "cpfBenef"), b);
  // The table is constexpr and serves the reader too, so the occurrence is changed on a local
  // copy.
  TDescricaoCampo<TideBenef> nome = CampoDe(kIdeBenef, "nmBenef");
  nome.Ocorrencias = comCPF ? O : M;
  GerarCampo(g, nome, b);
  // The single-field GerarCampo is given no version, so the version test that a context brings to
  // GerarCampos is made by hand.
  if (comCPF && NaVersao(CampoDe(kIdeBenef, "ideEvtAdic"), VersaoCampos()))
    GerarCampo(g, CampoDe(kIdeBenef, "ideEvtAdic"), b);
  // The three lists come after the plain fields, and the order of these calls is the order of the
  // groups in the XML.
  GerarideDep(b.ideDep);
  GeraridePgto(b.idePgto);
  GerarideOpSaude(b.ideOpSaude);
  g.GerarGrupo("/ideBenef");
}

// GerarListaReinf gets the tag, the count, the limit and a description, and calls the lambda with
// the index of an item. The lambda writes the contents alone and opens no group itself.
void TevtRetPF::GerarideDep(const TideDepCollection& ALista) {
  GerarListaReinf(*this, "ideDep", ALista.Count(), cLimiteIdeDep, "Lista de Dependentes",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kIdeDep); });
}

// The payments are written from within the lambda, so they nest in the idePgto item they belong
// to.
void TevtRetPF::GeraridePgto(const TidePgtoCollection& ALista) {
  GerarListaReinf(*this, "idePgto", ALista.Count(), cLimiteIdePgto, "Identificação do rendimento", [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kIdePgto);
    GerarinfoPgto(ALista.GetItem(i)->infoPgto);
  });
}

// Writes the plain fields in three steps, because compFP stands between dtFG and indDecTerc and
// its length varies from item to item.
void TevtRetPF::GerarinfoPgto(const TinfoPgtoCollection& ALista) {
  GerarListaReinf(*this, "infoPgto", ALista.Count(), cLimiteInfoPgto,
                  "Informações relativas ao rendimento pago/creditado", [&](int i) {
                    const TInfo& info = *ALista.GetItem(i);
                    TGerador& g = Gerador();
                    // One context serves both GerarCampos calls, so the rows that begin with
                    // v2_01_02, dtEscrCont and observ, are judged by the version of this event.
                    const TContextoCampos ctx = Contexto();
                    // Trecho cuts the table from one tag to another, both included, so this is a
                    // single row.
                    GerarCampos(g, info, Trecho(kInfoPgto, "dtFG", "dtFG"), ctx);
                    TDescricaoCampo<TInfo> comp = CampoDe(kInfoPgto, "compFP");
                    // The row asks for 7 characters, as in "2023-05", but a year alone has 4, so
                    // both bounds move. comp is a copy made for this item, and the next one starts
                    // from 7 again.
                    if (info.indDecTerc == "S") comp.Min = comp.Max = 4;
                    GerarCampo(g, comp, info);
                    // The range ends at observ. A row added behind it, or between compFP and
                    // indDecTerc, would be skipped here and in LerInfoPgtoIni until the ranges are
                    // adjusted in both places.
                    GerarCampos(g, info, Trecho(kInfoPgto, "indDecTerc", "observ"), ctx);
                    GerardetDed(info.detDed);
                    GerarrendIsento(info.rendIsento);
                    GerarinfoProcRet(info.infoProcRet);
                    // infoRRA and infoPgtoExt are single members, not lists. Their methods test
                    // for themselves whether there is anything to write, so no condition is needed
                    // here.
                    GerarinfoRRA(info.infoRRA);
                    serie4000::GerarInfoProcJud(*this, info.infoProcJud);
                    GerarinfoPgtoExt(info.infoPgtoExt);
                  });
}

// benefPen belongs to one deduction and is written after its fields, inside the same item.
void TevtRetPF::GerardetDed(const TdetDedCollection& ALista) {
  GerarListaReinf(*this, "detDed", ALista.Count(), cLimiteDetDed,
                  "Informações relativas às deduções do rendimento tributável", [&](int i) {
                    GerarCampos(Gerador(), *ALista.GetItem(i), kDetDed);
                    GerarbenefPen(ALista.GetItem(i)->benefPen);
                  });
}

void TevtRetPF::GerarbenefPen(const TbenefPenCollection& ALista) {
  GerarListaReinf(*this, "benefPen", ALista.Count(), cLimiteBenefPen,
                  "Informação dos dependentes e beneficiários da pensão alimentícia",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kBenefPen); });
}

void TevtRetPF::GerarrendIsento(const TrendIsentoCollection& ALista) {
  GerarListaReinf(*this, "rendIsento", ALista.Count(), cLimiteRendIsento, "Rendimentos isentos ou não tributáveis",
                  [&](int i) {
                    const TIsento& r = *ALista.GetItem(i);
                    // The date of the medical report belongs to the
                    // serious-illness exemption alone.
                    GerarCampos(Gerador(), r, kRendIsento, {}, [&r](const TDescricaoCampo<TIsento>& c) {
                      // Other tags pass unchanged. With tpIsencao at its initial c1, a dtLaudo
                      // that has been set is left out; with c6 it is written.
                      return c.Tag != "dtLaudo" || r.tpIsencao == TtpIsencaoReinf::c6;
                    });
                  });
}

// Starts a chain three lists deep: a process holds suspended deductions, and each of those holds
// its beneficiaries. Every level is written from within the lambda of the level above.
void TevtRetPF::GerarinfoProcRet(const TinfoProcRetCollection& ALista) {
  GerarListaReinf(*this, "infoProcRet", ALista.Count(), cLimiteInfoProcRet, serie4000::cDescricaoInfoProcRet,
                  [&](int i) {
                    GerarCampos(Gerador(), *ALista.GetItem(i), kInfoProcRet);
                    GerardedSusp(ALista.GetItem(i)->dedSusp);
                  });
}

void TevtRetPF::GerardedSusp(const TdedSuspCollection& ALista) {
  GerarListaReinf(*this, "dedSusp", ALista.Count(), cLimiteDedSusp,
                  "Detalhamento das deduções com exigibilidade suspensa", [&](int i) {
                    GerarCampos(Gerador(), *ALista.GetItem(i), kDedSusp);
                    GerarbenefPenSusp(ALista.GetItem(i)->benefPenSusp);
                  });
}

// The tag is benefPen although the member is benefPenSusp. The enclosing dedSusp group and the
// field vlrDepenSusp set it apart from the list under detDed.
void TevtRetPF::GerarbenefPenSusp(const TbenefPenSuspCollection& ALista) {
  GerarListaReinf(*this, "benefPen", ALista.Count(), cLimiteBenefPen,
                  "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kBenefPenSusp); });
}

void TevtRetPF::GerarinfoRRA(const TinfoRRA& AInfo) {
  // 0 is the initial value and means that there is no such group. The early return drops
  // despProcJud as well, so an item with nrProcRRA filled but no months writes nothing.
  if (AInfo.qtdMesesRRA <= 0) return;
  Gerador().GerarGrupo("infoRRA");
  GerarCampos(Gerador(), AInfo, kInfoRRA);
  serie4000::GerarDespProcJud(*this, AInfo.despProcJud);
  Gerador().GerarGrupo("/infoRRA");
}

void TevtRetPF::GerarinfoPgtoExt(const TinfoPgtoExt& AInfo) {
  // An empty frmTribut suppresses the whole group, so a nifBenef or an address filled without it
  // does not reach the XML.
  if (AInfo.frmTribut.empty()) return;
  Gerador().GerarGrupo("infoPgtoExt");
  GerarCampos(Gerador(), AInfo, kInfoPgtoExt);
  serie4000::GerarEndExt(*this, AInfo.endExt);
  Gerador().GerarGrupo("/infoPgtoExt");
}

// The plans hang on the beneficiary, beside idePgto, and not on a payment. Within a plan the
// holder's reimbursements come before the dependants.
void TevtRetPF::GerarideOpSaude(const TideOpSaudeCollection& ALista) {
  GerarListaReinf(*this, "ideOpSaude", ALista.Count(), cLimiteIdeOpSaude,
                  "Identificação da operadora do plano privado coletivo empresarial de assistência à saúde",
                  [&](int i) {
                    const TOp& op = *ALista.GetItem(i);
                    GerarCampos(Gerador(), op, kIdeOpSaude);
                    GerarinfoReemb(op.infoReemb, "infoReemb",
                                   "Informação de reembolso do titular do plano de saúde coletivo empresarial");
                    GerarinfoDependPl(op.infoDependPl);
                  });
}

// The tag and the description come from the caller, because holder and dependant share the item
// type, the table and the limit and differ in the group name.
void TevtRetPF::GerarinfoReemb(const TinfoReembCollection& ALista, std::string_view ATag,
                               std::string_view ADescricao) {
  GerarListaReinf(*this, ATag, ALista.Count(), cLimiteInfoReemb, ADescricao,
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kInfoReemb); });
}

void TevtRetPF::GerarinfoDependPl(const TinfoDependPlCollection& ALista) {
  GerarListaReinf(*this, "infoDependPl", ALista.Count(), cLimiteInfoDependPl,
                  "Informações de dependente do plano de saúde coletivo empresarial", [&](int i) {
                    GerarCampos(Gerador(), *ALista.GetItem(i), kInfoDependPl);
                    // Called inside the item, so the reimbursements nest under the dependant they
                    // were paid for.
                    GerarinfoReemb(ALista.GetItem(i)->infoReembDep, "infoReembDep",
                                   "Informação de reembolso do dependente do plano de saúde coletivo empresarial");
                  });
}

// ---- INI ----

void TevtRetPF::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  const double versao = VersaoLeitura();
  LerCamposIni(AIni, "ideEstab", ideEstab, kIdeEstab);
  TideBenef& b = ideEstab.ideBenef;
  // ideEvtAdic begins with v2_01_02, so this section is read against the version. The presence of
  // a CPF is not looked at here; GerarideBenef does that on writing.
  LerCamposIniNaVersao(AIni, "ideBenef", b, kIdeBenef, versao);
  // New() adds an item and the fields are read straight into it. The unnamed second parameter is
  // the index suffix, which matters where an item has child sections.
  LerItensIni(AIni, "ideDep", "", "cpfDep",
              [&](const std::string& secao, const std::string&) { LerCamposIni(AIni, secao, *b.ideDep.New(), kIdeDep); });
  LerItensIni(AIni, "idePgto", "", "natRend", [&](const std::string& secao, const std::string& nnn) {
    // The reference is used until the callback ends. The inner callbacks add to pgto.infoPgto and
    // not to idePgto, so the list that holds pgto does not grow meanwhile.
    TPgto& pgto = *b.idePgto.New();
    LerCamposIni(AIni, secao, pgto, kIdePgto);
    // nnn ties the payment sections to this idePgto; mmm in turn ties the sections below to one
    // payment.
    LerItensIni(AIni, "infoPgto", nnn, "dtFG", [&](const std::string& s, const std::string& mmm) {
      LerInfoPgtoIni(AIni, s, mmm, *pgto.infoPgto.New());
    });
  });
  LerIdeOpSaudeIni(AIni);
}

// Fills one payment: its plain fields come from ASecao, the rest from sections whose names are
// built with AIndices. The sequence follows GerarinfoPgto.
void TevtRetPF::LerInfoPgtoIni(const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao,
                               const std::string& AIndices, TInfo& AItem) {
  const double versao = VersaoLeitura();
  // The range stops before compFP, which has no setter in the table and is read by hand next.
  LerCamposIni(AIni, ASecao, AItem, Trecho(kInfoPgto, "dtFG", "dtFG"));
  // A year alone reads as its January; a month and year as its first day.
  std::string comp = AIni.ReadString(ASecao, "compFP", "");
  // A missing or empty key leaves compFP at 0, which CompFPTexto takes as unset.
  if (!comp.empty()) {
    // "2023" becomes "01/2023" and then "01/01/2023"; "05/2023" has seven characters, skips this
    // step and becomes "01/05/2023". The test goes by length, so it has to come before the day is
    // added.
    if (comp.size() == 4) comp = "01/" + comp;
    comp = "01/" + comp;
    try {
      AItem.compFP = ValorIni(TTipoIni::Data, comp, "0").AsDateTime();
    } catch (const vero::rtl::EConvertError&) {
      // Reports the failure with its section and key. comp already carries the added "01/", so the
      // reported value is longer than the one in the INI.
      FalhaChaveIni(ASecao, "compFP", "uma data", comp);
    }
  }
  // Takes up the table again behind compFP, with the version because of dtEscrCont and observ.
  // indDecTerc is read after the period, whose form was therefore judged by its length and not by
  // this flag.
  LerCamposIniNaVersao(AIni, ASecao, AItem, Trecho(kInfoPgto, "indDecTerc", "observ"), versao);

  LerItensIni(AIni, "detDed", AIndices, "indTpDeducao", [&](const std::string& secao, const std::string& kkk) {
    TDed& ded = *AItem.detDed.New();
    LerCamposIni(AIni, secao, ded, kDetDed);
    // kkk is the suffix of this deduction. With AIndices instead, the sections would be sought by
    // payment and not by deduction.
    LerItensIni(AIni, "benefPen", kkk, "cpfDep", [&](const std::string& s, const std::string&) {
      LerCamposIni(AIni, s, *ded.benefPen.New(), kBenefPen);
    });
  });
  LerItensIni(AIni, "rendIsento", AIndices, "tpIsencao", [&](const std::string& secao, const std::string&) {
    // dtLaudo is read whatever the code is; GerarrendIsento decides on writing whether it is used.
    LerCamposIni(AIni, secao, *AItem.rendIsento.New(), kRendIsento);
  });
  LerItensIni(AIni, "infoProcRet", AIndices, "tpProcRet", [&](const std::string& secao, const std::string& kkk) {
    TProc& proc = *AItem.infoProcRet.New();
    LerCamposIni(AIni, secao, proc, kInfoProcRet);
    // Each level hands on its own suffix: AIndices finds the processes, kkk the suspended
    // deductions of one process, lll the beneficiaries of one deduction.
    LerItensIni(AIni, "dedSusp", kkk, "indTpDeducao", [&](const std::string& s, const std::string& lll) {
      TSusp& susp = *proc.dedSusp.New();
      LerCamposIni(AIni, s, susp, kDedSusp);
      // The INI section is called benefPenSusp, unlike the XML group, which keeps it apart from
      // the benefPen sections of detDed.
      LerItensIni(AIni, "benefPenSusp", lll, "cpfDep", [&](const std::string& s2, const std::string&) {
        LerCamposIni(AIni, s2, *susp.benefPenSusp.New(), kBenefPenSusp);
      });
    });
  });
  // A payment has one infoRRA, so the section name is simply joined: if AIndices were "001001",
  // the section would be "infoRRA001001".
  LerCamposIni(AIni, "infoRRA" + AIndices, AItem.infoRRA, kInfoRRA);
  // The prefix names the parent, so the despProcJud of infoRRA is told apart from what is read for
  // infoProcJud on the next line.
  serie4000::LerDespProcJudIni(AIni, "infoRRA.", AIndices, AItem.infoRRA.despProcJud);
  serie4000::LerInfoProcJudIni(AIni, "infoProcJud.", AIndices, AItem.infoProcJud);
  LerCamposIni(AIni, "infoPgtoExt" + AIndices, AItem.infoPgtoExt, kInfoPgtoExt);
  serie4000::LerEndExtIni(AIni, AIndices, AItem.infoPgtoExt.endExt);
}

void TevtRetPF::LerIdeOpSaudeIni(const vero::rtl::TCustomIniFile& AIni) {
  TideBenef& b = ideEstab.ideBenef;
  // The plans have no parent section, hence the empty suffix. nnn then serves both infoReemb and
  // infoDependPl, and mmm the reimbursements of one dependant.
  LerItensIni(AIni, "ideOpSaude", "", "nrInsc", [&](const std::string& secao, const std::string& nnn) {
    TOp& op = *b.ideOpSaude.New();
    LerCamposIni(AIni, secao, op, kIdeOpSaude);
    LerItensIni(AIni, "infoReemb", nnn, "tpInsc", [&](const std::string& s, const std::string&) {
      LerCamposIni(AIni, s, *op.infoReemb.New(), kInfoReemb);
    });
    LerItensIni(AIni, "infoDependPl", nnn, "cpfDep", [&](const std::string& s, const std::string& mmm) {
      // dep stays in use through the inner loop, which adds to dep.infoReembDep and leaves
      // infoDependPl alone.
      TDepPl& dep = *op.infoDependPl.New();
      LerCamposIni(AIni, s, dep, kInfoDependPl);
      LerItensIni(AIni, "infoReembDep", mmm, "tpInsc", [&](const std::string& s2, const std::string&) {
        LerCamposIni(AIni, s2, *dep.infoReembDep.New(), kInfoReemb);
      });
    });
  });
}

}  // namespace vero::documents::reinf::r4010
