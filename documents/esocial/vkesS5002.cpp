/*
 * Fills the S-5002 model from a returned XML. Tables bind the tags of each group to members, and
 * helper functions walk the larger branches: LerDmDev for each payment statement, LerInfoIRComplem
 * for the complementary data, and LerInfoIRCR for the deductions under one tpCR. LerGrupos starts
 * at the worker group, which holds all the rest, and passes the version down so that each helper
 * can skip what a layout lacks. Depth numbers grow by one per nesting level, from ideTrabalhador
 * at 1 to benefPen at 7, and must agree with the place of the call.
 */
#include "documents/esocial/vkesS5002.h"

namespace vero::documents::esocial::s5002 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

// Short name for the row type; the argument is the struct that the rows of a table fill.
template <typename G>
using C = TCampoTotalizador<G>;

// These versions serve both as bounds of single rows in the tables and as tests around whole
// groups in the functions below.
constexpr V k11 = V::veS01_01_00;
constexpr V k12 = V::veS01_02_00;
constexpr V k13 = V::veS01_03_00;
// Fills the place of the first version in rows that need just a last one, because the bounds are
// given by position: "kDe, k11" has no real lower limit.
constexpr V kDe = kPrimeiraVersao;

// The worker is identified by cpfBenef here, not by the cpfTrab of S-5001. The struct's name
// differs from that event's TIdeTrabalhador4 by the case of one letter, and they are separate
// types.
constexpr C<TideTrabalhador4> kIdeTrabalhador[] = {
    CampoTot<TideTrabalhador4>("cpfBenef", F::fcTexto, Membro<&TideTrabalhador4::cpfBenef>()),
};
// Covers the simple fields of a statement; its lists and groups are read by LerDmDev.
constexpr C<TdmDevCollectionItem> kDmDev[] = {
    CampoTot<TdmDevCollectionItem>("perRef", F::fcTexto, Membro<&TdmDevCollectionItem::perRef>()),
    CampoTot<TdmDevCollectionItem>("ideDmDev", F::fcTexto, Membro<&TdmDevCollectionItem::ideDmDev>()),
    CampoTot<TdmDevCollectionItem>("tpPgto", F::fcInteiro, Membro<&TdmDevCollectionItem::tpPgto>()),
    CampoTot<TdmDevCollectionItem>("dtPgto", F::fcData, Data<&TdmDevCollectionItem::dtPgto>()),
    CampoTot<TdmDevCollectionItem>("codCateg", F::fcInteiro, Membro<&TdmDevCollectionItem::codCateg>()),
};
constexpr C<TinfoIRCollectionItem> kInfoIR[] = {
    CampoTot<TinfoIRCollectionItem>("tpInfoIR", F::fcInteiro, Membro<&TinfoIRCollectionItem::tpInfoIR>()),
    CampoTot<TinfoIRCollectionItem>("valor", F::fcDecimal2, Membro<&TinfoIRCollectionItem::valor>()),
    CampoTot<TinfoIRCollectionItem>("descRendimento", F::fcTexto, Membro<&TinfoIRCollectionItem::descRendimento>()),
};
// Used from S-1.2 on, by a test in LerDmDev and not by bounds on the rows.
constexpr C<TInfoProcJudRubCollectionItem> kInfoProcJudRub[] = {
    CampoTot<TInfoProcJudRubCollectionItem>("nrProc", F::fcTexto, Membro<&TInfoProcJudRubCollectionItem::nrProc>()),
    CampoTot<TInfoProcJudRubCollectionItem>("ufVara", F::fcTexto, Membro<&TInfoProcJudRubCollectionItem::ufVara>()),
    CampoTot<TInfoProcJudRubCollectionItem>("codMunic", F::fcInteiro, Membro<&TInfoProcJudRubCollectionItem::codMunic>()),
    CampoTot<TInfoProcJudRubCollectionItem>("idVara", F::fcInteiro, Membro<&TInfoProcJudRubCollectionItem::idVara>()),
};

// The monthly totals: CRMen and vlrCRMen in every version, the detail only
// in S-1.3 (the consolidated group exists only there).
using TMen = TconsolidApurMenCollectionItem;
// Serves two lists, totApurMen in each statement and consolidApurMen in the worker's totals, so a
// row added or bounded here changes both. For S-1.1, say, the k13 rows drop out and CRMen and
// vlrCRMen remain.
constexpr C<TMen> kApurMen[] = {
    CampoTot<TMen>("CRMen", F::fcTexto, Membro<&TMen::CRMen>()),
    CampoTot<TMen>("vlrRendTrib", F::fcDecimal2, Membro<&TMen::vlrRendTrib>(), k13),
    CampoTot<TMen>("vlrRendTrib13", F::fcDecimal2, Membro<&TMen::vlrRendTrib13>(), k13),
    CampoTot<TMen>("vlrPrevOficial", F::fcDecimal2, Membro<&TMen::vlrPrevOficial>(), k13),
    CampoTot<TMen>("vlrPrevOficial13", F::fcDecimal2, Membro<&TMen::vlrPrevOficial13>(), k13),
    CampoTot<TMen>("vlrCRMen", F::fcDecimal2, Membro<&TMen::vlrCRMen>()),
    CampoTot<TMen>("vlrCR13Men", F::fcDecimal2, Membro<&TMen::vlrCR13Men>(), k13),
    CampoTot<TMen>("vlrParcIsenta65", F::fcDecimal2, Membro<&TMen::vlrParcIsenta65>(), k13),
    CampoTot<TMen>("vlrParcIsenta65Dec", F::fcDecimal2, Membro<&TMen::vlrParcIsenta65Dec>(), k13),
    CampoTot<TMen>("vlrDiarias", F::fcDecimal2, Membro<&TMen::vlrDiarias>(), k13),
    CampoTot<TMen>("vlrAjudaCusto", F::fcDecimal2, Membro<&TMen::vlrAjudaCusto>(), k13),
    CampoTot<TMen>("vlrIndResContrato", F::fcDecimal2, Membro<&TMen::vlrIndResContrato>(), k13),
    CampoTot<TMen>("vlrAbonoPec", F::fcDecimal2, Membro<&TMen::vlrAbonoPec>(), k13),
    CampoTot<TMen>("vlrRendMoleGrave", F::fcDecimal2, Membro<&TMen::vlrRendMoleGrave>(), k13),
    CampoTot<TMen>("vlrRendMoleGrave13", F::fcDecimal2, Membro<&TMen::vlrRendMoleGrave13>(), k13),
    CampoTot<TMen>("vlrAuxMoradia", F::fcDecimal2, Membro<&TMen::vlrAuxMoradia>(), k13),
    CampoTot<TMen>("vlrBolsaMedico", F::fcDecimal2, Membro<&TMen::vlrBolsaMedico>(), k13),
    CampoTot<TMen>("vlrBolsaMedico13", F::fcDecimal2, Membro<&TMen::vlrBolsaMedico13>(), k13),
    CampoTot<TMen>("vlrJurosMora", F::fcDecimal2, Membro<&TMen::vlrJurosMora>(), k13),
    CampoTot<TMen>("vlrIsenOutros", F::fcDecimal2, Membro<&TMen::vlrIsenOutros>(), k13),
    CampoTot<TMen>("descRendimento", F::fcTexto, Membro<&TMen::descRendimento>(), k13),
};
// Kept out of kApurMen because it belongs to the struct of the statement's totals and has no place
// in the consolidated ones. LerDmDev applies it as a second pass over the same item.
constexpr C<TTotApurMenCollectionItem> kApurMenSusp[] = {
    CampoTot<TTotApurMenCollectionItem>("vlrCRMenSusp", F::fcDecimal2, Membro<&TTotApurMenCollectionItem::vlrCRMenSusp>(),
                                        kDe, k11),
};
// Rows of three life spans: those without bounds are read in every version, the k13 ones from
// S-1.3 on, and vlrCRDiaSusp has k11 as its last bound. The suspended value can share this table
// because nothing else uses it.
constexpr C<TTotApurDiaCollectionItem> kTotApurDia[] = {
    CampoTot<TTotApurDiaCollectionItem>("perApurDia", F::fcInteiro, Membro<&TTotApurDiaCollectionItem::perApurDia>()),
    CampoTot<TTotApurDiaCollectionItem>("CRDia", F::fcTexto, Membro<&TTotApurDiaCollectionItem::CRDia>()),
    CampoTot<TTotApurDiaCollectionItem>("frmTribut", F::fcInteiro, Membro<&TTotApurDiaCollectionItem::frmTribut>(), k13),
    CampoTot<TTotApurDiaCollectionItem>("paisResidExt", F::fcInteiro, Membro<&TTotApurDiaCollectionItem::paisResidExt>(),
                                        k13),
    CampoTot<TTotApurDiaCollectionItem>("vlrPagoDia", F::fcDecimal2, Membro<&TTotApurDiaCollectionItem::vlrPagoDia>(), k13),
    CampoTot<TTotApurDiaCollectionItem>("vlrCRDia", F::fcDecimal2, Membro<&TTotApurDiaCollectionItem::vlrCRDia>()),
    CampoTot<TTotApurDiaCollectionItem>("vlrCRDiaSusp", F::fcDecimal2, Membro<&TTotApurDiaCollectionItem::vlrCRDiaSusp>(),
                                        kDe, k11),
};
// qtdMesesRRA is read with one decimal place, unlike the amounts in these tables, which use two.
constexpr C<TInfoRRA> kInfoRRA[] = {
    CampoTot<TInfoRRA>("tpProcRRA", F::fcTexto, CodigoLido<&TInfoRRA::tpProcRRA, StrToTpProcRRA>()),
    CampoTot<TInfoRRA>("nrProcRRA", F::fcTexto, Membro<&TInfoRRA::nrProcRRA>()),
    CampoTot<TInfoRRA>("descRRA", F::fcTexto, Membro<&TInfoRRA::descRRA>()),
    CampoTot<TInfoRRA>("qtdMesesRRA", F::fcDecimal1, Membro<&TInfoRRA::qtdMesesRRA>()),
};
constexpr C<TDespProcJud> kDespProcJud[] = {
    CampoTot<TDespProcJud>("vlrDespCustas", F::fcDecimal2, Membro<&TDespProcJud::vlrDespCustas>()),
    CampoTot<TDespProcJud>("vlrDespAdvogados", F::fcDecimal2, Membro<&TDespProcJud::vlrDespAdvogados>()),
};
constexpr C<TIdeAdvCollectionItem> kIdeAdv[] = {
    CampoTot<TIdeAdvCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TIdeAdvCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TIdeAdvCollectionItem>("nrInsc", F::fcTexto, Membro<&TIdeAdvCollectionItem::nrInsc>()),
    CampoTot<TIdeAdvCollectionItem>("vlrAdv", F::fcDecimal2, Membro<&TIdeAdvCollectionItem::vlrAdv>()),
};
// paisResidExt is held as an integer, so a text such as 063 is kept as 63 and has to be padded
// again where the width matters.
constexpr C<TInfoPgtoExt> kInfoPgtoExt[] = {
    CampoTot<TInfoPgtoExt>("paisResidExt", F::fcInteiro, Membro<&TInfoPgtoExt::paisResidExt>()),
    CampoTot<TInfoPgtoExt>("indNIF", F::fcTexto, CodigoLido<&TInfoPgtoExt::indNIF, StrToIndNIF>()),
    CampoTot<TInfoPgtoExt>("nifBenef", F::fcTexto, Membro<&TInfoPgtoExt::nifBenef>()),
    CampoTot<TInfoPgtoExt>("frmTribut", F::fcInteiro, Membro<&TInfoPgtoExt::frmTribut>()),
};
constexpr C<TEndExtV110> kEndExt[] = {
    CampoTot<TEndExtV110>("endDscLograd", F::fcTexto, Membro<&TEndExtV110::endDscLograd>()),
    CampoTot<TEndExtV110>("endNrLograd", F::fcTexto, Membro<&TEndExtV110::endNrLograd>()),
    CampoTot<TEndExtV110>("endComplem", F::fcTexto, Membro<&TEndExtV110::endComplem>()),
    CampoTot<TEndExtV110>("endBairro", F::fcTexto, Membro<&TEndExtV110::endBairro>()),
    CampoTot<TEndExtV110>("endCidade", F::fcTexto, Membro<&TEndExtV110::endCidade>()),
    CampoTot<TEndExtV110>("endEstado", F::fcTexto, Membro<&TEndExtV110::endEstado>()),
    CampoTot<TEndExtV110>("endCodPostal", F::fcTexto, Membro<&TEndExtV110::endCodPostal>()),
    CampoTot<TEndExtV110>("telef", F::fcTexto, Membro<&TEndExtV110::telef>()),
};
// The one simple field of the group; the others are nested and are read by LerInfoIRComplem.
constexpr C<TinfoIRComplemCollectionItem> kInfoIRComplem[] = {
    CampoTot<TinfoIRComplemCollectionItem>("dtLaudo", F::fcData, Data<&TinfoIRComplemCollectionItem::dtLaudo>()),
};
constexpr C<TperAnt> kPerAnt[] = {
    CampoTot<TperAnt>("perRefAjuste", F::fcTexto, Membro<&TperAnt::perRefAjuste>()),
    CampoTot<TperAnt>("nrRec1210Orig", F::fcTexto, Membro<&TperAnt::nrRec1210Orig>()),
};
// depIRRF and tpDep are converted to enumerations while the other texts are stored as read, so a
// new code needs a change in the converter and not here.
constexpr C<TideDepCollectionItem> kIdeDep[] = {
    CampoTot<TideDepCollectionItem>("cpfDep", F::fcTexto, Membro<&TideDepCollectionItem::cpfDep>()),
    CampoTot<TideDepCollectionItem>("dtNascto", F::fcData, Data<&TideDepCollectionItem::dtNascto>()),
    CampoTot<TideDepCollectionItem>("nome", F::fcTexto, Membro<&TideDepCollectionItem::nome>()),
    CampoTot<TideDepCollectionItem>("depIRRF", F::fcTexto,
                                    CodigoLido<&TideDepCollectionItem::depIRRF, StrToSimNaoFacultativo>()),
    CampoTot<TideDepCollectionItem>("tpDep", F::fcTexto, CodigoLido<&TideDepCollectionItem::tpDep, StrToTpDep>()),
    CampoTot<TideDepCollectionItem>("descrDep", F::fcTexto, Membro<&TideDepCollectionItem::descrDep>()),
};
// tpCR is kept as text, so leading zeros survive. The deductions that belong to the code are read
// by LerInfoIRCR.
constexpr C<TinfoIRCRCollectionItem> kInfoIRCR[] = {
    CampoTot<TinfoIRCRCollectionItem>("tpCR", F::fcTexto, Membro<&TinfoIRCRCollectionItem::tpCR>()),
};
constexpr C<TdedDepenCollectionItem> kDedDepen[] = {
    CampoTot<TdedDepenCollectionItem>("tpRend", F::fcInteiro, Membro<&TdedDepenCollectionItem::tpRend>()),
    CampoTot<TdedDepenCollectionItem>("cpfDep", F::fcTexto, Membro<&TdedDepenCollectionItem::cpfDep>()),
    CampoTot<TdedDepenCollectionItem>("vlrDedDep", F::fcDecimal2, Membro<&TdedDepenCollectionItem::vlrDedDep>()),
};
// Same shape as kDedDepen but for the tag of the amount, vlrDedPenAlim instead of vlrDedDep, so
// one table cannot serve both.
constexpr C<TpenAlimCollectionItem> kPenAlim[] = {
    CampoTot<TpenAlimCollectionItem>("tpRend", F::fcInteiro, Membro<&TpenAlimCollectionItem::tpRend>()),
    CampoTot<TpenAlimCollectionItem>("cpfDep", F::fcTexto, Membro<&TpenAlimCollectionItem::cpfDep>()),
    CampoTot<TpenAlimCollectionItem>("vlrDedPenAlim", F::fcDecimal2, Membro<&TpenAlimCollectionItem::vlrDedPenAlim>()),
};
// Ordinary and 13 amounts are separate members and are not added together here; whoever needs a
// total has to sum them.
constexpr C<TprevidComplCollectionItem> kPrevidCompl[] = {
    CampoTot<TprevidComplCollectionItem>("tpPrev", F::fcTexto, CodigoLido<&TprevidComplCollectionItem::tpPrev, StrToTpPrev>()),
    CampoTot<TprevidComplCollectionItem>("cnpjEntidPC", F::fcTexto, Membro<&TprevidComplCollectionItem::cnpjEntidPC>()),
    CampoTot<TprevidComplCollectionItem>("vlrDedPC", F::fcDecimal2, Membro<&TprevidComplCollectionItem::vlrDedPC>()),
    CampoTot<TprevidComplCollectionItem>("vlrDedPC13", F::fcDecimal2, Membro<&TprevidComplCollectionItem::vlrDedPC13>()),
    CampoTot<TprevidComplCollectionItem>("vlrPatrocFunp", F::fcDecimal2, Membro<&TprevidComplCollectionItem::vlrPatrocFunp>()),
    CampoTot<TprevidComplCollectionItem>("vlrPatrocFunp13", F::fcDecimal2,
                                         Membro<&TprevidComplCollectionItem::vlrPatrocFunp13>()),
};
// codSusp is an integer in this event and a text in the procJudTrab items of S-5001, so comparing
// the two needs a conversion.
constexpr C<TinfoProcRetCollectionItem> kInfoProcRet[] = {
    CampoTot<TinfoProcRetCollectionItem>("tpProcRet", F::fcTexto,
                                         CodigoLido<&TinfoProcRetCollectionItem::tpProcRet, StrToTpProcRet>()),
    CampoTot<TinfoProcRetCollectionItem>("nrProcRet", F::fcTexto, Membro<&TinfoProcRetCollectionItem::nrProcRet>()),
    CampoTot<TinfoProcRetCollectionItem>("codSusp", F::fcInteiro, Membro<&TinfoProcRetCollectionItem::codSusp>()),
};
constexpr C<TinfoValoresCollectionItem> kInfoValores[] = {
    CampoTot<TinfoValoresCollectionItem>("indApuracao", F::fcTexto,
                                         CodigoLido<&TinfoValoresCollectionItem::indApuracao, StrToIndApuracao>()),
    CampoTot<TinfoValoresCollectionItem>("vlrNRetido", F::fcDecimal2, Membro<&TinfoValoresCollectionItem::vlrNRetido>()),
    CampoTot<TinfoValoresCollectionItem>("vlrDepJud", F::fcDecimal2, Membro<&TinfoValoresCollectionItem::vlrDepJud>()),
    CampoTot<TinfoValoresCollectionItem>("vlrCmpAnoCal", F::fcDecimal2, Membro<&TinfoValoresCollectionItem::vlrCmpAnoCal>()),
    CampoTot<TinfoValoresCollectionItem>("vlrCmpAnoAnt", F::fcDecimal2, Membro<&TinfoValoresCollectionItem::vlrCmpAnoAnt>()),
    CampoTot<TinfoValoresCollectionItem>("vlrRendSusp", F::fcDecimal2, Membro<&TinfoValoresCollectionItem::vlrRendSusp>()),
};
// Shares the tags cnpjEntidPC and vlrPatrocFunp with kPrevidCompl, but they are bound to another
// struct and so do not mix.
constexpr C<TdedSuspCollectionItem> kDedSusp[] = {
    CampoTot<TdedSuspCollectionItem>("indTpDeducao", F::fcTexto,
                                     CodigoLido<&TdedSuspCollectionItem::indTpDeducao, StrToIndTpDeducao>()),
    CampoTot<TdedSuspCollectionItem>("vlrDedSusp", F::fcDecimal2, Membro<&TdedSuspCollectionItem::vlrDedSusp>()),
    CampoTot<TdedSuspCollectionItem>("cnpjEntidPC", F::fcTexto, Membro<&TdedSuspCollectionItem::cnpjEntidPC>()),
    CampoTot<TdedSuspCollectionItem>("vlrPatrocFunp", F::fcDecimal2, Membro<&TdedSuspCollectionItem::vlrPatrocFunp>()),
};
constexpr C<TbenefPenCollectionItem> kBenefPen[] = {
    CampoTot<TbenefPenCollectionItem>("cpfDep", F::fcTexto, Membro<&TbenefPenCollectionItem::cpfDep>()),
    CampoTot<TbenefPenCollectionItem>("vlrDepenSusp", F::fcDecimal2, Membro<&TbenefPenCollectionItem::vlrDepenSusp>()),
};
constexpr C<TplanSaudeCollectionItem> kPlanSaude[] = {
    CampoTot<TplanSaudeCollectionItem>("cnpjOper", F::fcTexto, Membro<&TplanSaudeCollectionItem::cnpjOper>()),
    CampoTot<TplanSaudeCollectionItem>("regANS", F::fcTexto, Membro<&TplanSaudeCollectionItem::regANS>()),
    CampoTot<TplanSaudeCollectionItem>("vlrSaudeTit", F::fcDecimal2, Membro<&TplanSaudeCollectionItem::vlrSaudeTit>()),
};
constexpr C<TinfoDepSauCollectionItem> kInfoDepSau[] = {
    CampoTot<TinfoDepSauCollectionItem>("cpfDep", F::fcTexto, Membro<&TinfoDepSauCollectionItem::cpfDep>()),
    CampoTot<TinfoDepSauCollectionItem>("vlrSaudeDep", F::fcDecimal2, Membro<&TinfoDepSauCollectionItem::vlrSaudeDep>()),
};
// indOrgReemb stays as text with no conversion, so an unknown value is stored and does not reach a
// converter.
constexpr C<TInfoReembMedCollectionItem> kInfoReembMed[] = {
    CampoTot<TInfoReembMedCollectionItem>("indOrgReemb", F::fcTexto, Membro<&TInfoReembMedCollectionItem::indOrgReemb>()),
    CampoTot<TInfoReembMedCollectionItem>("cnpjOper", F::fcTexto, Membro<&TInfoReembMedCollectionItem::cnpjOper>()),
    CampoTot<TInfoReembMedCollectionItem>("regANS", F::fcTexto, Membro<&TInfoReembMedCollectionItem::regANS>()),
};
// Serves both detReembTit and detReembDep, which have the same item type; a row added here is
// looked for in both lists.
constexpr C<TdetReembCollectionItem> kDetReemb[] = {
    CampoTot<TdetReembCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TdetReembCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TdetReembCollectionItem>("nrInsc", F::fcTexto, Membro<&TdetReembCollectionItem::nrInsc>()),
    CampoTot<TdetReembCollectionItem>("vlrReemb", F::fcDecimal2, Membro<&TdetReembCollectionItem::vlrReemb>()),
    CampoTot<TdetReembCollectionItem>("vlrReembAnt", F::fcDecimal2, Membro<&TdetReembCollectionItem::vlrReembAnt>()),
};
constexpr C<TinfoReembDepCollectionItem> kInfoReembDep[] = {
    CampoTot<TinfoReembDepCollectionItem>("cpfBenef", F::fcTexto, Membro<&TinfoReembDepCollectionItem::cpfBenef>()),
};

// Reads what hangs from one dmDev item, at depth 3 and below. The caller's callback runs it for
// each statement, with the reader placed on that statement.
void LerDmDev(TLeitor& L, V v, TdmDevCollectionItem& dm) {
  LerListaTot(L, 3, "infoIR", v, [&]() -> auto& { return dm.infoIR(); }, kInfoIR, [&](TinfoIRCollectionItem& ir) {
    // Tested inside the callback because infoIR itself is read in every version; just its inner
    // list starts with S-1.2.
    if (v >= k12)
      LerListaTot(L, 4, "infoProcJudRub", v, [&]() -> auto& { return ir.infoProcJudRub(); }, kInfoProcJudRub);
  });
  LerListaTot(L, 3, "totApurMen", v, [&]() -> auto& { return dm.totApurMen(); }, kApurMen, [&](TMen& men) {
    // The cast gives the type that kApurMenSusp is bound to. It makes no check at run time, so the
    // items of totApurMen must really be of that type.
    LerCamposTot(L, v, static_cast<TTotApurMenCollectionItem&>(men), kApurMenSusp);
  });
  LerListaTot(L, 3, "totApurDia", v, [&]() -> auto& { return dm.totApurDia(); }, kTotApurDia);
  // Everything after this line belongs to S-1.2 and later. A group that older layouts also have
  // must be read above it, or it is silently skipped for them.
  if (v < k12) return;
  // The group is tested before dm.infoRRA() is called, so a statement without it leaves that part
  // alone.
  if (!L.LerGrupo(3, "infoRRA").empty()) {
    TInfoRRA& rra = dm.infoRRA();
    LerCamposTot(L, v, rra, kInfoRRA);
    // despProcJud and ideAdv are siblings at depth 4, so the lawyers are read even when there are
    // no expenses.
    if (!L.LerGrupo(4, "despProcJud").empty()) LerCamposTot(L, v, rra.despProcJud(), kDespProcJud);
    LerListaTot(L, 4, "ideAdv", v, [&]() -> auto& { return rra.ideAdv(); }, kIdeAdv);
  }
  if (!L.LerGrupo(3, "infoPgtoExt").empty()) {
    TInfoPgtoExt& ext = dm.infoPgtoExt();
    LerCamposTot(L, v, ext, kInfoPgtoExt);
    // endExt is a plain member and can be passed directly, so LerGrupoTot does the test and the
    // reading in one call. The parts reached by an accessor are tested with LerGrupo first.
    LerGrupoTot(L, 4, "endExt", v, ext.endExt, kEndExt);
  }
}

// Reads the deductions of one tpCR. The four lists at depth 4 are independent siblings, and only
// infoProcRet goes deeper.
void LerInfoIRCR(TLeitor& L, V v, TinfoIRCRCollectionItem& cr) {
  LerListaTot(L, 4, "dedDepen", v, [&]() -> auto& { return cr.dedDepen(); }, kDedDepen);
  LerListaTot(L, 4, "penAlim", v, [&]() -> auto& { return cr.penAlim(); }, kPenAlim);
  LerListaTot(L, 4, "previdCompl", v, [&]() -> auto& { return cr.previdCompl(); }, kPrevidCompl);
  LerListaTot(L, 4, "infoProcRet", v, [&]() -> auto& { return cr.infoProcRet(); }, kInfoProcRet,
              [&](TinfoProcRetCollectionItem& ret) {
                // From here the nesting is infoValores at 5, dedSusp at 6 and benefPen at 7. Each
                // callback fills the item it was given, so a benefPen amount stays under the
                // deduction, the values and the process it came from.
                LerListaTot(L, 5, "infoValores", v, [&]() -> auto& { return ret.infoValores(); }, kInfoValores,
                            [&](TinfoValoresCollectionItem& val) {
                              LerListaTot(L, 6, "dedSusp", v, [&]() -> auto& { return val.dedSusp(); }, kDedSusp,
                                          [&](TdedSuspCollectionItem& ded) {
                                            LerListaTot(L, 7, "benefPen", v, [&]() -> auto& { return ded.benefPen(); },
                                                        kBenefPen);
                                          });
                            });
              });
}

// Reads what hangs from one infoIRComplem item. All its groups are at depth 3 and none depends on
// another having been found.
void LerInfoIRComplem(TLeitor& L, V v, TinfoIRComplemCollectionItem& c) {
  // Equality, not a lower bound: perAnt is read for S-1.3 alone, while the lists below have no
  // version test.
  if (v == k13) LerGrupoTot(L, 3, "perAnt", v, c.perAnt, kPerAnt);
  LerListaTot(L, 3, "ideDep", v, [&]() -> auto& { return c.ideDep(); }, kIdeDep);
  // The branch goes on in LerInfoIRCR, whose depth numbers start at 4 because it is called from
  // this depth 3 list. Calling it from elsewhere would need other numbers.
  LerListaTot(L, 3, "infoIRCR", v, [&]() -> auto& { return c.infoIRCR(); }, kInfoIRCR,
              [&](TinfoIRCRCollectionItem& cr) { LerInfoIRCR(L, v, cr); });
  LerListaTot(L, 3, "planSaude", v, [&]() -> auto& { return c.planSaude(); }, kPlanSaude,
              [&](TplanSaudeCollectionItem& p) {
                // Dependants are read inside the plan's callback, so the same cpfDep under two
                // plans gives two items, one in each plan.
                LerListaTot(L, 4, "infoDepSau", v, [&]() -> auto& { return p.infoDepSau(); }, kInfoDepSau);
              });
  LerListaTot(L, 3, "infoReembMed", v, [&]() -> auto& { return c.infoReembMed(); }, kInfoReembMed,
              [&](TInfoReembMedCollectionItem& r) {
                // The holder's reimbursements hang directly from the item at depth 4, while those
                // of a dependant lie one level lower, at 5, under the infoReembDep that names the
                // person. Both use kDetReemb.
                LerListaTot(L, 4, "detReembTit", v, [&]() -> auto& { return r.detReembTit(); }, kDetReemb);
                LerListaTot(L, 4, "infoReembDep", v, [&]() -> auto& { return r.infoReembDep(); }, kInfoReembDep,
                            [&](TinfoReembDepCollectionItem& d) {
                              LerListaTot(L, 5, "detReembDep", v, [&]() -> auto& { return d.detReembDep(); }, kDetReemb);
                            });
              });
}

}  // namespace

// Needs the reader already on the event's header, and uses another field table than S-5001 does.
void TEvtIrrfBenef::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEventoReciboPeriodo); }

// Reads in the order statements, consolidated totals, complementary data. The three are siblings
// at depth 2, so one that is absent does not affect the others.
void TEvtIrrfBenef::LerGrupos(TLeitor& L) {
  const V v = Versao;
  TideTrabalhador4& trab = ideTrabalhador;
  // Here the worker group encloses all the rest, so its absence ends the reading; in S-5001 the
  // groups beside it are still tried.
  if (!LerGrupoTot(L, 1, "ideTrabalhador", v, trab, kIdeTrabalhador)) return;
  LerListaTot(L, 2, "dmDev", v, [&]() -> auto& { return trab.dmDev(); }, kDmDev,
              [&](TdmDevCollectionItem& dm) { LerDmDev(L, v, dm); });
  // The version comes first in the test, so for other layouts the group is not searched and the
  // totInfoIR part is not touched.
  if (v == k13 && !L.LerGrupo(2, "totInfoIR").empty()) {
    TtotInfoIR& tot = trab.totInfoIR();
    // No callback is passed, unlike for totApurMen, so vlrCRMenSusp is not looked for in the
    // consolidated totals.
    LerListaTot(L, 3, "consolidApurMen", v, [&]() -> auto& { return tot.consolidApurMen(); }, kApurMen);
  }
  // Has no version test at this level; the differences between layouts are handled inside
  // LerInfoIRComplem.
  LerListaTot(L, 2, "infoIRComplem", v, [&]() -> auto& { return trab.infoIRComplem(); }, kInfoIRComplem,
              [&](TinfoIRComplemCollectionItem& c) { LerInfoIRComplem(L, v, c); });
}

}  // namespace vero::documents::esocial::s5002
