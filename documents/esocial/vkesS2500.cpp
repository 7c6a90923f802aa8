/*
 * Turns a labour-process event into XML and fills the same objects from an INI document. Row
 * tables describe the groups; hand-written code covers what depends on the version, on several
 * fields together or on INI readings the tables do not offer. LerArqIni sets the layout version,
 * reads the sections and then calls GerarXML, so reading and writing follow the same layout.
 * Section names carry the contract's number, and nested lists add their own. Reading makes many
 * optional parts, so several groups are tested for content as well as existence.
 */
#include "documents/esocial/vkesS2500.h"

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::esocial::s2500 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;
using V = TVersaoeSocial;

constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F In = F::fcInteiro;
constexpr F N2 = F::fcDecimal2;

// Serves both as the start of the rows that are new in S-1.2 and as the end of those dropped
// there, so the two sets meet at one point.
constexpr double V12 = Desde(V::veS01_02_00);

// A row of the XML; `ate` closes its version window (the layouts up to
// S-1.1 end where S-1.2 begins).
template <typename G>
constexpr TDescricaoCampo<G> X(std::string_view tag, TFormatoCampo formato, int16_t min, int16_t max,
                               int16_t ocorrencia, TMembroCampo<G> membro, double desde = 0, double ate = 0) {
  // Linha takes only the start of the window, so the end is set afterwards. The default of 0
  // leaves the row without an upper version.
  TDescricaoCampo<G> c = Linha<G>(tag, formato, min, max, ocorrencia, membro, desde);
  c.VersaoLimite = ate;
  return c;
}
// The same row read from the INI under its tag.
template <typename G>
constexpr TDescricaoCampo<G> XI(std::string_view tag, TFormatoCampo formato, int16_t min, int16_t max,
                                int16_t ocorrencia, TMembroCampo<G> membro, TTipoIni tipo,
                                std::string_view padrao = {}, double desde = 0, double ate = 0) {
  // Builds the XML row first and adds the INI reading to it. The readers below are given no
  // version, so a window limits the writing only; a key that must depend on the version needs a
  // test of its own, as with novo in LerContratoIni.
  return ComIni(X<G>(tag, formato, min, max, ocorrencia, membro, desde, ate), tipo, padrao);
}

// A code only written: the INI has no key for it.
template <auto Campo, auto ParaTexto>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> SoCodigo() {
  using G = descricao::GrupoDe<Campo>;
  // With a null setter there is nothing to store a value with, so such a member belongs in a row
  // made by X, without an INI reading.
  return {[](const G &g) { return TVariant(ParaTexto(g.*Campo)); }, nullptr};
}

// ---- the employer's person responsible and the process ----
using RS = TIdeResp;
// The default "1" applies to a missing tpInsc key. It writes nothing by itself, because
// GerarIdeEmpregador asks for a filled nrInsc before it opens the group.
inline constexpr TDescricaoCampo<RS> kIdeResp[] = {
    XI<RS>("tpInsc", T, 1, 1, M, Cod<&RS::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    XI<RS>("nrInsc", T, 14, 14, M, Membro<&RS::nrInsc>(), I::Texto),
    // Read through the INI document's own date reading.
    X<RS>("dtAdmRespDir", D, 10, 10, O, Data<&RS::dtAdmRespDir>()),
    XI<RS>("matRespDir", T, 1, 30, O, Membro<&RS::matRespDir>(), I::Texto),
};

using PR = TInfoProcesso;
inline constexpr TDescricaoCampo<PR> kInfoProcesso[] = {
    // "0" is no code: a missing key gives the first one.
    XI<PR>("origem", T, 1, 1, M, Cod<&PR::origem, OrigemToStr, StrToOrigem>(), I::Codigo, "0"),
    XI<PR>("nrProcTrab", T, 15, 15, M, Membro<&PR::nrProcTrab>(), I::Texto),
    XI<PR>("obsProcTrab", T, 0, 900, O, Membro<&PR::obsProcTrab>(), I::Texto),
};

using PJ = TInfoProcJud;
inline constexpr TDescricaoCampo<PJ> kInfoProcJud[] = {
    XI<PJ>("dtSent", D, 10, 10, O, Data<&PJ::dtSent>(), I::Data, "0"),
    XI<PJ>("ufVara", T, 2, 2, O, Membro<&PJ::ufVara>(), I::Texto),
    XI<PJ>("codMunic", In, 7, 7, M, Membro<&PJ::codMunic>(), I::Inteiro, "0"),
    XI<PJ>("idVara", In, 4, 4, M, Membro<&PJ::idVara>(), I::Inteiro, "0"),
    XI<PJ>("infoPatPrec", N2, 1, 14, O, Membro<&PJ::infoPatPrec>(), I::Numero),
};

using CC = TInfoCCP;
inline constexpr TDescricaoCampo<CC> kInfoCCP[] = {
    XI<CC>("dtCCP", D, 10, 10, O, Data<&CC::dtCCP>(), I::Data, "0"),
    XI<CC>("tpCCP", T, 1, 1, M, Cod<&CC::tpCCP, TpCCPToStr, StrToTpCCP>(), I::Codigo),
    XI<CC>("cnpjCCP", T, 14, 14, O, Membro<&CC::cnpjCCP>(), I::Texto),
};

// ---- the worker ----
using TB = TIdeTrab;
inline constexpr TDescricaoCampo<TB> kIdeTrab[] = {
    XI<TB>("cpfTrab", T, 11, 11, M, Membro<&TB::cpfTrab>(), I::Texto),
    XI<TB>("nmTrab", T, 0, 70, M, Membro<&TB::nmTrab>(), I::Texto),
    XI<TB>("dtNascto", D, 10, 10, O, Data<&TB::dtNascto>(), I::Data, "0"),
    XI<TB>("ideSeqTrab", In, 0, 3, O, Membro<&TB::ideSeqTrab>(), I::Inteiro, "0"),
};

using DP = TDependenteCollectionItemS2500;
// cpfDep is the key by which LerIni walks the dependants' sections; its text arrives with the
// callback, so its row has no INI reading.
inline constexpr TDescricaoCampo<DP> kDependente[] = {
    X<DP>("cpfDep", T, 11, 11, O, Membro<&DP::cpfDep>()),
    XI<DP>("tpDep", T, 1, 2, M, Cod<&DP::tpDep, TpDepToStr, StrToTpDep>(), I::Codigo),
    XI<DP>("descDep", T, 0, 30, O, Membro<&DP::descDep>(), I::Texto),
};

// ---- a contract ----
using CT = TInfoContrCollectionItem;
// indContr has no INI reading because LerIni receives its text as the key of the list.
// GerarInfoContr filters indReint, indUnic and codCateg by tag, so a tag renamed here must be
// renamed there too.
inline constexpr TDescricaoCampo<CT> kInfoContr[] = {
    XI<CT>("tpContr", T, 1, 1, M, Cod<&CT::tpContr, TpContrProcessoToStr, StrToTpContrProcesso>(), I::Codigo),
    X<CT>("indContr", T, 1, 1, M, Cod<&CT::indContr, SimNaoToStr, StrToSimNao>()),
    XI<CT>("dtAdmOrig", D, 10, 10, O, Data<&CT::dtAdmOrig>(), I::Data, "0"),
    XI<CT>("indReint", T, 1, 1, M, Cod<&CT::indReint, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    XI<CT>("indCateg", T, 1, 1, M, Cod<&CT::indCateg, SimNaoToStr, StrToSimNao>(), I::Codigo),
    XI<CT>("indNatAtiv", T, 1, 1, M, Cod<&CT::indNatAtiv, SimNaoToStr, StrToSimNao>(), I::Codigo),
    XI<CT>("indMotDeslig", T, 1, 1, M, Cod<&CT::indMotDeslig, SimNaoToStr, StrToSimNao>(), I::Codigo),
    XI<CT>("indUnic", T, 1, 1, M, Cod<&CT::indUnic, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo,
           {}, 0, V12),
    XI<CT>("matricula", T, 0, 30, O, Membro<&CT::matricula>(), I::Texto),
    XI<CT>("codCateg", In, 3, 3, M, Membro<&CT::codCateg>(), I::Inteiro, "0"),
    XI<CT>("dtInicio", D, 10, 10, O, Data<&CT::dtInicio>(), I::Data, "0"),
};

using CP = TInfoCompl;
inline constexpr TDescricaoCampo<CP> kInfoCompl[] = {
    XI<CP>("codCBO", T, 1, 6, M, Membro<&CP::codCBO>(), I::Texto),
    XI<CP>("natAtividade", T, 1, 1, M, Cod<&CP::natAtividade, NatAtividadeToStr, StrToNatAtividade>(), I::Codigo),
};

using RM = TRemuneracaoCollectionItem;
inline constexpr TDescricaoCampo<RM> kRemuneracao[] = {
    XI<RM>("dtRemun", D, 10, 10, O, Data<&RM::dtRemun>(), I::Data, "0"),
    // Read through the strict conversion.
    X<RM>("vrSalFx", N2, 1, 14, M, Membro<&RM::vrSalFx>()),
    XI<RM>("undSalFixo", T, 1, 1, M, Cod<&RM::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>(), I::Codigo),
    XI<RM>("dscSalVar", T, 0, 255, O, Membro<&RM::dscSalVar>(), I::Texto),
};

using VC = TInfoVinc;
inline constexpr TDescricaoCampo<VC> kInfoVinc[] = {
    XI<VC>("tpRegTrab", T, 1, 1, M, Cod<&VC::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>(), I::Codigo),
    XI<VC>("tpRegPrev", T, 1, 1, M, Cod<&VC::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>(), I::Codigo),
    XI<VC>("dtAdm", D, 10, 10, O, Data<&VC::dtAdm>(), I::Data, "0"),
    // An empty key gives the last value, not given.
    XI<VC>("tmpParc", T, 1, 1, M, Cod<&VC::tmpParc, TmpParcToStr, StrToTmpParc>(), I::Codigo),
};

// Used for reading only: the XML of the duration comes from the shared GerarDuracao, so the
// entries carry no format or limits. The key is spelled TpContr here, with a capital, unlike the
// tpContr of a contract.
inline constexpr TDescricaoCampo<TDuracao> kDuracaoIni[] = {
    CampoIni<TDuracao>("TpContr", I::Codigo, Cod<&TDuracao::tpContr, TpContrToStr, StrToTpContr>()),
    CampoIni<TDuracao>("dtTerm", I::Data, Data<&TDuracao::dtTerm>(), "0"),
    CampoIni<TDuracao>("clauAssec", I::Codigo, Cod<&TDuracao::clauAssec, SimNaoToStr, StrToSimNao>()),
    CampoIni<TDuracao>("objDet", I::Texto, Membro<&TDuracao::objDet>()),
};

using SV = TSucessaoVinc;
inline constexpr TDescricaoCampo<SV> kSucessaoVinc[] = {
    XI<SV>("tpInsc", T, 1, 1, M, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo),
    XI<SV>("nrInsc", T, 14, 14, M, Membro<&SV::nrInsc>(), I::Texto),
    XI<SV>("matricAnt", T, 0, 30, O, Membro<&SV::matricAnt>(), I::Texto),
    XI<SV>("dtTransf", D, 10, 10, M, Data<&SV::dtTransf>(), I::Data, "0"),
};

using DL = TInfoDeslig;
// The last three rows start with S-1.2 and must stay together at the end: LerContratoIni reads the
// table as two ranges, and takes the second, from pensAlim to vrAlim, only for that layout and
// later ones.
inline constexpr TDescricaoCampo<DL> kInfoDeslig[] = {
    XI<DL>("dtDeslig", D, 10, 10, O, Data<&DL::dtDeslig>(), I::Data, "0"),
    XI<DL>("mtvDeslig", T, 1, 2, M, Membro<&DL::mtvDeslig>(), I::Texto),
    XI<DL>("dtProjFimAPI", D, 10, 10, O, Data<&DL::dtProjFimAPI>(), I::Data, "0"),
    XI<DL>("pensAlim", T, 1, 1, O, Cod<&DL::pensAlim, PensAlimProcessoToStr, StrToPensAlimProcesso>(), I::Codigo, {},
           V12),
    XI<DL>("percAliment", N2, 1, 5, O, Membro<&DL::percAliment>(), I::Numero, {}, V12),
    XI<DL>("vrAlim", N2, 1, 14, O, Membro<&DL::vrAlim>(), I::Numero, {}, V12),
};

using TM = TInfoTerm;
inline constexpr TDescricaoCampo<TM> kInfoTerm[] = {
    XI<TM>("dtTerm", D, 10, 10, O, Data<&TM::dtTerm>(), I::Data, "0"),
    XI<TM>("mtvDesligTSV", T, 2, 2, M, Membro<&TM::mtvDesligTSV>(), I::Texto),
};

using MC = TMudCategAtivCollectionItem;
// codCateg is converted by hand from the key that drives the list, so its row serves the writing
// only.
inline constexpr TDescricaoCampo<MC> kMudCategAtiv[] = {
    X<MC>("codCateg", In, 3, 3, M, Membro<&MC::codCateg>()),
    XI<MC>("natAtividade", T, 1, 1, M, Cod<&MC::natAtividade, NatAtividadeToStr, StrToNatAtividade>(), I::Codigo),
    XI<MC>("dtMudCategAtiv", D, 10, 10, O, Data<&MC::dtMudCategAtiv>(), I::Data, "0"),
};

using UC = TUnicContrCollectionItem;
// As with the category changes, codCateg comes from the list's key; the reader takes the two rows
// around it one by one.
inline constexpr TDescricaoCampo<UC> kUnicContr[] = {
    XI<UC>("matUnic", T, 1, 30, M, Membro<&UC::matUnic>(), I::Texto),
    X<UC>("codCateg", In, 3, 3, M, Membro<&UC::codCateg>()),
    XI<UC>("dtInicio", D, 10, 10, O, Data<&UC::dtInicio>(), I::Data, "0"),
};

using ES = TIdeEstab;
inline constexpr TDescricaoCampo<ES> kIdeEstab[] = {
    XI<ES>("tpInsc", T, 1, 1, M, Cod<&ES::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    XI<ES>("nrInsc", T, 14, 14, M, Membro<&ES::nrInsc>(), I::Texto),
};

// indReperc, indenSD and indenAbono have no INI keys; the five amounts
// are read through the strict conversion.
using VL = TInfoVlr;
// The three indicators start with S-1.2, and the rows from repercProc on end there. LerContratoIni
// reads the table in pieces: the range from compIni to repercProc, then the five amounts by hand,
// then pagDiretoResc.
inline constexpr TDescricaoCampo<VL> kInfoVlr[] = {
    XI<VL>("compIni", T, 7, 7, M, Membro<&VL::compIni>(), I::Texto),
    XI<VL>("compFim", T, 7, 7, M, Membro<&VL::compFim>(), I::Texto),
    X<VL>("indReperc", T, 1, 1, M, SoCodigo<&VL::indReperc, IndRepercToStr>(), V12),
    X<VL>("indenSD", T, 0, 1, O, SoCodigo<&VL::indenSD, SimFacultativoToStr>(), V12),
    X<VL>("indenAbono", T, 0, 1, O, SoCodigo<&VL::indenAbono, SimFacultativoToStr>(), V12),
    XI<VL>("repercProc", T, 1, 1, M, Cod<&VL::repercProc, RepercProcToStr, StrToRepercProc>(), I::Codigo, {}, 0, V12),
    X<VL>("vrRemun", N2, 1, 14, M, Membro<&VL::vrRemun>(), 0, V12),
    X<VL>("vrAPI", N2, 1, 14, M, Membro<&VL::vrAPI>(), 0, V12),
    X<VL>("vr13API", N2, 1, 14, M, Membro<&VL::vr13API>(), 0, V12),
    X<VL>("vrInden", N2, 1, 14, M, Membro<&VL::vrInden>(), 0, V12),
    X<VL>("vrBaseIndenFGTS", N2, 0, 14, O, Membro<&VL::vrBaseIndenFGTS>(), 0, V12),
    XI<VL>("pagDiretoResc", T, 0, 1, O,
           Cod<&VL::pagDiretoResc, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo, {}, 0, V12),
};
// The amounts in the order the strict reading takes them.
struct TValorEstrito {
  std::string_view Chave;
  // A pointer to the member beside its key lets a single loop read and store the five amounts.
  double VL::*Membro;
};
// The order settles which key fails first when several are missing.
inline constexpr TValorEstrito kInfoVlrEstritos[] = {
    {"vrRemun", &VL::vrRemun}, {"vrAPI", &VL::vrAPI},
    {"vr13API", &VL::vr13API}, {"vrInden", &VL::vrInden},
    {"vrBaseIndenFGTS", &VL::vrBaseIndenFGTS},
};

// Serves the writing only; reading takes the year straight from the key that drives the list.
// perRef below works the same way.
inline constexpr TDescricaoCampo<TAbonoCollectionItem> kAbono[] = {
    X<TAbonoCollectionItem>("anoBase", T, 4, 4, M, Membro<&TAbonoCollectionItem::anoBase>()),
};
inline constexpr TDescricaoCampo<TIdePeriodoCollectionItem> kIdePeriodo[] = {
    X<TIdePeriodoCollectionItem>("perRef", T, 7, 7, M, Membro<&TIdePeriodoCollectionItem::perRef>()),
};

// The keys of these three groups read 0 when missing and fail when
// present but empty.
using BC = TBaseCalculo;
// vrBcCp13 stands twice because its occurrence changes with S-1.2. The windows adjoin, so one
// version matches one of the two rows and the element is not written twice.
inline constexpr TDescricaoCampo<BC> kBaseCalculo[] = {
    X<BC>("vrBcCpMensal", N2, 1, 14, M, Membro<&BC::vrBcCpMensal>()),
    X<BC>("vrBcCp13", N2, 1, 14, M, Membro<&BC::vrBcCp13>(), 0, V12),
    X<BC>("vrBcCp13", N2, 1, 14, O, Membro<&BC::vrBcCp13>(), V12),
    X<BC>("vrBcFgts", N2, 1, 14, M, Membro<&BC::vrBcFgts>(), 0, V12),
    X<BC>("vrBcFgts13", N2, 1, 14, M, Membro<&BC::vrBcFgts13>(), 0, V12),
};

using FG = TInfoFGTS;
// The first three rows start with S-1.2 and the last three end there. The writer chooses by these
// windows and LerContratoIni by its own version test, so a change of border has to be made in
// both.
inline constexpr TDescricaoCampo<FG> kInfoFGTS[] = {
    X<FG>("vrBcFGTSProcTrab", N2, 1, 14, M, Membro<&FG::vrBcFGTSProcTrab>(), V12),
    X<FG>("vrBcFGTSSefip", N2, 1, 14, O, Membro<&FG::vrBcFGTSSefip>(), V12),
    X<FG>("vrBcFGTSDecAnt", N2, 1, 14, O, Membro<&FG::vrBcFGTSDecAnt>(), V12),
    X<FG>("vrBcFgtsGuia", N2, 1, 14, M, Membro<&FG::vrBcFgtsGuia>(), 0, V12),
    X<FG>("vrBcFgts13Guia", N2, 1, 14, M, Membro<&FG::vrBcFgts13Guia>(), 0, V12),
    XI<FG>("pagDireto", T, 1, 1, M, Cod<&FG::pagDireto, SimNaoToStr, StrToSimNao>(), I::Codigo, {}, 0, V12),
};

using BM = TBaseMudCateg;
inline constexpr TDescricaoCampo<BM> kBaseMudCateg[] = {
    XI<BM>("codCateg", In, 3, 3, M, Membro<&BM::codCateg>(), I::Inteiro, "0"),
    X<BM>("vrBcCPrev", N2, 1, 14, M, Membro<&BM::vrBcCPrev>()),
};

// Used for reading only; GerarIdePeriodo leaves the writing to the shared GerarInfoInterm.
inline constexpr TDescricaoCampo<TinfoIntermCollectionItem> kInfoIntermIni[] = {
    CampoIni<TinfoIntermCollectionItem>("dia", I::Inteiro, Membro<&TinfoIntermCollectionItem::dia>(), "0"),
    CampoIni<TinfoIntermCollectionItem>("hrsTrab", I::Texto, Membro<&TinfoIntermCollectionItem::hrsTrab>()),
};

// ---- INI readings the tables' kinds do not have ----

// The run-time's strict conversion: a missing or empty key fails too.
double FloatEstrito(const Ini &AIni, const std::string &ASecao, std::string_view AChave) {
  // The empty default makes a missing key look like an empty one, so both reach the conversion as
  // "". A zero has to be stated as 0 in the file.
  return vero::rtl::StrToFloat(AIni.ReadString(ASecao, AChave, ""));
}
// Missing reads 0; present but empty fails.
double FloatOuZero(const Ini &AIni, const std::string &ASecao, std::string_view AChave) {
  // The default stands in only for an absent key, and that is what keeps the two cases apart.
  return vero::foundation::TextoParaFloat(AIni.ReadString(ASecao, AChave, "0"));
}

// Borrows the builder of numbered section names with an empty prefix, so 3 with two digits gives
// "03".
std::string Zeros(int64_t n, int digitos) { return SecaoNumeradaIni("", n, digitos); }

// A group the XML leaves out when nothing in it was touched.
bool InfoComplVazio(TInfoCompl &AInfo) {
  // Any of these three settles the answer before infoVinc is touched, so in that case the test
  // makes nothing.
  if (!AInfo.codCBO.empty() || AInfo.natAtividade != tpNatAtividade::navNaoInformada || AInfo.remuneracaoInst())
    return false;
  // Through the getter: the test makes infoVinc, as callers expect.
  const TInfoVinc &v = AInfo.infoVinc();
  // The duration, observations, succession and dismissal count by existence, not by content.
  // LerContratoIni makes the duration for each contract, so a contract read from an INI is not
  // empty here even when its keys are missing.
  if (v.tpRegTrab != tpTpRegTrab::trtNenhum || v.tpRegPrev != tpTpRegPrev::rpNenhum ||
      v.tmpParc != tpTmpParc::tmpNenhum || v.duracaoInst() || v.observacoesInst() || v.sucessaoVincInst() ||
      v.infoDesligInst())
    return false;
  return !AInfo.infoTermInst();
}

}  // namespace

// ---- XML ----

bool TEvtProcTrab::GerarXML() {
  // GerarEvento receives the root name, the employer's number and the contents as a lambda, and
  // its result is returned as it is. The calls in the lambda fix the order of the groups in the
  // XML.
  return GerarEvento("evtProcTrab", ideEmpregador.nrInsc, [this] {
    TGruposeSocial grupos(*this);
    grupos.GerarIdeEvento2(ideEvento, true, true, false);
    GerarIdeEmpregador(grupos);
    GerarInfoProcesso(grupos);
    GerarIdeTrab(grupos);
  });
}

// Writes the type of inscription, the number in the form the employer's kind asks for, and then
// the person responsible as a child of the same group.
void TEvtProcTrab::GerarIdeEmpregador(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInscricao &inscricao = ideEmpregador;
  g.GerarGrupo("ideEmpregador");
  GerarCampo(g, CampoDe(kIdeEmpregador, "tpInsc"), inscricao);
  // The kind comes from the configuration and not from tpInsc. Legal persons, public bodies and
  // the Union use the rows of kIdeEmpregadorRaiz; the rest use the plain nrInsc row.
  switch (Owner().ConfEvento().TipoEmpregador) {
    case TEmpregador::tePessoaJuridica:
    case TEmpregador::teOrgaoPublico:
    case TEmpregador::teUniao:
      GerarCampos(g, inscricao, kIdeEmpregadorRaiz);
      break;
    default:
      GerarCampo(g, CampoDe(kIdeEmpregador, "nrInsc"), inscricao);
      break;
  }
  // LerIni fills this record whether or not its section exists, so the number decides: empty means
  // there is no person responsible to write.
  const TIdeResp &resp = ideEmpregador.ideResp();
  if (!resp.nrInsc.empty()) {
    g.GerarGrupo("ideResp");
    GerarCampos(g, resp, kIdeResp);
    g.GerarGrupo("/ideResp");
  }
  g.GerarGrupo("/ideEmpregador");
}

void TEvtProcTrab::GerarInfoProcesso(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TDadosCompl &dc = infoProcesso.dadosCompl;
  g.GerarGrupo("infoProcesso");
  GerarCampos(g, infoProcesso, kInfoProcesso);
  // Opened without a condition, so an empty dadosCompl is written when neither of its two parts
  // exists.
  g.GerarGrupo("dadosCompl");
  if (dc.infoProcJudInst()) {
    g.GerarGrupo("infoProcJud");
    GerarCampos(g, dc.infoProcJud(), kInfoProcJud);
    g.GerarGrupo("/infoProcJud");
  }
  // Existence is enough here because LerIni makes this part only when it finds the section.
  if (dc.infoCCPInst()) {
    g.GerarGrupo("infoCCP");
    GerarCampos(g, dc.infoCCP(), kInfoCCP);
    g.GerarGrupo("/infoCCP");
  }
  g.GerarGrupo("/dadosCompl");
  g.GerarGrupo("/infoProcesso");
}

void TEvtProcTrab::GerarIdeTrab(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  // Carries the layout version on the same scale as V12, which lets the rows' windows be judged.
  // kIdeTrab has no windows and is written without it.
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  g.GerarGrupo("ideTrab");
  GerarCampos(g, ideTrab, kIdeTrab);
  // Dependants belong to the layouts before S-1.2. From there on the list is left out whole, even
  // when the INI has filled it.
  if (ideTrab.dependenteInst() && !(VersaoDF >= V::veS01_02_00)) {
    for (const DP &d : ideTrab.dependente()) {
      g.GerarGrupo("dependente");
      GerarCampos(g, d, kDependente, contexto);
      g.GerarGrupo("/dependente");
    }
    // Called after the loop, so the items have been written by then whatever their count.
    AGrupos.AlertaLimite(ideTrab.dependente().Count(), 99, "dependente", "Lista de Dependentes");
  }
  if (ideTrab.infoContrInst()) {
    // The contract is not const because GerarInfoContr may make a part of it while testing for
    // content.
    for (CT &c : ideTrab.infoContr()) GerarInfoContr(AGrupos, c);
    AGrupos.AlertaLimite(ideTrab.infoContr().Count(), 99, "infoContr", "Informações do contrato de trabalho");
  }
  g.GerarGrupo("/ideTrab");
}

// Writes one contract: its own fields, the complementary data, the category changes, the
// incorporated contracts and last the establishment with its amounts. The establishment is the
// only one of these groups without a condition.
void TEvtProcTrab::GerarInfoContr(TGruposeSocial &AGrupos, TInfoContrCollectionItem &AContr) {
  TGerador &g = AGrupos.Gerador();
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  g.GerarGrupo("infoContr");
  // The filter works together with the version windows: a filled indUnic is still left out from
  // S-1.2 on. codCateg counts as not given at 0.
  GerarCampos(g, AContr, kInfoContr, contexto, [&](const TDescricaoCampo<CT> &c) {
    if (c.Tag == "indReint") return AContr.indReint != tpSimNaoFacultativo::snfNada;
    if (c.Tag == "indUnic") return AContr.indUnic != tpSimNaoFacultativo::snfNada;
    if (c.Tag == "codCateg") return AContr.codCateg > 0;
    return true;
  });
  // The existence test keeps the getter from making the part. InfoComplVazio may make infoVinc
  // inside it, but GerarInfoVinc tests again, so a part that was only made writes no element.
  if (AContr.infoComplInst() && !InfoComplVazio(AContr.infoCompl())) GerarInfoCompl(AGrupos, AContr.infoCompl());
  if (AContr.mudCategAtivInst()) {
    for (const MC &m : AContr.mudCategAtiv()) {
      g.GerarGrupo("mudCategAtiv");
      // Only the nature of the activity may be missing; the category and the date pass the filter
      // each time.
      GerarCampos(g, m, kMudCategAtiv, contexto, [&](const TDescricaoCampo<MC> &c) {
        return c.Tag != "natAtividade" || m.natAtividade != tpNatAtividade::navNaoInformada;
      });
      g.GerarGrupo("/mudCategAtiv");
    }
    AGrupos.AlertaLimite(AContr.mudCategAtiv().Count(), 99, "mudCategAtiv",
                         "Informação do novo código de categoria e/ou da nova natureza da atividade");
  }
  if (AContr.unicContrInst()) {
    for (const UC &u : AContr.unicContr()) {
      g.GerarGrupo("unicContr");
      GerarCampos(g, u, kUnicContr, contexto,
                  [&](const TDescricaoCampo<UC> &c) { return c.Tag != "codCateg" || u.codCateg > 0; });
      g.GerarGrupo("/unicContr");
    }
    AGrupos.AlertaLimite(AContr.unicContr().Count(), 99, "unicContr",
                         "Informações dos vínculos/contratos incorporados");
  }
  GerarIdeEstab(AGrupos, AContr.ideEstab);
  g.GerarGrupo("/infoContr");
}

void TEvtProcTrab::GerarInfoCompl(TGruposeSocial &AGrupos, TInfoCompl &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoCompl");
  // The table has two rows, so whatever is not codCBO is taken for natAtividade. A third row would
  // fall under that test until it gets one of its own.
  GerarCampos(g, AInfo, kInfoCompl, {}, [&](const TDescricaoCampo<CP> &c) {
    if (c.Tag == "codCBO") return !AInfo.codCBO.empty();
    return AInfo.natAtividade != tpNatAtividade::navNaoInformada;
  });
  if (AInfo.remuneracaoInst()) {
    for (const RM &r : AInfo.remuneracao()) {
      g.GerarGrupo("remuneracao");
      // The description of the variable pay goes only with the units usfPorTarefa and
      // usfNaoAplicavel; one filled for another unit stays out of the XML.
      GerarCampos(g, r, kRemuneracao, {}, [&](const TDescricaoCampo<RM> &c) {
        return c.Tag != "dscSalVar" || r.undSalFixo == tpUndSalFixo::usfPorTarefa ||
               r.undSalFixo == tpUndSalFixo::usfNaoAplicavel;
      });
      g.GerarGrupo("/remuneracao");
    }
    AGrupos.AlertaLimite(AInfo.remuneracao().Count(), 999, "remuneracao",
                         "Informações da remuneração e periodicidade de pagamento");
  }
  if (AInfo.infoVincInst()) GerarInfoVinc(AGrupos, AInfo.infoVinc());
  if (AInfo.infoTermInst()) {
    const TInfoTerm &t = AInfo.infoTerm();
    g.GerarGrupo("infoTerm");
    // infoTerm is opened by existence alone, and an empty mtvDesligTSV leaves out just its own
    // row.
    GerarCampos(g, t, kInfoTerm, {},
                [&](const TDescricaoCampo<TM> &c) { return c.Tag != "mtvDesligTSV" || !t.mtvDesligTSV.empty(); });
    g.GerarGrupo("/infoTerm");
  }
  g.GerarGrupo("/infoCompl");
}

void TEvtProcTrab::GerarInfoVinc(TGruposeSocial &AGrupos, TInfoVinc &AInfo) {
  // The group opens for a labour regime or for one of the four parts; the other fields alone do
  // not open it.
  if (AInfo.tpRegTrab == tpTpRegTrab::trtNenhum && !AInfo.duracaoInst() && !AInfo.observacoesInst() &&
      !AInfo.sucessaoVincInst() && !AInfo.infoDesligInst())
    return;
  TGerador &g = AGrupos.Gerador();
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  g.GerarGrupo("infoVinc");
  // The last return serves the one remaining row, tmpParc, so a row added to kInfoVinc needs its
  // own line here.
  GerarCampos(g, AInfo, kInfoVinc, contexto, [&](const TDescricaoCampo<VC> &c) {
    if (c.Tag == "tpRegTrab") return AInfo.tpRegTrab != tpTpRegTrab::trtNenhum;
    if (c.Tag == "tpRegPrev") return AInfo.tpRegPrev != tpTpRegPrev::rpNenhum;
    if (c.Tag == "dtAdm") return AInfo.dtAdm > 0;
    return AInfo.tmpParc != tpTmpParc::tmpNenhum;
  });
  // The shared writer takes the regime as a number: the code's text is converted, and a text that
  // is no number gives 0.
  if (AInfo.duracaoInst())
    AGrupos.GerarDuracao(AInfo.duracao(), vero::rtl::StrToIntDef(TpRegTrabToStr(AInfo.tpRegTrab), 0));
  if (AInfo.observacoesInst()) AGrupos.GerarObservacoes(AInfo.observacoes());
  // LerContratoIni makes this part for each contract, so existence is not enough; an empty nrInsc
  // means there was no succession.
  if (AInfo.sucessaoVincInst() && !AInfo.sucessaoVinc().nrInsc.empty()) {
    g.GerarGrupo("sucessaoVinc");
    GerarCampos(g, AInfo.sucessaoVinc(), kSucessaoVinc);
    g.GerarGrupo("/sucessaoVinc");
  }
  if (AInfo.infoDesligInst()) {
    const TInfoDeslig &d = AInfo.infoDeslig();
    g.GerarGrupo("infoDeslig");
    // The projected date is written only when it is set. The context adds the S-1.2 rows, so an
    // older layout ends with that date.
    GerarCampos(g, d, kInfoDeslig, contexto,
                [&](const TDescricaoCampo<DL> &c) { return c.Tag != "dtProjFimAPI" || d.dtProjFimAPI > 0; });
    g.GerarGrupo("/infoDeslig");
  }
  g.GerarGrupo("/infoVinc");
}

// Takes the establishment as const, so writing it cannot make parts: each optional list is tested
// for existence and then read through a const getter.
void TEvtProcTrab::GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstab &AEstab) {
  TGerador &g = AGrupos.Gerador();
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  const TInfoVlr &v = AEstab.infoVlr;
  g.GerarGrupo("ideEstab");
  GerarCampos(g, AEstab, kIdeEstab);
  g.GerarGrupo("infoVlr");
  // One table serves both layouts through the context: before S-1.2 repercProc and the amounts are
  // written, and from S-1.2 on the three indicators take their place.
  GerarCampos(g, v, kInfoVlr, contexto);
  // The INI reading fills this list in any version, so the version has to be asked here besides
  // the existence.
  if (v.abonoInst() && (VersaoDF >= V::veS01_02_00)) {
    for (const TAbonoCollectionItem &a : v.abono()) {
      g.GerarGrupo("abono");
      GerarCampos(g, a, kAbono);
      g.GerarGrupo("/abono");
    }
    AGrupos.AlertaLimite(v.abono().Count(), 9, "abono",
                         "Identificação do(s) ano(s)-base em que houve indenização substitutiva de abono salarial");
  }
  if (v.idePeriodoInst()) GerarIdePeriodo(AGrupos, v.idePeriodo());
  g.GerarGrupo("/infoVlr");
  g.GerarGrupo("/ideEstab");
}

// Writes one idePeriodo per item, with its bases of calculation, its FGTS values, the base of a
// changed category and the intermittent work, each under its own condition.
void TEvtProcTrab::GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  const bool novo = (VersaoDF >= V::veS01_02_00);
  for (const TIdePeriodoCollectionItem &p : AList) {
    g.GerarGrupo("idePeriodo");
    GerarCampos(g, p, kIdePeriodo);
    const TBaseCalculo &b = p.baseCalculo;
    // Before S-1.2 the group is written even with zeros. From S-1.2 on it needs one base other
    // than 0: vrBcCpMensal 0 with vrBcCp13 150 writes it, but with both at 0 an infoAgNocivo
    // inside is left out too.
    if (!novo || b.vrBcCpMensal != 0 || b.vrBcCp13 != 0) {
      g.GerarGrupo("baseCalculo");
      GerarCampos(g, b, kBaseCalculo, contexto);
      if (b.infoAgNocivoInst()) AGrupos.GerarInfoAgNocivo(b.infoAgNocivo());
      g.GerarGrupo("/baseCalculo");
    }
    // Existence decides here and for baseMudCateg. LerContratoIni makes both for each period, so a
    // period read from the INI writes both groups, zeros included.
    if (p.infoFGTSInst()) {
      g.GerarGrupo("infoFGTS");
      GerarCampos(g, p.infoFGTS(), kInfoFGTS, contexto);
      g.GerarGrupo("/infoFGTS");
    }
    if (p.baseMudCategInst()) {
      g.GerarGrupo("baseMudCateg");
      GerarCampos(g, p.baseMudCateg(), kBaseMudCateg);
      g.GerarGrupo("/baseMudCateg");
    }
    // Starts later than the other new rows, with S-1.3, so it has a version test of its own and
    // does not use novo.
    if ((VersaoDF >= V::veS01_03_00) && p.infoIntermInst()) AGrupos.GerarInfoInterm(p.infoInterm());
    g.GerarGrupo("/idePeriodo");
  }
  AGrupos.AlertaLimite(AList.Count(), 999, "idePeriodo",
                       "Identificação do período ao qual se referem as bases de cálculo");
}

// ---- INI ----

bool TEvtProcTrab::LerArqIni(const std::string &AIniString) {
  // Two sections read their keys by the layout version.
  VersaoDF = Owner().ConfEvento().VersaoDF;
  // The document belongs to this method and is freed at its end; LerIni only borrows it.
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerIni(*ini);
  // Must come after LerIni, whose objects it writes, and before SetXML, which takes the text made
  // here.
  GerarXML();
  SetXML(std::string(XML()));
  return true;
}

// Fills the event from flat sections: the employer, the process and the worker once each, then the
// numbered dependants and contracts.
void TEvtProcTrab::LerIni(const Ini &AIni) {
  LerSecaoEventoIni(AIni, "evtProcTrab", *this);
  LerIdeEventoIni(AIni, ideEvento, false);
  // Views the employer as TInscricao, the type for which the shared rows are written.
  TInscricao &inscricao = ideEmpregador;
  LerCamposIni(AIni, "ideEmpregador", inscricao, kIdeEmpregadorIni);

  TIdeResp &resp = ideEmpregador.ideResp();
  // Read in three steps to keep the table's order around the date, which has no INI reading in its
  // row and takes 0 for a missing key.
  LerCamposIni(AIni, "ideResp", resp, Trecho(kIdeResp, "tpInsc", "nrInsc"));
  resp.dtAdmRespDir = AIni.ReadDate("ideResp", "dtAdmRespDir", 0);
  LerCampoIni(AIni, "ideResp", resp, CampoDe(kIdeResp, "matRespDir"));

  LerCamposIni(AIni, "infoProcesso", infoProcesso, kInfoProcesso);
  LerCamposIni(AIni, "infoProcJud", infoProcesso.dadosCompl.infoProcJud(), kInfoProcJud);
  // Without the section the part is not made, and GerarInfoProcesso then writes no infoCCP.
  // infoProcJud just above is made each time, so it is written for any event read here.
  if (SecaoIniPresente(AIni, "infoCCP", "dtCCP"))
    LerCamposIni(AIni, "infoCCP", infoProcesso.dadosCompl.infoCCP(), kInfoCCP);

  LerCamposIni(AIni, "ideTrab", ideTrab, kIdeTrab);
  // Walks sections with a number of two digits, such as dependente01. cpfDep is the key that
  // carries the list on, and its text arrives as the second argument.
  LerSecoesNumeradasIni(AIni, "dependente", 2, "cpfDep", [&](const std::string &secao, const std::string &cpf) {
    DP &d = ideTrab.dependente().New();
    d.cpfDep = cpf;
    LerCamposIni(AIni, secao, d, kDependente);
  });
  LerSecoesNumeradasIni(AIni, "infoContr", 2, "indContr", [&](const std::string &secao, const std::string &ind) {
    CT &c = ideTrab.infoContr().New();
    LerCampoIni(AIni, secao, c, CampoDe(kInfoContr, "tpContr"));
    bool ok = false;
    c.indContr = StrToSimNao(ok, ind);
    // tpContr was read apart because indContr, the second row, comes from the list's key; this
    // range takes the rest of the table.
    LerCamposIni(AIni, secao, c, Trecho(kInfoContr, "dtAdmOrig", "dtInicio"));
    // Cuts the prefix off and keeps the contract's number: infoContr01 leaves "01", which then
    // ends the names of the contract's own sections, as in infoCompl01.
    LerContratoIni(AIni, secao.substr(std::string_view("infoContr").size()), c);
  });
}

// Reads all that belongs to one contract from sections whose names carry its number, ANN. Parts
// are reached through getters that make them, so a missing section leaves a part with default
// values and the writer's tests decide about it.
void TEvtProcTrab::LerContratoIni(const Ini &AIni, const std::string &ANN, TInfoContrCollectionItem &AContr) {
  const bool novo = VersaoDF >= V::veS01_02_00;
  TInfoCompl &compl_ = AContr.infoCompl();
  LerCamposIni(AIni, "infoCompl" + ANN, compl_, kInfoCompl);
  // A nested list adds its own two digits to the contract's: remuneracao0102 is the second pay of
  // contract 01.
  LerSecoesNumeradasIni(AIni, "remuneracao" + ANN, 2, "dtRemun", [&](const std::string &secao, const std::string &) {
    RM &r = compl_.remuneracao().New();
    LerCampoIni(AIni, secao, r, CampoDe(kRemuneracao, "dtRemun"));
    // Each pay section found must hold a number in vrSalFx, since a missing or empty key fails
    // here.
    r.vrSalFx = FloatEstrito(AIni, secao, "vrSalFx");
    LerCamposIni(AIni, secao, r, Trecho(kRemuneracao, "undSalFixo", "dscSalVar"));
  });

  TInfoVinc &vinc = compl_.infoVinc();
  LerCamposIni(AIni, "infovinc" + ANN, vinc, kInfoVinc);
  LerCamposIni(AIni, "duracao" + ANN, vinc.duracao(), kDuracaoIni);
  LerSecoesNumeradasIni(AIni, "observacoes" + ANN, 2, "observacao", [&](const std::string &secao, const std::string &) {
    vinc.observacoes().New().observacao = AIni.ReadString(secao, "observacao", "");
  });
  LerCamposIni(AIni, "sucessaoVinc" + ANN, vinc.sucessaoVinc(), kSucessaoVinc);
  TInfoDeslig &deslig = vinc.infoDeslig();
  LerCamposIni(AIni, "infoDeslig" + ANN, deslig, Trecho(kInfoDeslig, "dtDeslig", "dtProjFimAPI"));
  // For an older layout these three keys are not read, and their members keep their starting
  // values even if the file has them.
  if (novo) LerCamposIni(AIni, "infoDeslig" + ANN, deslig, Trecho(kInfoDeslig, "pensAlim", "vrAlim"));
  LerCamposIni(AIni, "infoTerm" + ANN, compl_.infoTerm(), kInfoTerm);

  LerSecoesNumeradasIni(AIni, "mudCategAtiv" + ANN, 2, "codCateg", [&](const std::string &secao, const std::string &cod) {
    MC &m = AContr.mudCategAtiv().New();
    // The key is present but may hold any text; this conversion has no default to fall back on, so
    // a text that is no number fails.
    m.codCateg = vero::rtl::StrToInt(cod);
    LerCamposIni(AIni, secao, m, kMudCategAtiv);
  });
  LerSecoesNumeradasIni(AIni, "unicContr" + ANN, 2, "codCateg", [&](const std::string &secao, const std::string &cod) {
    UC &u = AContr.unicContr().New();
    LerCampoIni(AIni, secao, u, CampoDe(kUnicContr, "matUnic"));
    u.codCateg = vero::rtl::StrToInt(cod);
    LerCampoIni(AIni, secao, u, CampoDe(kUnicContr, "dtInicio"));
  });

  TIdeEstab &estab = AContr.ideEstab;
  LerCamposIni(AIni, "ideEstab" + ANN, estab, kIdeEstab);
  TInfoVlr &vlr = estab.infoVlr;
  const std::string secVlr = "infoVlr" + ANN;
  LerCamposIni(AIni, secVlr, vlr, Trecho(kInfoVlr, "compIni", "repercProc"));
  // Runs for every version, so each contract's infoVlr section needs the five keys even under
  // S-1.2, where their rows are not written.
  for (const TValorEstrito &v : kInfoVlrEstritos) vlr.*v.Membro = FloatEstrito(AIni, secVlr, v.Chave);
  LerCampoIni(AIni, secVlr, vlr, CampoDe(kInfoVlr, "pagDiretoResc"));
  // The year is the key of the list and the only value taken, so the section's name is not used.
  LerSecoesNumeradasIni(AIni, "abono" + ANN, 2, "anoBase", [&](const std::string &, const std::string &ano) {
    vlr.abono().New().anoBase = ano;
  });

  LerSecoesNumeradasIni(AIni, "idePeriodo" + ANN, 3, "perRef", [&](const std::string &secao, const std::string &per) {
    TIdePeriodoCollectionItem &p = vlr.idePeriodo().New();
    p.perRef = per;
    // Periods are numbered with three digits, so the last three characters are the period's
    // number. Contract 01 and period 002 give "01002", and the bases are read from
    // baseCalculo01002.
    const std::string np = ANN + secao.substr(secao.size() - 3);
    const std::string secBase = "baseCalculo" + np;
    // The rows lend only their tag and setter, while FloatOuZero does the reading. vrBcCp13 has
    // two rows with the same member, so it does not matter which of them is found.
    for (const TDescricaoCampo<BC> &c : {CampoDe(kBaseCalculo, "vrBcCpMensal"), CampoDe(kBaseCalculo, "vrBcCp13"),
                                          CampoDe(kBaseCalculo, "vrBcFgts"), CampoDe(kBaseCalculo, "vrBcFgts13")})
      c.Membro.Atribuir(p.baseCalculo, TVariant(FloatOuZero(AIni, secBase, c.Tag)));
    // The row is built on the spot because the writing of this group is shared and needs no table
    // here. The getter makes the part even when the section is missing.
    LerCampoIni(AIni, "infoAgNocivo" + np, p.baseCalculo.infoAgNocivo(),
                CampoIni<TInfoAgNocivo>("grauExp", I::Codigo,
                                        Cod<&TInfoAgNocivo::grauExp, GrauExpToStr, StrToGrauExp>()));
    const std::string secFgts = "infoFGTS" + np;
    TInfoFGTS &f = p.infoFGTS();
    // Follows the same border as the windows of kInfoFGTS. The keys of the other layout are not
    // read, and their members keep their starting values.
    if (novo) {
      f.vrBcFGTSProcTrab = FloatOuZero(AIni, secFgts, "vrBcFGTSProcTrab");
      f.vrBcFGTSSefip = FloatOuZero(AIni, secFgts, "vrBcFGTSSefip");
      f.vrBcFGTSDecAnt = FloatOuZero(AIni, secFgts, "vrBcFGTSDecAnt");
    } else {
      f.vrBcFgtsGuia = FloatOuZero(AIni, secFgts, "vrBcFgtsGuia");
      f.vrBcFgts13Guia = FloatOuZero(AIni, secFgts, "vrBcFgts13Guia");
      LerCampoIni(AIni, secFgts, f, CampoDe(kInfoFGTS, "pagDireto"));
    }
    const std::string secMud = "baseMudCateg" + np;
    TBaseMudCateg &bm = p.baseMudCateg();
    LerCampoIni(AIni, secMud, bm, CampoDe(kBaseMudCateg, "codCateg"));
    bm.vrBcCPrev = FloatOuZero(AIni, secMud, "vrBcCPrev");

    // No stop key: the list runs while its sections exist.
    for (int64_t k = 1; k <= MaiorContadorIni(2); ++k) {
      // The numbers of contract, period and entry follow one another: infoInterm0100203 is the
      // third entry of period 002 in contract 01.
      const std::string secInterm = "infoInterm" + np + Zeros(k, 2);
      // A gap in the numbering ends the list: with entries 01 and 03 in the file, only 01 is read.
      if (!AIni.SectionExists(secInterm)) break;
      // The list is made only once a section is found, so a period without entries has none and
      // GerarIdePeriodo writes nothing for it.
      LerCamposIni(AIni, secInterm, p.infoInterm().New(), kInfoIntermIni);
    }
  });
}

}  // namespace vero::documents::esocial::s2500
