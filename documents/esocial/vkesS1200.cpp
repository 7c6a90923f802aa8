/*
 * Writes a worker's pay event as XML and fills the same object from an INI file. Constant tables
 * tie tags and keys to members: the XML rows serve the Gerar methods and the INI rows the Ler
 * methods, so a field that travels both ways needs a row in each. Both walks go from the worker to
 * the statements in dmDev, then to establishments, registrations and pay items, for the current
 * and for earlier periods. In the INI this nesting is carried by section names, where each level
 * adds its counter to that of its parent.
 */
#include "documents/esocial/vkesS1200.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposFolha.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1200 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

// Short names for the type column, which keep the XML rows below to one line each.
constexpr F T = F::fcTexto;
constexpr F N = F::fcInteiro;
constexpr F D = F::fcData;

// A key of the INI alone.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  // The arguments change order here: the tables name the member before the type, CampoIni wants
  // the type first. A row that gives no padrao passes an empty one.
  return CampoIni<G>(chave, tipo, membro, padrao);
}

// ---- XML rows ----

using TR = TeS1200IdeTrabalhador;
// cpfTrab is declared in the base TideTrabalhador, so its member pointer has the base's type even
// when reached through TR. DaBase adapts it to a row of the derived type.
inline constexpr TDescricaoCampo<TR> kIdeTrabalhador[] = {
    Linha<TR>("cpfTrab", T, 11, 11, M, DaBase<TR, &TideTrabalhador::cpfTrab>()),
};

using IC = TInfoComplem;
inline constexpr TDescricaoCampo<IC> kInfoComplem[] = {
    Linha<IC>("nmTrab", T, 1, 70, M, Membro<&IC::nmTrab>()),
    Linha<IC>("dtNascto", D, 10, 10, M, Data<&IC::dtNascto>()),
};

using SV = TSucessaoVinc;
// Coded fields carry both converters, enum to text and text to enum. The INI rows for the same
// member name the same pair, so the two formats agree on the codes.
inline constexpr TDescricaoCampo<SV> kSucessaoVinc[] = {
    Linha<SV>("tpInsc", N, 1, 1, M, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<SV>("nrInsc", T, 14, 14, M, Membro<&SV::nrInsc>()),
    Linha<SV>("matricAnt", T, 1, 30, O, Membro<&SV::matricAnt>()),
    Linha<SV>("dtAdm", D, 10, 10, M, Data<&SV::dtAdm>()),
    Linha<SV>("observacao", T, 1, 255, O, Membro<&SV::observacao>()),
};

using DM = TDMDevCollectionItemS1200;
// GerarDmDev does not write this table in one pass but picks rows by tag, so a tag changed here
// must be changed there too.
inline constexpr TDescricaoCampo<DM> kDmDev[] = {
    Linha<DM>("ideDmDev", T, 1, 30, M, Membro<&DM::ideDmDev>()),
    Linha<DM>("codCateg", N, 1, 3, M, Membro<&DM::codCateg>()),
    Linha<DM>("indRRA", T, 1, 1, M, Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
    Linha<DM>("notAFT", T, 9, 9, O, Membro<&DM::notAFT>()),
};

using EL = TIdeEstabLotCollectionItemS1200;
// qtdDiasAv has to stay the last row, because kIdeEstabLotAnt takes only the first three.
inline constexpr TDescricaoCampo<EL> kIdeEstabLot[] = {
    Linha<EL>("tpInsc", N, 1, 1, M, Cod<&EL::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<EL>("nrInsc", T, 1, 15, M, Membro<&EL::nrInsc>()),
    Linha<EL>("codLotacao", T, 1, 30, M, Membro<&EL::codLotacao>()),
    Linha<EL>("qtdDiasAv", N, 1, 2, O, Membro<&EL::qtdDiasAv>()),
};
// Under an earlier period the establishment has no days.
constexpr Tabela<EL> kIdeEstabLotAnt{kIdeEstabLot, 3};

using RP = TRemunPer1200CollectionItem;
// Serves both remunPerApur and remunPerAnt; the enclosing tag is given to GerarRemunPer, not
// stored here.
inline constexpr TDescricaoCampo<RP> kRemunPer[] = {
    Linha<RP>("matricula", T, 1, 30, O, DaBase<RP, &TRemunPerCollectionItem::matricula>()),
    Linha<RP>("indSimples", T, 1, 1, O, Cod<&RP::indSimples, IndSimplesToStr, StrToIndSimples>()),
};

using AC = TIdeADCCollectionItem;
inline constexpr TDescricaoCampo<AC> kIdeADC[] = {
    Linha<AC>("dtAcConv", D, 10, 10, O, Data<&AC::dtAcConv>()),
    Linha<AC>("tpAcConv", T, 1, 1, M, Cod<&AC::tpAcConv, TpAcConvToStr, StrToTpAcConv>()),
    Linha<AC>("dsc", T, 1, 255, M, Membro<&AC::dsc>()),
    Linha<AC>("remunSuc", T, 1, 1, M, Cod<&AC::remunSuc, SimNaoToStr, StrToSimNao>()),
};

using PR = TIdePeriodoCollectionItem;
inline constexpr TDescricaoCampo<PR> kIdePeriodo[] = {
    Linha<PR>("perRef", T, 7, 7, M, Membro<&PR::perRef>()),
};

using CC = TInfoComplCont;
// The natAtividade row is filtered out by GerarInfoComplCont when the value is navNaoInformada.
inline constexpr TDescricaoCampo<CC> kInfoComplCont[] = {
    Linha<CC>("codCBO", T, 1, 6, M, Membro<&CC::codCBO>()),
    Linha<CC>("natAtividade", T, 1, 1, O, Cod<&CC::natAtividade, NatAtividadeToStr, StrToNatAtividade>()),
    Linha<CC>("qtdDiasTrab", N, 1, 2, O, Membro<&CC::qtdDiasTrab>()),
};

// ---- INI keys, in the order they are read ----

inline constexpr TDescricaoCampo<TR> kIdeTrabalhadorIni[] = {
    SoIni<TR>("cpfTrab", DaBase<TR, &TideTrabalhador::cpfTrab>(), I::Texto),
    SoIni<TR>("nisTrab", DaBase<TR, &TideTrabalhador2::nisTrab>(), I::Texto),
};

// From here on, some groups have INI rows but no XML rows in this unit: infoMV, procJudTrab,
// infoInterm, infoRRA and the pay items are written by the shared methods of TGruposeSocial.
inline constexpr TDescricaoCampo<TInfoMV> kInfoMVIni[] = {
    SoIni<TInfoMV>("indMV", Cod<&TInfoMV::indMV, IndMVToStr, StrToIndMV>(), I::Codigo, "1"),
};
using RO = TRemunOutrEmprCollectionItem;
inline constexpr TDescricaoCampo<RO> kRemunOutrEmprIni[] = {
    SoIni<RO>("nrInsc", Membro<&RO::nrInsc>(), I::Texto),
    SoIni<RO>("tpInsc", Cod<&RO::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    SoIni<RO>("codCateg", Membro<&RO::codCateg>(), I::Inteiro, "0"),
    SoIni<RO>("vlrRemunOE", Membro<&RO::vlrRemunOE>(), I::Numero),
};

inline constexpr TDescricaoCampo<IC> kInfoComplemIni[] = {
    SoIni<IC>("nmTrab", Membro<&IC::nmTrab>(), I::Texto),
    SoIni<IC>("dtNascto", Data<&IC::dtNascto>(), I::Data, "0"),
};

// Two spellings of the predecessor: the older keys first, so the newer
// win when both are given.
inline constexpr TDescricaoCampo<SV> kSucessaoVincAntIni[] = {
    SoIni<SV>("tpInscAnt", Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    SoIni<SV>("cnpjEmpregAnt", Membro<&SV::nrInsc>(), I::Texto),
    SoIni<SV>("matricAnt", Membro<&SV::matricAnt>(), I::Texto),
    SoIni<SV>("observacao", Membro<&SV::observacao>(), I::Texto),
    SoIni<SV>("dtAdm", Data<&SV::dtAdm>(), I::Data, "0"),
};
// Covers the same five members as kSucessaoVincAntIni. Only the keys for the registration type and
// number differ; matricAnt, observacao and dtAdm are spelled alike in both.
inline constexpr TDescricaoCampo<SV> kSucessaoVincIni[] = {
    SoIni<SV>("tpInsc", Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    SoIni<SV>("nrInsc", Membro<&SV::nrInsc>(), I::Texto),
    SoIni<SV>("matricAnt", Membro<&SV::matricAnt>(), I::Texto),
    SoIni<SV>("observacao", Membro<&SV::observacao>(), I::Texto),
    SoIni<SV>("dtAdm", Data<&SV::dtAdm>(), I::Data, "0"),
};

using PJ = TProcJudTrabCollectionItem;
inline constexpr TDescricaoCampo<PJ> kProcJudTrabIni[] = {
    SoIni<PJ>("nrProcJud", Membro<&PJ::nrProcJud>(), I::Texto),
    SoIni<PJ>("tpTrib", Cod<&PJ::tpTrib, TpTribToStr, StrToTpTrib>(), I::Codigo, "1"),
    SoIni<PJ>("codSusp", Membro<&PJ::codSusp>(), I::Texto),
};

using II = TinfoIntermCollectionItem;
// This table and the next fill the same item type from two forms of infoInterm: a single section
// with a number of days, or numbered sections with one day each.
inline constexpr TDescricaoCampo<II> kQtdDiasIntermIni[] = {
    SoIni<II>("qtdDiasInterm", Membro<&II::qtdDiasInterm>(), I::Inteiro, "0"),
};
inline constexpr TDescricaoCampo<II> kInfoIntermIni[] = {
    SoIni<II>("dia", Membro<&II::dia>(), I::Inteiro, "0"),
};

// Unlike the XML rows, these are read in a single call, so indRRA is taken from the INI whether or
// not RRA data follows.
inline constexpr TDescricaoCampo<DM> kDmDevIni[] = {
    SoIni<DM>("ideDmDev", Membro<&DM::ideDmDev>(), I::Texto),
    SoIni<DM>("codCateg", Membro<&DM::codCateg>(), I::Inteiro, "0"),
    SoIni<DM>("indRRA", Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    SoIni<DM>("notAFT", Membro<&DM::notAFT>(), I::Texto),
};

// The months as a whole number here; the costs and lawyers are the
// shared keys.
using RR = TInfoRRA;
inline constexpr TDescricaoCampo<RR> kInfoRRAIni[] = {
    SoIni<RR>("tpProcRRA", Cod<&RR::tpProcRRA, TpProcRRAToStr, StrToTpProcRRA>(), I::Codigo),
    SoIni<RR>("nrProcRRA", Membro<&RR::nrProcRRA>(), I::Texto),
    SoIni<RR>("descRRA", Membro<&RR::descRRA>(), I::Texto),
    SoIni<RR>("qtdMesesRRA", Membro<&RR::qtdMesesRRA>(), I::Inteiro, "0"),
};

inline constexpr TDescricaoCampo<EL> kIdeEstabLotIni[] = {
    SoIni<EL>("nrInsc", Membro<&EL::nrInsc>(), I::Texto),
    SoIni<EL>("tpInsc", Cod<&EL::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    SoIni<EL>("codLotacao", Membro<&EL::codLotacao>(), I::Texto),
    SoIni<EL>("qtdDiasAv", Membro<&EL::qtdDiasAv>(), I::Inteiro, "0"),
};
// Leaves out qtdDiasAv by count, as on the XML side, so the three keys wanted must stay at the
// front of kIdeEstabLotIni.
constexpr Tabela<EL> kIdeEstabLotAntIni{kIdeEstabLotIni, 3};

// Read for registrations of the current period and of earlier ones alike.
inline constexpr TDescricaoCampo<RP> kRemunPerIni[] = {
    SoIni<RP>("matricula", DaBase<RP, &TRemunPerCollectionItem::matricula>(), I::Texto),
    SoIni<RP>("indSimples", Cod<&RP::indSimples, IndSimplesToStr, StrToIndSimples>(), I::Codigo, "1"),
};

// The period's pay items leave an absent indApurIR unset, the earlier
// periods' ones take "0".
using RB = TRubricaCollectionItem;
// The default is a template parameter, which yields two tables from one list of rows. A row added
// here reaches both periods.
template <const char *APadraoApurIR>
inline constexpr TDescricaoCampo<RB> kItensRemunIni[] = {
    SoIni<RB>("codRubr", Membro<&RB::codRubr>(), I::Texto),
    SoIni<RB>("ideTabRubr", Membro<&RB::ideTabRubr>(), I::Texto),
    SoIni<RB>("qtdRubr", Membro<&RB::qtdRubr>(), I::Numero),
    SoIni<RB>("fatorRubr", Membro<&RB::fatorRubr>(), I::Numero),
    SoIni<RB>("vrUnit", Membro<&RB::vrUnit>(), I::Numero),
    SoIni<RB>("vrRubr", Membro<&RB::vrRubr>(), I::Numero),
    SoIni<RB>("indApurIR", Cod<&RB::indApurIR, IndApurIRToStr, StrToIndApurIR>(), I::Codigo, APadraoApurIR),
};
// A string literal cannot be a template argument of pointer type, so the two defaults need named
// arrays with static storage.
inline constexpr char cApurIRPerApur[] = "";
inline constexpr char cApurIRPerAnt[] = "0";

using DO = TDetOperCollectionItem;
inline constexpr TDescricaoCampo<DO> kDetOperIni[] = {
    SoIni<DO>("cnpjOper", Membro<&DO::cnpjOper>(), I::Texto),
    SoIni<DO>("regANS", Membro<&DO::regANS>(), I::Texto),
    SoIni<DO>("vrPgTit", Membro<&DO::vrPgTit>(), I::Numero),
};
using DP = TDetPlanoCollectionItem;
// A missing tpDep is read as "00", and the amounts have no default of their own.
inline constexpr TDescricaoCampo<DP> kDetPlanoIni[] = {
    SoIni<DP>("nmDep", Membro<&DP::nmDep>(), I::Texto),
    SoIni<DP>("tpDep", Cod<&DP::tpDep, TpDepToStr, StrToTpDep>(), I::Codigo, "00"),
    SoIni<DP>("cpfDep", Membro<&DP::cpfDep>(), I::Texto),
    SoIni<DP>("dtNascto", Data<&DP::dtNascto>(), I::Data, "0"),
    SoIni<DP>("vlrPgDep", Membro<&DP::vlrPgDep>(), I::Numero),
};
inline constexpr TDescricaoCampo<TInfoAgNocivo> kInfoAgNocivoIni[] = {
    SoIni<TInfoAgNocivo>("grauExp", Cod<&TInfoAgNocivo::grauExp, GrauExpToStr, StrToGrauExp>(), I::Codigo, "1"),
};

// dtEfAcConv and compAcConv are read here but have no row in kIdeADC, so GerarIdeADC does not
// write them.
inline constexpr TDescricaoCampo<AC> kIdeADCIni[] = {
    SoIni<AC>("dtAcConv", Data<&AC::dtAcConv>(), I::Data, "0"),
    SoIni<AC>("dtEfAcConv", Data<&AC::dtEfAcConv>(), I::Data, "0"),
    SoIni<AC>("tpAcConv", Cod<&AC::tpAcConv, TpAcConvToStr, StrToTpAcConv>(), I::Codigo, "A"),
    SoIni<AC>("compAcConv", Membro<&AC::compAcConv>(), I::Texto),
    SoIni<AC>("dsc", Membro<&AC::dsc>(), I::Texto),
    SoIni<AC>("remunSuc", Cod<&AC::remunSuc, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
};
inline constexpr TDescricaoCampo<PR> kIdePeriodoIni[] = {
    SoIni<PR>("perRef", Membro<&PR::perRef>(), I::Texto),
};

inline constexpr TDescricaoCampo<CC> kInfoComplContIni[] = {
    SoIni<CC>("codCBO", Membro<&CC::codCBO>(), I::Texto),
    SoIni<CC>("natAtividade", Cod<&CC::natAtividade, NatAtividadeToStr, StrToNatAtividade>(), I::Codigo, "0"),
    SoIni<CC>("qtdDiasTrab", Membro<&CC::qtdDiasTrab>(), I::Inteiro, "0"),
};

// Shared by both periods. AContadores is the full counter of the registration, such as 0010011 for
// statement 001, establishment 001, registration 1.
void LerInfoAgNocivoIni(const Ini &AIni, const std::string &AContadores, TRemunPer1200CollectionItem &ARemun) {
  const std::string secao = "infoAgNocivo" + AContadores;
  // The accessor is called only once grauExp is known to be there, because GerarRemunPer writes
  // the group whenever infoAgNocivoInst() holds.
  if (SecaoIniPresente(AIni, secao, "grauExp")) LerCamposIni(AIni, secao, ARemun.infoAgNocivo(), kInfoAgNocivoIni);
}

// A registration of the period: its pay items with their payroll
// deduction, the health plan operators with their dependants, the harmful
// agent.
void LerRemunPerApurIni(const Ini &AIni, const std::string &AContadores, TRemunPer1200CollectionItem &ARemun) {
  // The section is not tested first: the caller has already accepted the registration on the
  // strength of its child sections, and matricula may be absent.
  LerCamposIni(AIni, "remunPerApur" + AContadores, ARemun, kRemunPerIni);
  // The c passed to the callback already includes the item's number, so a pay item and its
  // deduction share it: itensRemun0010011001 goes with descFolha0010011001.
  LerListaIni(AIni, "itensRemun", AContadores, 3, "codRubr", [&](const std::string &secao, const std::string &c) {
    TRubricaCollectionItem &r = ARemun.itensRemun.New();
    LerCamposIni(AIni, secao, r, kItensRemunIni<cApurIRPerApur>);
    const std::string desc = "descFolha" + c;
    if (AIni.SectionExists(desc)) LerCamposIni(AIni, desc, r.descFolha, kDescFolhaIni);
  });
  // infoSaudeColet() is reached from inside the callback, so a registration without operators does
  // not ask for the group.
  LerListaIni(AIni, "detOper", AContadores, 2, "cnpjOper", [&](const std::string &secao, const std::string &c) {
    TDetOperCollectionItem &op = ARemun.infoSaudeColet().detOper.New();
    LerCamposIni(AIni, secao, op, kDetOperIni);
    // Dependants are numbered under the operator's counter c, not under AContadores. The first one
    // of detOper001001101 is detPlano00100110101.
    LerListaIni(AIni, "detPlano", c, 2, "nmDep", [&](const std::string &plano, const std::string &) {
      LerCamposIni(AIni, plano, op.detPlano.New(), kDetPlanoIni);
    });
  });
  LerInfoAgNocivoIni(AIni, AContadores, ARemun);
}

// The registrations of an establishment of the period have no section
// of their own to stop at: one exists while its first pay item, its first
// operator or its harmful agent does.
void LerRemunPerApurListaIni(const Ini &AIni, const std::string &AContadores, TIdeEstabLotCollectionItemS1200 &AEstab) {
  // The loop stops at the first number with none of the three sections. With registrations 1 and 3
  // but no 2, number 3 is not read.
  for (int k = 1; k <= MaiorContadorIni(1); ++k) {
    const std::string c = SecaoNumeradaIni(AContadores, k, 1);
    // The suffixes must match the counter widths in LerRemunPerApurIni, 3 for itensRemun and 2 for
    // detOper. For c = 0010011 the names tried are itensRemun0010011001, detOper001001101 and
    // infoAgNocivo0010011.
    if (!AIni.SectionExists("itensRemun" + c + "001") && !AIni.SectionExists("detOper" + c + "01") &&
        !AIni.SectionExists("infoAgNocivo" + c))
      break;
    LerRemunPerApurIni(AIni, c, AEstab.remunPerApur.New());
  }
}

}  // namespace

// ---- XML ----

void TEvtRemun::GerarDados(TGruposeSocial &AGrupos) {
  // The worker's identification goes before the statements, and that is the order of the elements
  // in the XML.
  GerarIdeTrabalhador(AGrupos);
  GerarDmDev(AGrupos);
}

// The worker's own fields come first and the optional groups after them in a fixed order. Each one
// is tested with its Inst method before its accessor is used, so absent groups leave no empty tag.
void TEvtRemun::GerarIdeTrabalhador(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TeS1200IdeTrabalhador &t = ideTrabalhador;
  g.GerarGrupo("ideTrabalhador");
  GerarCampos(g, t, kIdeTrabalhador);
  if (t.infoMVInst()) AGrupos.GerarInfoMV(t.infoMV());
  if (t.infoComplemInst()) GerarInfoComplem(AGrupos, t.infoComplem());
  if (t.procJudTrabInst()) AGrupos.GerarProcJudTrab(t.procJudTrab(), true);
  if (t.infoIntermInst()) AGrupos.GerarInfoInterm(t.infoInterm());
  g.GerarGrupo("/ideTrabalhador");
}

void TEvtRemun::GerarInfoComplem(TGruposeSocial &AGrupos, const TInfoComplem &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplem");
  GerarCampos(g, AInfo, kInfoComplem);
  // The predecessor sits inside infoComplem, so it is written only when the complement itself is.
  if (AInfo.sucessaoVincInst()) GerarSucessaoVinc(AGrupos, AInfo.sucessaoVinc());
  g.GerarGrupo("/infoComplem");
}

void TEvtRemun::GerarSucessaoVinc(TGruposeSocial &AGrupos, const TSucessaoVinc &ASucessao) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("sucessaoVinc");
  GerarCampos(g, ASucessao, kSucessaoVinc);
  g.GerarGrupo("/sucessaoVinc");
}

// Element order is fixed by the sequence of calls rather than by the table, because the RRA flag
// and its group depend on each other and have notAFT between them.
void TEvtRemun::GerarDmDev(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TDMDevCollectionItemS1200 &dm : dmDev) {
    g.GerarGrupo("dmDev");
    GerarCampos(g, dm, Trecho(kDmDev, "ideDmDev", "codCateg"));
    // Flag and group go together or not at all. The INI reader gives each statement an RRA object,
    // so for data from there indRRA alone decides; a flag of snfSim without the object writes
    // neither.
    const bool rra = dm.indRRA == tpSimNaoFacultativo::snfSim && dm.infoRRAInst();
    if (rra) GerarCampo(g, CampoDe(kDmDev, "indRRA"), dm);
    // The schema puts notAFT between the flag and its group.
    GerarCampo(g, CampoDe(kDmDev, "notAFT"), dm);
    if (rra) AGrupos.GerarInfoRRA(dm.infoRRA());
    if (dm.infoPerApurInst()) GerarInfoPerApur(AGrupos, dm.infoPerApur());
    // An infoPerAnt that exists but holds no ideADC would give an empty group, so the count is
    // tested as well.
    if (dm.infoPerAntInst() && dm.infoPerAnt().ideADC.Count() > 0) GerarInfoPerAnt(AGrupos, dm.infoPerAnt());
    // The group hangs on codCBO: when it is blank or only spaces, natAtividade and qtdDiasTrab are
    // left out with it.
    if (dm.infoComplContInst() && !vero::rtl::Trim(dm.infoComplCont().codCBO).empty())
      GerarInfoComplCont(AGrupos, dm.infoComplCont());
    g.GerarGrupo("/dmDev");
  }
  // The count is compared with the limit after the loop, so the loop itself drops no statement
  // beyond 999.
  AGrupos.AlertaLimite(dmDev.Count(), 999, "dmDev", "Lista de Demostrativo de Valores");
}

void TEvtRemun::GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerApur");
  GerarIdeEstabLotApur(AGrupos, AInfo.ideEstabLot);
  AGrupos.Gerador().GerarGrupo("/infoPerApur");
}

// The variant for the current period: all four establishment fields, remunPerApur below them and a
// limit of 500. GerarIdeEstabLotAnt is its counterpart for earlier periods.
void TEvtRemun::GerarIdeEstabLotApur(TGruposeSocial &AGrupos, const TIdeEstabLotCollectionS1200 &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeEstabLotCollectionItemS1200 &e : AList) {
    g.GerarGrupo("ideEstabLot");
    GerarCampos(g, e, kIdeEstabLot);
    GerarRemunPer(AGrupos, e.remunPerApur, "remunPerApur");
    g.GerarGrupo("/ideEstabLot");
  }
  AGrupos.AlertaLimite(AList.Count(), 500, "ideEstabLot", "Lista de Estabelecimentos/Locação");
}

// One body for both periods. ATag names the element and also appears in the limit alert, so
// remunPerApur yields "Lista de remunPerApur".
void TEvtRemun::GerarRemunPer(TGruposeSocial &AGrupos, const TRemunPer1200Collection &AList, std::string_view ATag) {
  TGerador &g = AGrupos.Gerador();
  // GerarGrupo closes a group when its name starts with a slash; the closing name is built once,
  // outside the loop.
  const std::string fecha = "/" + std::string(ATag);
  for (const TRemunPer1200CollectionItem &r : AList) {
    g.GerarGrupo(ATag);
    // The filter lets each row through except indSimples when it is idsNenhum, which stands for no
    // value and must not reach the XML as a code.
    GerarCampos(g, r, kRemunPer, {}, [&](const TDescricaoCampo<RP> &c) {
      return c.Tag != "indSimples" || r.indSimples != tpIndSimples::idsNenhum;
    });
    AGrupos.GerarItensRemun(r.itensRemun, "itensRemun");
    if (r.infoAgNocivoInst()) AGrupos.GerarInfoAgNocivo(r.infoAgNocivo());
    g.GerarGrupo(fecha);
  }
  AGrupos.AlertaLimite(AList.Count(), 8, ATag, "Lista de " + std::string(ATag));
}

void TEvtRemun::GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerAnt");
  GerarIdeADC(AGrupos, AInfo.ideADC);
  AGrupos.Gerador().GerarGrupo("/infoPerAnt");
}

// Each instrument carries its own periods, and each period its own establishments, so the earlier
// pay is nested two levels deeper than that of the current period.
void TEvtRemun::GerarIdeADC(TGruposeSocial &AGrupos, const TIdeADCCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeADCCollectionItem &adc : AList) {
    g.GerarGrupo("ideADC");
    GerarCampos(g, adc, kIdeADC);
    GerarIdePeriodo(AGrupos, adc.idePeriodo);
    g.GerarGrupo("/ideADC");
  }
  AGrupos.AlertaLimite(AList.Count(), 8, "ideADC", "Lista de Identificação de Instrumentos");
}

void TEvtRemun::GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdePeriodoCollectionItem &per : AList) {
    g.GerarGrupo("idePeriodo");
    GerarCampos(g, per, kIdePeriodo);
    GerarIdeEstabLotAnt(AGrupos, per.ideEstabLot);
    g.GerarGrupo("/idePeriodo");
  }
  // Up to 180 periods are allowed for one instrument; the count restarts with the next ideADC.
  AGrupos.AlertaLimite(AList.Count(), 180, "idePeriodo", "Lista de Periodos");
}

void TEvtRemun::GerarIdeEstabLotAnt(TGruposeSocial &AGrupos, const TIdeEstabLotCollectionS1200 &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeEstabLotCollectionItemS1200 &e : AList) {
    g.GerarGrupo("ideEstabLot");
    // The shortened table leaves qtdDiasAv out even if the item holds a value for it.
    GerarCampos(g, e, kIdeEstabLotAnt);
    GerarRemunPer(AGrupos, e.remunPerAnt, "remunPerAnt");
    g.GerarGrupo("/ideEstabLot");
  }
  AGrupos.AlertaLimite(AList.Count(), 99, "ideEstabLot", "Lista de Estabelecimento/Lotação");
}

void TEvtRemun::GerarInfoComplCont(TGruposeSocial &AGrupos, const TInfoComplCont &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplCont");
  // Only natAtividade is conditional here; the caller has already made sure that codCBO is not
  // blank.
  GerarCampos(g, AInfo, kInfoComplCont, {}, [&](const TDescricaoCampo<CC> &c) {
    return c.Tag != "natAtividade" || AInfo.natAtividade != tpNatAtividade::navNaoInformada;
  });
  g.GerarGrupo("/infoComplCont");
}

// ---- INI ----

void TEvtRemun::LerDadosIni(const Ini &AIni) {
  LerIdeTrabalhadorIni(AIni);
  LerDmDevIni(AIni);
}

// Numbered sections are added with New() and nothing is cleared first, so reading twice into the
// same event would duplicate the list items.
void TEvtRemun::LerIdeTrabalhadorIni(const Ini &AIni) {
  TeS1200IdeTrabalhador &t = ideTrabalhador;
  LerCamposIni(AIni, "ideTrabalhador", t, kIdeTrabalhadorIni);

  // indMV is the gate for the whole group: without it the remunOutrEmpr sections are not looked at
  // either.
  if (SecaoIniPresente(AIni, "infoMV", "indMV")) {
    TInfoMV &mv = t.infoMV();
    LerCamposIni(AIni, "infoMV", mv, kInfoMVIni);
    LerSecoesNumeradasIni(AIni, "remunOutrEmpr", 3, "nrInsc", [&](const std::string &secao, const std::string &) {
      LerCamposIni(AIni, secao, mv.remunOutrEmpr.New(), kRemunOutrEmprIni);
    });
  }

  // The predecessor belongs to the complement: without a name neither is
  // read.
  if (SecaoIniPresente(AIni, "infoComplem", "nmTrab")) {
    TInfoComplem &c = t.infoComplem();
    LerCamposIni(AIni, "infoComplem", c, kInfoComplemIni);
    // Both spellings live in the one section sucessaoVinc and fill the same object. The key that
    // holds the registration number, cnpjEmpregAnt or nrInsc, tells which table applies; with both
    // present the second read overwrites the first.
    if (SecaoIniPresente(AIni, "sucessaoVinc", "cnpjEmpregAnt"))
      LerCamposIni(AIni, "sucessaoVinc", c.sucessaoVinc(), kSucessaoVincAntIni);
    if (SecaoIniPresente(AIni, "sucessaoVinc", "nrInsc"))
      LerCamposIni(AIni, "sucessaoVinc", c.sucessaoVinc(), kSucessaoVincIni);
  }

  LerSecoesNumeradasIni(AIni, "procJudTrab", 2, "nrProcJud", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, t.procJudTrab().New(), kProcJudTrabIni);
  });

  // The unnumbered section gives one item with the day count. Numbered sections are still read
  // after it, so an INI with both forms puts the count item first in the list.
  if (AIni.SectionExists("infoInterm") && SecaoIniPresente(AIni, "infoInterm", "qtdDiasInterm"))
    LerCamposIni(AIni, "infoInterm", t.infoInterm().New(), kQtdDiasIntermIni);
  LerSecoesNumeradasIni(AIni, "infoInterm", 2, "dia", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, t.infoInterm().New(), kInfoIntermIni);
  });
}

// Counters are handed down through the nested callbacks: ci belongs to the statement, and each
// inner name adds one level. Passing the wrong one would attach children to another parent or miss
// their sections.
void TEvtRemun::LerDmDevIni(const Ini &AIni) {
  LerListaIni(AIni, "dmDev", "", 3, "ideDmDev", [&](const std::string &secao, const std::string &ci) {
    TDMDevCollectionItemS1200 &dm = dmDev.New();
    LerCamposIni(AIni, secao, dm, kDmDevIni);

    // Every statement read owns its RRA data and court costs, section or
    // not.
    TInfoRRA &rra = dm.infoRRA();
    const std::string secaoRRA = "infoRRA" + ci;
    LerCamposIni(AIni, secaoRRA, rra, kInfoRRAIni);
    // The court costs have no section of their own and are read from the same infoRRA section as
    // the process data.
    LerCamposIni(AIni, secaoRRA, rra.despProcJud(), kDespProcJudIni);
    LerListaIni(AIni, "ideAdv", ci, 2, "tpInsc", [&](const std::string &adv, const std::string &) {
      LerCamposIni(AIni, adv, rra.ideAdv().New(), kIdeAdvIni);
    });

    // Establishments of the current period have six digits after the name, ideEstabLot001001 for
    // the first of statement 001, and cj carries those digits on to their registrations.
    LerListaIni(AIni, "ideEstabLot", ci, 3, "nrInsc", [&](const std::string &est, const std::string &cj) {
      TIdeEstabLotCollectionItemS1200 &e = dm.infoPerApur().ideEstabLot.New();
      LerCamposIni(AIni, est, e, kIdeEstabLotIni);
      LerRemunPerApurListaIni(AIni, cj, e);
    });

    // An instrument counter is one digit wide, so statement 001 starts with ideADC0011, and its
    // first period is idePeriodo0011001. infoPerAnt is reached only when such a section is found.
    LerListaIni(AIni, "ideADC", ci, 1, "tpAcConv", [&](const std::string &adc, const std::string &cj) {
      TIdeADCCollectionItem &a = dm.infoPerAnt().ideADC.New();
      LerCamposIni(AIni, adc, a, kIdeADCIni);
      LerListaIni(AIni, "idePeriodo", cj, 3, "perRef", [&](const std::string &per, const std::string &ck) {
        TIdePeriodoCollectionItem &p = a.idePeriodo.New();
        LerCamposIni(AIni, per, p, kIdePeriodoIni);
        // The same section name as for the current period, told apart by the longer counter:
        // ideEstabLot0011001001 has ten digits instead of six.
        LerListaIni(AIni, "ideEstabLot", ck, 3, "nrInsc", [&](const std::string &est, const std::string &cl) {
          TIdeEstabLotCollectionItemS1200 &e = p.ideEstabLot.New();
          LerCamposIni(AIni, est, e, kIdeEstabLotAntIni);
          // Here a registration has its own section and is found by matricula, whereas those of
          // the current period are found by their children. The first one is
          // remunPerAnt00110010011.
          LerListaIni(AIni, "remunPerAnt", cl, 1, "matricula", [&](const std::string &rem, const std::string &cm) {
            TRemunPer1200CollectionItem &r = e.remunPerAnt.New();
            LerCamposIni(AIni, rem, r, kRemunPerIni);
            // Pay items of earlier periods are read without descFolha, and with the table whose
            // indApurIR default is "0". The first is itensRemun00110010011001, fourteen digits
            // against ten in the current period.
            LerListaIni(AIni, "itensRemun", cm, 3, "codRubr", [&](const std::string &rub, const std::string &) {
              LerCamposIni(AIni, rub, r.itensRemun.New(), kItensRemunIni<cApurIRPerAnt>);
            });
            LerInfoAgNocivoIni(AIni, cm, r);
          });
        });
      });
    });

    LerListaIni(AIni, "infoTrabInterm", ci, 2, "codConv", [&](const std::string &sec, const std::string &) {
      // A single text key needs no table, so it is read directly.
      dm.infoTrabInterm.New().codConv = AIni.ReadString(sec, "codConv", "");
    });

    const std::string cont = "infoComplCont" + ci;
    // Reading requires codCBO just as writing does, so a section with only the other two keys does
    // not ask for the group.
    if (AIni.SectionExists(cont) && SecaoIniPresente(AIni, cont, "codCBO"))
      LerCamposIni(AIni, cont, dm.infoComplCont(), kInfoComplContIni);
  });
}

}  // namespace vero::documents::esocial::s1200
