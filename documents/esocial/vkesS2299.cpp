/*
 * Turns the termination event into XML and fills the same model from an INI file. Constant tables
 * tie tags and keys to members; rows built with X serve both directions, rows built with SoIni
 * serve the reading alone. On the way out, GerarInfoDeslig walks the groups in layout order and
 * lets the reason code mtvDeslig decide which of them appear. On the way in, LerDadosIni fills the
 * members regardless of that reason, and nested lists are found through section names that carry
 * the counters of their parents. Conditions between fields therefore belong to the XML side.
 */
#include "documents/esocial/vkesS2299.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2299 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F N2 = F::fcDecimal2;

// A row of the XML that is also a key of the group's section.
template <typename G>
constexpr TDescricaoCampo<G> X(std::string_view tag, TFormatoCampo formato, int16_t min, int16_t max,
                               int16_t ocorrencia, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  return ComIni(Linha<G>(tag, formato, min, max, ocorrencia, membro), tipo, padrao);
}
// A key of the INI alone.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  // CampoIni takes the type before the member, the reverse of this helper's own parameters.
  return CampoIni<G>(chave, tipo, membro, padrao);
}

// The alimony kind is written as its position; its reading raises on a
// code it does not know.
constexpr TMembroCampo<TInfoDeslig> PensAlim() {
  // The text is the enumerator's position, so reordering tpPensaoAlim or inserting a value changes
  // the code sent in the XML. GerarInfoDeslig leaves the tag out for paNenhum.
  return {[](const TInfoDeslig &g) { return TVariant(std::to_string(static_cast<int>(g.pensAlim))); },
          [](TInfoDeslig &g, const TVariant &v) { g.pensAlim = StrToPensaoAlim(v.AsString()); }};
}
// A code that is only read: no conversion back to text.
constexpr TMembroCampo<TInfoDeslig> IndCumprParc() {
  // With a null getter this row must not reach GerarCampos. It sits in kInfoDesligFimIni, a table
  // that goes to LerCamposIni alone.
  return {nullptr, [](TInfoDeslig &g, const TVariant &v) {
            bool ok = false;
            g.indCumprParc = StrToIndCumprParc(ok, v.AsString());
          }};
}

// ---- infoDeslig, in the order of the XML; the keys of the model only last ----
using ID = TInfoDeslig;
// The row order counts twice: GerarCampos is handed the whole table for the XML, and LerDadosIni
// cuts stretches out of it by their first and last tags. A row moved across indPagtoAPI, vrAlim,
// nrProcTrab or indPDV changes what those stretches cover.
inline constexpr TDescricaoCampo<ID> kInfoDeslig[] = {
    X<ID>("mtvDeslig", T, 1, 2, M, Membro<&ID::mtvDeslig>(), I::Texto),
    X<ID>("dtDeslig", D, 10, 10, M, Data<&ID::dtDeslig>(), I::Data, "0"),
    X<ID>("dtAvPrv", D, 10, 10, O, Data<&ID::dtAvPrv>(), I::Data, "0"),
    X<ID>("indPagtoAPI", T, 1, 1, M, Cod<&ID::indPagtoAPI, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    X<ID>("dtProjFimAPI", D, 10, 10, O, Data<&ID::dtProjFimAPI>(), I::Data, "0"),
    X<ID>("pensAlim", T, 1, 1, M, PensAlim(), I::Codigo),
    X<ID>("percAliment", N2, 1, 5, O, Membro<&ID::percAliment>(), I::Numero),
    X<ID>("vrAlim", N2, 1, 14, O, Membro<&ID::vrAlim>(), I::Numero),
    X<ID>("nrProcTrab", T, 1, 20, O, Membro<&ID::nrProcTrab>(), I::Texto),
    X<ID>("indPDV", T, 1, 1, M, Cod<&ID::indPDV, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo, "1"),
};
// Has a table of its own so that LerDadosIni can read it between vrAlim and nrProcTrab without
// giving it a row in the XML table.
inline constexpr TDescricaoCampo<ID> kNrCertObitoIni[] = {
    SoIni<ID>("nrCertObito", Membro<&ID::nrCertObito>(), I::Texto),
};
// The default of -1 for qtdDiasInterm equals the member's initial value, so an explicit 0 in the
// INI stays distinct from an absent key.
inline constexpr TDescricaoCampo<ID> kInfoDesligFimIni[] = {
    SoIni<ID>("indCumprParc", IndCumprParc(), I::Codigo, "0"),
    SoIni<ID>("qtdDiasInterm", Membro<&ID::qtdDiasInterm>(), I::Inteiro, "-1"),
    SoIni<ID>("observacao", Membro<&ID::observacao>(), I::Texto),
};

inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoIni[] = {
    SoIni<TIdeVinculo>("cpfTrab", Membro<&TIdeVinculo::cpfTrab>(), I::Texto),
    SoIni<TIdeVinculo>("nisTrab", Membro<&TIdeVinculo::nisTrab>(), I::Texto),
    SoIni<TIdeVinculo>("matricula", Membro<&TIdeVinculo::matricula>(), I::Texto),
};

using II = TinfoIntermCollectionItem;
inline constexpr TDescricaoCampo<II> kInfoIntermIni[] = {
    SoIni<II>("dia", Membro<&II::dia>(), I::Inteiro, "0"),
    SoIni<II>("hrsTrab", Membro<&II::hrsTrab>(), I::Texto),
};

// The older names serve when the newer are absent.
using SV = TSucessaoVinc2;
inline constexpr TDescricaoCampo<SV> kSucessaoVinc[] = {
    ComIni(Linha<SV>("tpInsc", T, 1, 1, M, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo, "1",
           "tpInsc|tpInscSuc"),
    ComIni(Linha<SV>("nrInsc", T, 14, 14, M, Membro<&SV::nrInsc>()), I::Texto, {}, "nrInsc|cnpjSucessora"),
};

using TT = TtransfTit;
inline constexpr TDescricaoCampo<TT> kTransfTit[] = {
    X<TT>("cpfSubstituto", T, 11, 11, M, Membro<&TT::cpfSubstituto>(), I::Texto),
    X<TT>("dtNascto", D, 10, 10, M, Data<&TT::dtNascto>(), I::Data, "0"),
};

inline constexpr TDescricaoCampo<TMudancaCPF3> kMudancaCPFIni[] = {
    SoIni<TMudancaCPF3>("novoCPF", Membro<&TMudancaCPF3::novoCPF>(), I::Texto),
};

// ---- pay statements ----
using DM = TDMDevCollectionItemS2299;
// The reading takes this table whole. The writing picks its rows by tag, because indRRA is
// conditional and the infoRRA group has to follow notAFT.
inline constexpr TDescricaoCampo<DM> kDmDev[] = {
    X<DM>("ideDmDev", T, 1, 30, M, Membro<&DM::ideDmDev>(), I::Texto),
    X<DM>("indRRA", T, 1, 1, M, Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    X<DM>("notAFT", T, 9, 9, O, Membro<&DM::notAFT>(), I::Texto),
};

// The INI object's own number reading: what is no number gives 0.
using RR = TInfoRRA;
inline constexpr TDescricaoCampo<RR> kInfoRRAIni[] = {
    SoIni<RR>("tpProcRRA", Cod<&RR::tpProcRRA, TpProcRRAToStr, StrToTpProcRRA>(), I::Codigo),
    SoIni<RR>("nrProcRRA", Membro<&RR::nrProcRRA>(), I::Texto),
    SoIni<RR>("descRRA", Membro<&RR::descRRA>(), I::Texto),
    SoIni<RR>("qtdMesesRRA", Membro<&RR::qtdMesesRRA>(), I::Real, "0"),
};
inline constexpr TDescricaoCampo<TDespProcJud> kDespProcJudIni[] = {
    SoIni<TDespProcJud>("vlrDespCustas", Membro<&TDespProcJud::vlrDespCustas>(), I::Real, "0"),
    SoIni<TDespProcJud>("vlrDespAdvogados", Membro<&TDespProcJud::vlrDespAdvogados>(), I::Real, "0"),
};
using AD = TIdeAdvCollectionItem;
inline constexpr TDescricaoCampo<AD> kIdeAdvIni[] = {
    SoIni<AD>("tpInsc", Cod<&AD::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo),
    SoIni<AD>("nrInsc", Membro<&AD::nrInsc>(), I::Texto),
    SoIni<AD>("vlrAdv", Membro<&AD::vlrAdv>(), I::Real, "0"),
};

using EL = TideEstabLotItem;
// Shared by the establishments of the period of assessment and those of earlier periods; what
// differs between the two is read by the callers.
inline constexpr TDescricaoCampo<EL> kIdeEstabLotIni[] = {
    SoIni<EL>("tpInsc", Cod<&EL::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo),
    SoIni<EL>("nrInsc", Membro<&EL::nrInsc>(), I::Texto),
    SoIni<EL>("codLotacao", Membro<&EL::codLotacao>(), I::Texto),
};

// indApurIR only for the period of assessment.
using RB = TRubricaCollectionItem;
inline constexpr TDescricaoCampo<RB> kDetVerbasIni[] = {
    SoIni<RB>("codRubr", Membro<&RB::codRubr>(), I::Texto),
    SoIni<RB>("ideTabRubr", Membro<&RB::ideTabRubr>(), I::Texto),
    SoIni<RB>("qtdRubr", Membro<&RB::qtdRubr>(), I::Numero),
    SoIni<RB>("fatorRubr", Membro<&RB::fatorRubr>(), I::Numero),
    SoIni<RB>("vrUnit", Membro<&RB::vrUnit>(), I::Numero),
    SoIni<RB>("vrRubr", Membro<&RB::vrRubr>(), I::Numero),
    SoIni<RB>("indApurIR", Cod<&RB::indApurIR, IndApurIRToStr, StrToIndApurIR>(), I::Codigo, "0"),
};
// The count takes the first six rows, codRubr to vrRubr, and stops before indApurIR, the seventh.
// A new row that both periods need must go before indApurIR and raise the count to 7.
constexpr Tabela<RB> kDetVerbasAntIni{kDetVerbasIni, 6};

using DF = TdescFolha;
inline constexpr TDescricaoCampo<DF> kDescFolhaIni[] = {
    SoIni<DF>("tpDesc", Cod<&DF::tpDesc, TpDescToStr, StrToTpDesc>(), I::Codigo),
    SoIni<DF>("nrDoc", Membro<&DF::nrDoc>(), I::Texto),
    SoIni<DF>("instFinanc", Membro<&DF::instFinanc>(), I::Texto),
    SoIni<DF>("observacao", Membro<&DF::observacao>(), I::Texto),
};

using DO = TDetOperCollectionItem;
inline constexpr TDescricaoCampo<DO> kDetOperIni[] = {
    SoIni<DO>("cnpjOper", Membro<&DO::cnpjOper>(), I::Texto),
    SoIni<DO>("regANS", Membro<&DO::regANS>(), I::Texto),
    SoIni<DO>("vrPgTit", Membro<&DO::vrPgTit>(), I::Numero),
};
using DP = TDetPlanoCollectionItem;
inline constexpr TDescricaoCampo<DP> kDetPlanoIni[] = {
    SoIni<DP>("tpDep", Cod<&DP::tpDep, TpDepToStr, StrToTpDep>(), I::Codigo),
    SoIni<DP>("cpfDep", Membro<&DP::cpfDep>(), I::Texto),
    SoIni<DP>("nmDep", Membro<&DP::nmDep>(), I::Texto),
    SoIni<DP>("dtNascto", Data<&DP::dtNascto>(), I::Data, "0"),
    SoIni<DP>("vlrPgDep", Membro<&DP::vlrPgDep>(), I::Numero),
};
inline constexpr TDescricaoCampo<TInfoAgNocivo> kInfoAgNocivoIni[] = {
    SoIni<TInfoAgNocivo>("grauExp", Cod<&TInfoAgNocivo::grauExp, GrauExpToStr, StrToGrauExp>(), I::Codigo, "1"),
};
inline constexpr TDescricaoCampo<TinfoSimples> kInfoSimplesIni[] = {
    SoIni<TinfoSimples>("indSimples", Cod<&TinfoSimples::indSimples, IndSimplesToStr, StrToIndSimples>(), I::Codigo,
                        "1"),
};

using AC = TIdeADCItem;
inline constexpr TDescricaoCampo<AC> kIdeADC[] = {
    X<AC>("dtAcConv", D, 10, 10, O, Data<&AC::dtAcConv>(), I::Data, "0"),
    X<AC>("tpAcConv", T, 1, 1, M, Cod<&AC::tpAcConv, TpAcConvToStr, StrToTpAcConv>(), I::Codigo, "A"),
    X<AC>("compAcConv", T, 7, 7, O, Membro<&AC::compAcConv>(), I::Texto),
    X<AC>("dsc", T, 1, 255, M, Membro<&AC::dsc>(), I::Texto),
};
inline constexpr TDescricaoCampo<TIdePeriodoItem> kIdePeriodo[] = {
    X<TIdePeriodoItem>("perRef", T, 7, 7, M, Membro<&TIdePeriodoItem::perRef>(), I::Texto),
};

using PJ = TProcJudTrabCollectionItem;
inline constexpr TDescricaoCampo<PJ> kProcJudTrabIni[] = {
    SoIni<PJ>("tpTrib", Cod<&PJ::tpTrib, TpTribToStr, StrToTpTrib>(), I::Codigo),
    SoIni<PJ>("nrProcJud", Membro<&PJ::nrProcJud>(), I::Texto),
    SoIni<PJ>("codSusp", Membro<&PJ::codSusp>(), I::Texto),
};
inline constexpr TDescricaoCampo<TInfoMV> kInfoMVIni[] = {
    SoIni<TInfoMV>("indMV", Cod<&TInfoMV::indMV, IndMVToStr, StrToIndMV>(), I::Codigo, "1"),
};
using RO = TRemunOutrEmprCollectionItem;
inline constexpr TDescricaoCampo<RO> kRemunOutrEmprIni[] = {
    SoIni<RO>("tpInsc", Cod<&RO::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo),
    SoIni<RO>("nrInsc", Membro<&RO::nrInsc>(), I::Texto),
    SoIni<RO>("codCateg", Membro<&RO::codCateg>(), I::Inteiro, "0"),
    SoIni<RO>("vlrRemunOE", Membro<&RO::vlrRemunOE>(), I::Numero),
};
inline constexpr TDescricaoCampo<TProcCS> kProcCS[] = {
    X<TProcCS>("nrProcJud", T, 1, 20, M, Membro<&TProcCS::nrProcJud>(), I::Texto),
};
inline constexpr TDescricaoCampo<TQuarentena> kQuarentenaIni[] = {
    SoIni<TQuarentena>("dtFimQuar", Data<&TQuarentena::dtFimQuar>(), I::Data, "0"),
};

using RA = TRemunAposDeslig;
inline constexpr TDescricaoCampo<RA> kRemunAposDeslig[] = {
    X<RA>("indRemun", T, 1, 1, M, Cod<&RA::indRemun, IndRemunToStr, StrToIndRemun>(), I::Codigo, "0"),
    X<RA>("dtFimRemun", D, 10, 10, M, Data<&RA::dtFimRemun>(), I::Data, "0"),
};

inline constexpr TDescricaoCampo<TConsigFGTSItem> kConsigFGTS[] = {
    X<TConsigFGTSItem>("insConsig", T, 0, 5, O, Membro<&TConsigFGTSItem::insConsig>(), I::Texto),
    X<TConsigFGTSItem>("nrContr", T, 0, 40, O, Membro<&TConsigFGTSItem::nrContr>(), I::Texto),
};

bool Em(int AValor, std::initializer_list<int> ALista) {
  return std::find(ALista.begin(), ALista.end(), AValor) != ALista.end();
}
// Compares the characters, whereas the overload above compares a number already converted. A
// reason tested through this one has to match the listed digits exactly.
bool Em(const std::string &AValor, std::initializer_list<std::string_view> ALista) {
  return std::find(ALista.begin(), ALista.end(), AValor) != ALista.end();
}

// The section's rows when its guard key holds something.
template <typename G>
bool LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  // When the guard fails the group is left untouched, so it keeps its earlier values instead of
  // receiving the defaults of the table.
  if (!SecaoIniPresente(AIni, ASecao, AGuarda)) return false;
  LerCamposIni(AIni, ASecao, AGrupo, ACampos);
  return true;
}

// A numbered list: the section of each item is base + the enclosing
// counters + its own; the item gets the whole counter run, to name its
// own children with.
template <typename FItem>
void LerListaIni(const Ini &AIni, std::string_view ABase, const std::string &AContadores, int ADigitos,
                 std::string_view AParada, FItem &&AItem) {
  // The search uses base with the parent's counters, but the run handed on is cut after ABase
  // alone, so those counters stay in it. For a section dmDev01 the item gets "01"; an ideEstabLot
  // list opened with that run has the base ideEstabLot01, and its section ideEstabLot0102 passes
  // on "0102".
  const std::string base = std::string(ABase) + AContadores;
  LerSecoesNumeradasIni(AIni, base, ADigitos, AParada, [&](const std::string &secao, const std::string &) {
    AItem(secao, secao.substr(ABase.size()));
  });
}

// The establishment's optional groups, named by its counters.
void LerEstabOpcionaisIni(const Ini &AIni, const std::string &AContadores, TideEstabLotItem &AEstab) {
  // LerSeIni is not used here because its group argument would be evaluated before the guard is
  // tested, so infoAgNocivo() would be called even for an establishment without the section. The
  // same holds for infoSimples below.
  if (SecaoIniPresente(AIni, "infoAgNocivo" + AContadores, "grauExp"))
    LerCamposIni(AIni, "infoAgNocivo" + AContadores, AEstab.infoAgNocivo(), kInfoAgNocivoIni);
  if (SecaoIniPresente(AIni, "infoSimples" + AContadores, "indSimples"))
    LerCamposIni(AIni, "infoSimples" + AContadores, AEstab.infoSimples(), kInfoSimplesIni);
}

// An establishment of the period of assessment: pay items with their
// payroll deduction, health plan operators, the optional groups.
void LerEstabPerApurIni(const Ini &AIni, const std::string &AContadores, TideEstabLotItem &AEstab) {
  // The run c names this pay item's own counters too, so the deduction section descFolha with the
  // same digits belongs to this item and no other.
  LerListaIni(AIni, "detVerbas", AContadores, 3, "codRubr", [&](const std::string &secao, const std::string &c) {
    TRubricaCollectionItem &r = AEstab.detVerbas.New();
    LerCamposIni(AIni, secao, r, kDetVerbasIni);
    const std::string desc = "descFolha" + c;
    // A blank tpDesc counts as no deduction, and descFolha keeps its initial values.
    if (!vero::rtl::Trim(AIni.ReadString(desc, "tpDesc", "")).empty())
      LerCamposIni(AIni, desc, r.descFolha, kDescFolhaIni);
  });
  LerListaIni(AIni, "detOper", AContadores, 2, "cnpjOper", [&](const std::string &secao, const std::string &c) {
    // infoSaudeColet() is called inside the callback, so an establishment without operators never
    // asks for that part. The reference op is used up before the next New() on the list.
    TDetOperCollectionItem &op = AEstab.infoSaudeColet().detOper.New();
    LerCamposIni(AIni, secao, op, kDetOperIni);
    LerListaIni(AIni, "detPlano", c, 2, "tpDep", [&](const std::string &plano, const std::string &) {
      LerCamposIni(AIni, plano, op.detPlano.New(), kDetPlanoIni);
    });
  });
  LerEstabOpcionaisIni(AIni, AContadores, AEstab);
}

}  // namespace

// ---- XML ----

void TEvtDeslig::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo);
  GerarInfoDeslig(AGrupos);
}

void TEvtDeslig::GerarInfoDeslig(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  TInfoDeslig &d = infoDeslig;
  // A reason that is empty or not a number becomes 0, which is in none of the lists: sucessaoVinc
  // is then left out, while indPDV and verbasResc are not blocked by the reason.
  const int motivo = vero::rtl::StrToIntDef(d.mtvDeslig, 0);
  const std::string &texto = d.mtvDeslig;
  // The flag is sent only when it is yes and the reason admits it. With indPDV set to yes, reason
  // "02" gives 2 and the tag is written; reason "10" gives 10, which is listed, and the tag is
  // dropped.
  const bool pdv = d.indPDV == tpSimNaoFacultativo::snfSim &&
                   !Em(motivo, {10, 11, 12, 13, 28, 29, 30, 34, 36, 37, 40, 43, 44});

  g.GerarGrupo("infoDeslig");
  // Returning false leaves the tag out. dtAvPrv goes by its own value, where 0 means no date, but
  // dtProjFimAPI goes by indPagtoAPI and not by the date itself. Rows not named here are passed on
  // under the rules of their table.
  GerarCampos(g, d, kInfoDeslig, {}, [&](const TDescricaoCampo<ID> &c) {
    if (c.Tag == "dtAvPrv") return d.dtAvPrv > 0;
    if (c.Tag == "dtProjFimAPI") return d.indPagtoAPI == tpSimNao::tpSim;
    if (c.Tag == "pensAlim") return d.pensAlim != tpPensaoAlim::paNenhum;
    if (c.Tag == "indPDV") return pdv;
    return true;
  });
  // From here on the order of the calls is the order of the groups in the XML. Parts with an
  // Inst() test are asked for only after that test succeeds.
  if (d.infoIntermInst()) AGrupos.GerarInfoInterm(d.infoInterm());
  AGrupos.GerarObservacoes(d.observacoes);
  // The reason opens the way, but GerarSucessaoVinc still writes nothing when nrInsc is empty.
  if (Em(motivo, {11, 12, 13, 25, 28, 29, 30})) GerarSucessaoVinc(AGrupos, d.sucessaoVinc);
  if (!d.transfTit.cpfSubstituto.empty() && texto == "34") GerarTransfTit(AGrupos, d.transfTit);
  if (texto == "36") AGrupos.GerarMudancaCPF3(d.mudancaCPF);
  // The exclusions are the seven succession reasons above plus "34" and "36", the reasons with a
  // group of their own. With reason "11" and statements loaded from the INI, the amounts stay in
  // the model and the XML has sucessaoVinc without verbasResc.
  if (d.verbasRescInst() && !Em(texto, {"11", "12", "13", "25", "28", "29", "30", "34", "36"}))
    GerarVerbasResc(AGrupos, d.verbasResc());
  AGrupos.GerarQuarentena(d.quarentena);
  if (d.remunAposDeslig.indRemun != tpIndRemun::irm0) GerarRemunAposDeslig(AGrupos, d.remunAposDeslig);
  GerarConsigFGTS(AGrupos, d.consigFGTS);
  g.GerarGrupo("/infoDeslig");
}

void TEvtDeslig::GerarSucessaoVinc(TGruposeSocial &AGrupos, const TSucessaoVinc2 &ASucessao) {
  // LerDadosIni reads the sucessaoVinc section without a guard and tpInsc defaults to "1", so a
  // filled tpInsc proves nothing. nrInsc is the sign that a successor was given.
  if (ASucessao.nrInsc.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("sucessaoVinc");
  GerarCampos(g, ASucessao, kSucessaoVinc);
  g.GerarGrupo("/sucessaoVinc");
}

// Writes the group unconditionally: the tests on cpfSubstituto and on the reason are in
// GerarInfoDeslig, and another caller has to make them itself.
void TEvtDeslig::GerarTransfTit(TGruposeSocial &AGrupos, const TtransfTit &ATransf) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("transfTit");
  GerarCampos(g, ATransf, kTransfTit);
  g.GerarGrupo("/transfTit");
}

// Statements come first, then the groups that belong to the termination as a whole. An empty
// procCS needs no test here because GerarProcCS makes its own.
void TEvtDeslig::GerarVerbasResc(TGruposeSocial &AGrupos, TVerbasRescS2299 &AVerbas) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("verbasResc");
  GerarDmDev(AGrupos, AVerbas.dmDev);
  AGrupos.GerarProcJudTrab(AVerbas.procJudTrab(), true);
  if (AVerbas.infoMVInst()) AGrupos.GerarInfoMV(AVerbas.infoMV());
  GerarProcCS(AGrupos, AVerbas.procCS);
  g.GerarGrupo("/verbasResc");
}

// The statements are all written before their number is checked against 50, so the limit does not
// shorten the XML. The other lists with AlertaLimite work the same way.
void TEvtDeslig::GerarDmDev(TGruposeSocial &AGrupos, const TDmDevCollectionS2299 &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TDMDevCollectionItemS2299 &dm : AList) {
    g.GerarGrupo("dmDev");
    GerarCampo(g, CampoDe(kDmDev, "ideDmDev"), dm);
    // LerDmDevIni calls infoRRA() for each statement it reads, so the presence of the part does
    // not tell whether it applies. The flag has to say yes as well, and one result drives both the
    // flag's tag and the group, so that neither appears without the other.
    const bool rra = dm.indRRA == tpSimNaoFacultativo::snfSim && dm.infoRRAInst();
    if (rra) GerarCampo(g, CampoDe(kDmDev, "indRRA"), dm);
    // The layout puts notAFT between the flag and its group.
    GerarCampo(g, CampoDe(kDmDev, "notAFT"), dm);
    if (rra) AGrupos.GerarInfoRRA(dm.infoRRA());
    // The two periods are independent: a statement may carry one, both or neither.
    if (dm.infoPerApurInst()) GerarInfoPerApur(AGrupos, dm.infoPerApur());
    if (dm.infoPerAntInst()) GerarInfoPerAnt(AGrupos, dm.infoPerAnt());
    g.GerarGrupo("/dmDev");
  }
  AGrupos.AlertaLimite(AList.Count(), 50, "dmDev", "Lista de Demonstrativos");
}

void TEvtDeslig::GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerApur");
  AGrupos.GerarIdeEstabLot(AInfo.ideEstabLot);
  AGrupos.Gerador().GerarGrupo("/infoPerApur");
}

void TEvtDeslig::GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerAnt");
  GerarIdeADC(AGrupos, AInfo.ideADC);
  AGrupos.Gerador().GerarGrupo("/infoPerAnt");
}

// Each agreement holds its periods, and each period its establishments, so the groups nest as
// ideADC, idePeriodo, ideEstabLot. The scalar rows of a level are written before its children.
void TEvtDeslig::GerarIdeADC(TGruposeSocial &AGrupos, const TIdeADCCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeADCItem &adc : AList) {
    g.GerarGrupo("ideADC");
    GerarCampos(g, adc, kIdeADC);
    GerarIdePeriodo(AGrupos, adc.idePeriodo);
    g.GerarGrupo("/ideADC");
  }
  AGrupos.AlertaLimite(AList.Count(), 8, "ideADC", "Lista de Identificação de ADC");
}

void TEvtDeslig::GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdePeriodoItem &per : AList) {
    g.GerarGrupo("idePeriodo");
    GerarCampos(g, per, kIdePeriodo);
    AGrupos.GerarIdeEstabLot(per.ideEstabLot);
    g.GerarGrupo("/idePeriodo");
  }
  // The count is that of one ideADC, not a total over the statement: two agreements with 100
  // periods each are both under 180.
  AGrupos.AlertaLimite(AList.Count(), 180, "idePeriodo", "Lista de Identificação de Periodos");
}

void TEvtDeslig::GerarProcCS(TGruposeSocial &AGrupos, const TProcCS &AProc) {
  // A number made only of blanks counts as absent, and no empty procCS group is opened.
  if (vero::rtl::Trim(AProc.nrProcJud).empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("procCS");
  GerarCampos(g, AProc, kProcCS);
  g.GerarGrupo("/procCS");
}

// Does not look for the "none" code itself; GerarInfoDeslig tests indRemun before calling.
void TEvtDeslig::GerarRemunAposDeslig(TGruposeSocial &AGrupos, const TRemunAposDeslig &ARemun) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("remunAposDeslig");
  GerarCampos(g, ARemun, kRemunAposDeslig);
  g.GerarGrupo("/remunAposDeslig");
}

// These contracts go out whatever the reason for the termination is. An empty list writes no group
// at all, as each item opens and closes its own.
void TEvtDeslig::GerarConsigFGTS(TGruposeSocial &AGrupos, const TConsigFGTSCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TConsigFGTSItem &c : AList) {
    g.GerarGrupo("consigFGTS");
    GerarCampos(g, c, kConsigFGTS);
    g.GerarGrupo("/consigFGTS");
  }
  AGrupos.AlertaLimite(AList.Count(), 99, "consigFGTS",
                       "Informações sobre operação de crédito consignado com garantia de FGTS");
}

// ---- INI ----

void TEvtDeslig::LerDadosIni(const Ini &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);

  TInfoDeslig &d = infoDeslig;
  constexpr std::string_view s = "infoDeslig";
  // The keys in the order the text is read: a code that raises leaves
  // the ones before it read.
  LerCampoIni(AIni, s, d, CampoDe(kInfoDeslig, "mtvDeslig"));
  // dtAvPrv is read before dtDeslig, the reverse of the table, which is why the first keys are
  // fetched singly and not as a stretch.
  LerCampoIni(AIni, s, d, CampoDe(kInfoDeslig, "dtAvPrv"));
  LerCampoIni(AIni, s, d, CampoDe(kInfoDeslig, "dtDeslig"));
  // This stretch runs over indPagtoAPI, dtProjFimAPI, pensAlim, percAliment and vrAlim. pensAlim
  // is the one whose conversion raises on an unknown code; percAliment, vrAlim and what follows
  // are then not read.
  LerCamposIni(AIni, s, d, Trecho(kInfoDeslig, "indPagtoAPI", "vrAlim"));
  LerCamposIni(AIni, s, d, kNrCertObitoIni);
  LerCamposIni(AIni, s, d, Trecho(kInfoDeslig, "nrProcTrab", "indPDV"));
  LerCamposIni(AIni, s, d, kInfoDesligFimIni);

  // A top-level list has no parent, hence the empty counters. infoInterm() is called for a section
  // that was found, so a file without them does not ask for the part that GerarInfoDeslig tests
  // with infoIntermInst().
  LerListaIni(AIni, "infoInterm", "", 2, "dia", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, d.infoInterm().New(), kInfoIntermIni);
  });
  // The item has a single field, and it is the key that drives the list, so the value passed to
  // the callback is stored directly without a table.
  LerSecoesNumeradasIni(AIni, "observacoes", 2, "observacao",
                        [&](const std::string &, const std::string &obs) { d.observacoes.New().observacao = obs; });
  LerCamposIni(AIni, "sucessaoVinc", d.sucessaoVinc, kSucessaoVinc);
  // transfTit and mudancaCPF are plain members, so passing them before the guard is tested creates
  // nothing and LerSeIni can be used.
  LerSeIni(AIni, "transfTit", "cpfSubstituto", d.transfTit, Tabela<TtransfTit>(kTransfTit));
  LerSeIni(AIni, "mudancaCPF", "novoCPF", d.mudancaCPF, Tabela<TMudancaCPF3>(kMudancaCPFIni));

  LerDmDevIni(AIni);
  LerVerbasRestoIni(AIni);

  LerSeIni(AIni, "quarentena", "dtFimQuar", d.quarentena, Tabela<TQuarentena>(kQuarentenaIni));
  LerSeIni(AIni, "remunAposDeslig", "indRemun", d.remunAposDeslig, Tabela<TRemunAposDeslig>(kRemunAposDeslig));
  LerSecoesNumeradasIni(AIni, "consigFGTS", 2, "insConsig", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, d.consigFGTS.New(), kConsigFGTS);
  });
}

// Reads each statement with its whole tree in one pass, every level adding its digits to the
// section name. An earlier pay item takes 2 digits for the statement, 1 for the agreement, 3 for
// the period, 2 for the establishment and 3 for itself: detVerbas01100102003 is statement 01,
// agreement 1, period 001, establishment 02, item 003. Both periods use the name ideEstabLot, and
// the length keeps them apart: 4 digits for the period of assessment, 8 for earlier ones. Changing
// a width therefore changes which sections are found.
void TEvtDeslig::LerDmDevIni(const Ini &AIni) {
  TInfoDeslig &d = infoDeslig;
  LerListaIni(AIni, "dmDev", "", 2, "ideDmDev", [&](const std::string &secao, const std::string &cd) {
    TDMDevCollectionItemS2299 &dm = d.verbasResc().dmDev.New();
    LerCamposIni(AIni, secao, dm, kDmDev);

    // Read without a guard for each statement; whether the group goes out is decided later by
    // indRRA in GerarDmDev.
    TInfoRRA &rra = dm.infoRRA();
    LerCamposIni(AIni, "infoRRA" + cd, rra, kInfoRRAIni);
    LerCamposIni(AIni, "despProcJud" + cd, rra.despProcJud(), kDespProcJudIni);
    LerListaIni(AIni, "ideAdv", cd, 2, "tpInsc", [&](const std::string &adv, const std::string &) {
      LerCamposIni(AIni, adv, rra.ideAdv().New(), kIdeAdvIni);
    });

    LerListaIni(AIni, "ideEstabLot", cd, 2, "tpInsc", [&](const std::string &est, const std::string &ce) {
      // infoPerApur() is called only once an establishment is found, as infoPerAnt() below is for
      // an agreement, so a statement without them does not ask for a part that GerarDmDev would
      // test and write.
      TideEstabLotItem &e = dm.infoPerApur().ideEstabLot.New();
      LerCamposIni(AIni, est, e, kIdeEstabLotIni);
      LerEstabPerApurIni(AIni, ce, e);
    });

    // One digit is enough for the agreements, whose limit in GerarIdeADC is 8. The periods below
    // need three, as their limit is 180.
    LerListaIni(AIni, "ideADC", cd, 1, "dtAcConv", [&](const std::string &adc, const std::string &ca) {
      TIdeADCItem &a = dm.infoPerAnt().ideADC.New();
      LerCamposIni(AIni, adc, a, kIdeADC);
      LerListaIni(AIni, "idePeriodo", ca, 3, "perRef", [&](const std::string &per, const std::string &cp) {
        TIdePeriodoItem &p = a.idePeriodo.New();
        LerCamposIni(AIni, per, p, kIdePeriodo);
        LerListaIni(AIni, "ideEstabLot", cp, 2, "tpInsc", [&](const std::string &est, const std::string &ce) {
          TideEstabLotItem &e = p.ideEstabLot.New();
          LerCamposIni(AIni, est, e, kIdeEstabLotIni);
          // The shorter table leaves indApurIR unread for earlier periods. Deductions and health
          // plan operators are not read here either, which is why LerEstabPerApurIni is not
          // reused.
          LerListaIni(AIni, "detVerbas", ce, 3, "codRubr", [&](const std::string &rub, const std::string &) {
            LerCamposIni(AIni, rub, e.detVerbas.New(), kDetVerbasAntIni);
          });
          LerEstabOpcionaisIni(AIni, ce, e);
        });
      });
    });

    // The codes stay in the model: GerarDmDev writes no group for them.
    LerSecoesNumeradasIni(AIni, "infoTrabInterm" + cd, 2, "codConv", [&](const std::string &, const std::string &cc) {
      dm.infoTrabInterm.New().codConv = cc;
    });
  });
}

// These groups belong to the termination and not to one statement, so their section names carry
// only their own counter. They share the verbasResc() part that LerDmDevIni fills.
void TEvtDeslig::LerVerbasRestoIni(const Ini &AIni) {
  TInfoDeslig &d = infoDeslig;
  LerSecoesNumeradasIni(AIni, "procJudTrab", 2, "tpTrib", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, d.verbasResc().procJudTrab().New(), kProcJudTrabIni);
  });
  // The other employers are read only under a filled indMV; without it their sections are ignored
  // even if present. The test comes before verbasResc() is called, so a file with no amounts does
  // not ask for that part.
  if (SecaoIniPresente(AIni, "infoMV", "indMV")) {
    TInfoMV &mv = d.verbasResc().infoMV();
    LerCamposIni(AIni, "infoMV", mv, kInfoMVIni);
    LerSecoesNumeradasIni(AIni, "remunOutrEmpr", 3, "tpInsc", [&](const std::string &secao, const std::string &) {
      LerCamposIni(AIni, secao, mv.remunOutrEmpr.New(), kRemunOutrEmprIni);
    });
  }
  // The section is spelled with a capital P, unlike the XML tag procCS. As with infoMV, the guard
  // runs before verbasResc() is called.
  if (SecaoIniPresente(AIni, "ProcCS", "nrProcJud"))
    LerCamposIni(AIni, "ProcCS", d.verbasResc().procCS, kProcCS);
}

}  // namespace vero::documents::esocial::s2299
