/*
 * Writes one beneficiary's income-tax event as nested groups, driven by constant tables that give
 * each field's tag, format, sizes and accessor. Control starts at GerarIdeBenef and goes down
 * through GerarInfoIR, with repeated groups passing through GerarLista. The order of table rows
 * and of calls is the order of output, so moving either changes the document. All writers share
 * the generator behind AGrupos, hence each closes the group it opened before returning. The
 * ASuspenso flag, fixed by the parent group, selects which of two amounts a deduction writes.
 */
#include "documents/esocial/vkesS1220.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1220 {

using namespace grupos;

namespace {

// Short names that keep each table row on one line.
constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F N2 = F::fcDecimal2;

// Whole numbers written in their digits, 0 included.
template <auto Campo>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> Digitos() {
  using G = descricao::GrupoDe<Campo>;
  // The lambda captures nothing, so it can be stored in a constant table. Only the conversion from
  // record to value is given and the second slot is null. The text is the plain number: 0 gives
  // "0", not an empty text, and 7 gives "7" without padding.
  return {[](const G &g) { return TVariant(std::to_string(g.*Campo)); }, nullptr};
}

// Wraps RelDepToStr by hand because no reverse conversion is supplied; the rows built with Cod
// name a function for each direction.
constexpr TMembroCampo<TIdeDepCollectionItem> RelDep() {
  return {[](const TIdeDepCollectionItem &g) { return TVariant(RelDepToStr(g.relDep)); }, nullptr};
}

// Holds only the field of the group itself; the child groups are written by GerarIdeBenef after
// it.
inline constexpr TDescricaoCampo<TIdeBenef> kIdeBenef[] = {
    Linha<TIdeBenef>("cpfBenef", T, 11, 11, M, Membro<&TIdeBenef::cpfBenef>()),
};

using DP = TIdeDepCollectionItem;
// The birth date goes through Data instead of Membro, as a date needs its own conversion. Since
// relDep starts at rd01, a dependant whose relation was never set is written with that code.
inline constexpr TDescricaoCampo<DP> kIdeDep[] = {
    Linha<DP>("cpfDep", T, 11, 11, M, Membro<&DP::cpfDep>()),
    Linha<DP>("dtNascto", D, 10, 10, O, Data<&DP::dtNascto>()),
    Linha<DP>("nome", T, 0, 60, O, Membro<&DP::nome>()),
    Linha<DP>("relDep", T, 1, 2, M, RelDep()),
    Linha<DP>("descrDep", T, 0, 30, O, Membro<&DP::descrDep>()),
};

// These amounts are taken as the caller stored them. Nothing here adds up the detail lists written
// later in the same group, so the caller must keep totals and details in agreement.
inline constexpr TDescricaoCampo<TInfoIR> kInfoIR[] = {
    Linha<TInfoIR>("vlrDedPC", N2, 1, 14, O, Membro<&TInfoIR::vlrDedPC>()),
    Linha<TInfoIR>("vlrDedPensao", N2, 1, 14, O, Membro<&TInfoIR::vlrDedPensao>()),
    Linha<TInfoIR>("vlrDedDepen", N2, 1, 14, O, Membro<&TInfoIR::vlrDedDepen>()),
};

// Each deduction table holds the value and, last, the suspended value.
using DD = TDedDepenCollectionItem;
// Used only through GerarDeducao, which picks rows by position. Passing it to GerarCampos would
// offer both amounts at once, and a row added after the last would be taken for the suspended
// value.
inline constexpr TDescricaoCampo<DD> kDedDepen[] = {
    Linha<DD>("cpfDep", T, 11, 11, M, Membro<&DD::cpfDep>()),
    Linha<DD>("vlrDeducao", N2, 0, 14, O, Membro<&DD::vlrDeducao>()),
    Linha<DD>("vlrDedSusp", N2, 0, 14, O, Membro<&DD::vlrDedSusp>()),
};

using PA = TPenAlimCollectionItem;
// Must keep the positions of kDedDepen: key first, then value, then suspended value.
inline constexpr TDescricaoCampo<PA> kPenAlim[] = {
    Linha<PA>("cpfDep", T, 11, 11, M, Membro<&PA::cpfDep>()),
    Linha<PA>("vlrPensao", N2, 0, 14, O, Membro<&PA::vlrPensao>()),
    Linha<PA>("vlrPensaoSusp", N2, 0, 14, O, Membro<&PA::vlrPensaoSusp>()),
};

using PC = TPrevidComplCollectionItem;
// The key is the pension entity's CNPJ instead of a person's CPF, and its lower size is 0, not the
// full length. The row positions matter here as well.
inline constexpr TDescricaoCampo<PC> kPrevidCompl[] = {
    Linha<PC>("cnpjEntidPC", T, 0, 14, M, Membro<&PC::cnpjEntidPC>()),
    Linha<PC>("vlrDedPC", N2, 0, 14, M, Membro<&PC::vlrDedPC>()),
    Linha<PC>("vlrDedPCSusp", N2, 0, 14, M, Membro<&PC::vlrDedPCSusp>()),
};

using PS = TPlanSaudeCollectionItem;
// The model keeps regANS as an int, so an unset registration reaches its row as "0" rather than as
// empty text.
inline constexpr TDescricaoCampo<PS> kPlanSaude[] = {
    Linha<PS>("cnpjOper", T, 14, 14, M, Membro<&PS::cnpjOper>()),
    Linha<PS>("regANS", T, 0, 6, O, Digitos<&PS::regANS>()),
    Linha<PS>("vlrSaude", N2, 1, 14, M, Membro<&PS::vlrSaude>()),
};

using ID = TInfoDepCollectionItem;
inline constexpr TDescricaoCampo<ID> kInfoDep[] = {
    Linha<ID>("cpfDep", T, 11, 11, M, Membro<&ID::cpfDep>()),
    Linha<ID>("vlrSaude", N2, 1, 14, M, Membro<&ID::vlrSaude>()),
};

using RM = TInfoReembMedCollectionItem;
// The row for indOrgReemb allows one character, so the integer behind it has to be from 0 to 9; a
// 10 would give two.
inline constexpr TDescricaoCampo<RM> kInfoReembMed[] = {
    Linha<RM>("indOrgReemb", T, 1, 1, M, Digitos<&RM::indOrgReemb>()),
    Linha<RM>("cnpjOper", T, 14, 14, M, Membro<&RM::cnpjOper>()),
    Linha<RM>("regANS", T, 0, 6, O, Digitos<&RM::regANS>()),
};

// The holder's registration may be of any kind, the dependant's is a CNPJ.
using DR = TDetReembCollectionItem;
inline constexpr TDescricaoCampo<DR> kDetReembTit[] = {
    Linha<DR>("tpInsc", T, 1, 1, M, Cod<&DR::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<DR>("nrInsc", T, 0, 14, M, Membro<&DR::nrInsc>()),
    Linha<DR>("vlrReemb", N2, 0, 14, O, Membro<&DR::vlrReemb>()),
    Linha<DR>("vlrReembAnt", N2, 0, 14, O, Membro<&DR::vlrReembAnt>()),
};
// Both reimbursement tables describe the same record type, so choosing the wrong one compiles.
// This one asks for exactly 14 characters in nrInsc, where the holder's accepts from 0 to 14.
inline constexpr TDescricaoCampo<DR> kDetReembDep[] = {
    Linha<DR>("tpInsc", T, 1, 1, M, Cod<&DR::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<DR>("nrInsc", T, 14, 14, M, Membro<&DR::nrInsc>()),
    Linha<DR>("vlrReemb", N2, 0, 14, O, Membro<&DR::vlrReemb>()),
    Linha<DR>("vlrReembAnt", N2, 0, 14, O, Membro<&DR::vlrReembAnt>()),
};

using RD = TInfoReembDepCollectionItem;
inline constexpr TDescricaoCampo<RD> kInfoReembDep[] = {
    Linha<RD>("cpfBenef", T, 11, 11, M, Membro<&RD::cpfBenef>()),
};

using PR = TInfoProcRetCollectionItem;
// The deductions of a process are not rows here; GerarInfoProcRet writes them as child groups
// after these fields.
inline constexpr TDescricaoCampo<PR> kInfoProcRet[] = {
    Linha<PR>("tpProcRet", T, 1, 1, M, Cod<&PR::tpProcRet, TpProcRetToStr, StrToTpProcRet>()),
    Linha<PR>("nrProcRet", T, 21, 21, M, Membro<&PR::nrProcRet>()),
    Linha<PR>("codSusp", T, 14, 14, M, Digitos<&PR::codSusp>()),
};

// One group per item, its fields and children by `corpo`, then the
// list's alert.
template <typename L, typename FCorpo>
void GerarLista(TGruposeSocial &AGrupos, const L &AList, std::string_view ATag, int ALimite,
                std::string_view ADescricao, FCorpo &&ACorpo) {
  // An empty list writes no group at all, yet still reaches the limit check with a count of 0.
  TGerador &g = AGrupos.Gerador();
  for (const auto &item : AList) {
    g.GerarGrupo(ATag);
    // Runs between the opening and closing tags, so whatever the callback writes, further lists
    // included, lands inside this item's group.
    ACorpo(item);
    // The tag is copied into a std::string because a string_view cannot be joined to a literal
    // with + directly.
    g.GerarGrupo("/" + std::string(ATag));
  }
  // The check comes after the loop and cuts nothing off: with a limit of 3 and four items, four
  // groups are written and then 4 is reported against 3.
  AGrupos.AlertaLimite(AList.Count(), ALimite, ATag, ADescricao);
}

// The first row and the value row the flag picks: the last row is the
// suspended value, the one before it the value.
template <typename G, size_t N>
void GerarDeducao(TGerador &g, const G &AItem, const TDescricaoCampo<G> (&ATabela)[N], bool ASuspenso) {
  // With the three-row tables, row 0 is the key, and the second call takes row 1 when ASuspenso is
  // false or row 2 when it is true. A table needs at least three rows: with two, false would
  // select row 0 again.
  GerarCampo(g, ATabela[0], AItem);
  GerarCampo(g, ATabela[ASuspenso ? N - 1 : N - 2], AItem);
}

}  // namespace

// Reads the member ideBenef directly, unlike the writers below, which receive their data as
// arguments.
void TEvtInfoIR::GerarIdeBenef(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBenef");
  GerarCampos(g, ideBenef, kIdeBenef);
  // Asking ideDepInst first keeps an absent list from being touched. infoIR has no such test,
  // being a direct member, so its group is opened even when nothing in it was filled.
  if (ideBenef.ideDepInst()) GerarIdeDep(AGrupos, ideBenef.ideDep());
  GerarInfoIR(AGrupos, ideBenef.infoIR);
  g.GerarGrupo("/ideBenef");
}

void TEvtInfoIR::GerarIdeDep(TGruposeSocial &AGrupos, const TIdeDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  // Capturing by reference is sound because GerarLista runs the callback before it returns and
  // does not keep it.
  GerarLista(AGrupos, AList, "ideDep", 999, "Identificação dos dependentes",
             [&](const DP &d) { GerarCampos(g, d, kIdeDep); });
}

// The amounts come first and the child groups follow in a fixed order; absent parts are skipped
// without affecting the rest.
void TEvtInfoIR::GerarInfoIR(TGruposeSocial &AGrupos, const TInfoIR &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoIR");
  GerarCampos(g, AInfo, kInfoIR);
  // Passes false because deductions directly under infoIR report the ordinary value.
  if (AInfo.dedDepenInst()) GerarDedDepen(AGrupos, AInfo.dedDepen(), false);
  if (AInfo.infoComplemDedInst()) GerarInfoComplemDed(AGrupos, AInfo.infoComplemDed());
  if (AInfo.planSaudeInst()) GerarPlanSaude(AGrupos, AInfo.planSaude());
  if (AInfo.infoReembMedInst()) GerarInfoReembMed(AGrupos, AInfo.infoReembMed());
  if (AInfo.infoProcRetInst()) GerarInfoProcRet(AGrupos, AInfo.infoProcRet());
  g.GerarGrupo("/infoIR");
}

// Serves two parents: GerarInfoIR passes false, so vlrDeducao is written, and GerarInfoProcRet
// passes true, so vlrDedSusp is. The tag and the limit are the same for both.
void TEvtInfoIR::GerarDedDepen(TGruposeSocial &AGrupos, const TDedDepenCollection &AList, bool ASuspenso) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "dedDepen", 999, "Dedução do rendimento tributável relativa a dependentes",
             [&](const DD &d) { GerarDeducao(g, d, kDedDepen, ASuspenso); });
}

// The item has no fields of its own, so no table exists for it. One with neither part still
// produces an opening and a closing tag.
void TEvtInfoIR::GerarInfoComplemDed(TGruposeSocial &AGrupos, const TInfoComplemDedCollection &AList) {
  GerarLista(AGrupos, AList, "infoComplemDed", 3,
             "Informações complementares relativas a deduções do rendimento tributável",
             [&](const TInfoComplemDedCollectionItem &i) {
               if (i.penAlimInst()) GerarPenAlim(AGrupos, i.penAlim(), false);
               if (i.previdComplInst()) GerarPrevidCompl(AGrupos, i.previdCompl(), false);
             });
}

// Called with false under infoComplemDed and with true under infoProcRet. The limit of 99 is
// applied to each parent's list separately, not to the event as a whole.
void TEvtInfoIR::GerarPenAlim(TGruposeSocial &AGrupos, const TPenAlimCollection &AList, bool ASuspenso) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "penAlim", 99, "Informação dos beneficiários da pensão alimentícia",
             [&](const PA &p) { GerarDeducao(g, p, kPenAlim, ASuspenso); });
}

// Chooses between vlrDedPC and vlrDedPCSusp; the amount not chosen is left out even if the caller
// filled it.
void TEvtInfoIR::GerarPrevidCompl(TGruposeSocial &AGrupos, const TPrevidComplCollection &AList, bool ASuspenso) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "previdCompl", 99, "Informações relativas a planos de previdência complementar",
             [&](const PC &p) { GerarDeducao(g, p, kPrevidCompl, ASuspenso); });
}

void TEvtInfoIR::GerarPlanSaude(TGruposeSocial &AGrupos, const TPlanSaudeCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "planSaude", 99, "Plano de saúde coletivo", [&](const PS &p) {
    // The plan's own fields must precede its dependants, which are nested in the same group.
    GerarCampos(g, p, kPlanSaude);
    if (p.infoDepInst()) GerarInfoDep(AGrupos, p.infoDep());
  });
}

void TEvtInfoIR::GerarInfoDep(TGruposeSocial &AGrupos, const TInfoDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoDep", 99, "Informações de dependente de plano de saúde coletivo empresarial",
             [&](const ID &d) { GerarCampos(g, d, kInfoDep); });
}

// Fields, then the holder's details, then the dependants' groups, all inside one reimbursement
// group.
void TEvtInfoIR::GerarInfoReembMed(TGruposeSocial &AGrupos, const TInfoReembMedCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoReembMed", 99,
             "Informações relativas a reembolsos efetuados no período de apuração", [&](const RM &r) {
               GerarCampos(g, r, kInfoReembMed);
               if (r.detReembTitInst()) GerarDetReembTit(AGrupos, r.detReembTit());
               if (r.infoReembDepInst()) GerarInfoReembDep(AGrupos, r.infoReembDep());
             });
}

void TEvtInfoIR::GerarDetReembTit(TGruposeSocial &AGrupos, const TDetReembTitCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "detReembTit", 99,
             "Informação de reembolso do titular do plano de saúde coletivo empresarial",
             [&](const DR &d) { GerarCampos(g, d, kDetReembTit); });
}

void TEvtInfoIR::GerarInfoReembDep(TGruposeSocial &AGrupos, const TInfoReembDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoReembDep", 99,
             "Informação de reembolso do dependente do plano de saúde coletivo empresarial.", [&](const RD &d) {
               GerarCampos(g, d, kInfoReembDep);
               // The details are nested under the person they belong to, because the detail record
               // holds no CPF.
               if (d.detReembDepInst()) GerarDetReembDep(AGrupos, d.detReembDep());
             });
}

void TEvtInfoIR::GerarDetReembDep(TGruposeSocial &AGrupos, const TDetReembDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  // "{perApur}" is part of the description, not filled in.
  GerarLista(AGrupos, AList, "detReembDep", 99,
             "Detalhamento dos reembolsos efetuados em {perApur} pelo empregador ao trabalhador referente a "
             "despesas médicas ou odontológicas",
             [&](const DR &d) { GerarCampos(g, d, kDetReembDep); });
}

void TEvtInfoIR::GerarInfoProcRet(TGruposeSocial &AGrupos, const TInfoProcRetCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoProcRet", 4,
             "Informações de processos relacionados a não retenção de tributos ou depósitos judiciais.",
             [&](const PR &p) {
               GerarCampos(g, p, kInfoProcRet);
               // Each call passes true, so amounts under a process are the suspended ones.
               // dedDepen comes last here, whereas in infoIR it is the first child group.
               if (p.penAlimInst()) GerarPenAlim(AGrupos, p.penAlim(), true);
               if (p.previdComplInst()) GerarPrevidCompl(AGrupos, p.previdCompl(), true);
               if (p.dedDepenInst()) GerarDedDepen(AGrupos, p.dedDepen(), true);
             });
}

}  // namespace vero::documents::esocial::s1220
