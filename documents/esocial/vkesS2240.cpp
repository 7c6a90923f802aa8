/*
 * Writes a worker's exposure conditions to XML and fills them from INI or from XML. Tables bind
 * each group's fields to members: the readers run them whole, while the writer picks rows by name
 * wherever an element depends on another value. Everything below the worker's link hangs on
 * infoExpRisco, whose agents form one list for the whole event. In the INI the nesting lives in
 * the section names, as an environment's number leads its agents' names and theirs lead those of
 * the EPIs.
 */
#include "documents/esocial/vkesS2240.h"

#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2240 {

using namespace grupos;

namespace {

constexpr auto T = TTipoIni::Texto;
constexpr auto C = TTipoIni::Codigo;

// The agent code that stands for no harmful agent, and the one whose
// exposure may rest on a court case.
constexpr std::string_view cSemAgente = "09.01.001";
constexpr std::string_view cAgenteProcesso = "05.01.001";
// From this start the condition carries its end.
TDateTime InicioFimCondicao() { return vero::rtl::EncodeDate(2023, 1, 16); }

// An empty or absent ideOC is no council: the writer leaves it out. Any
// other unknown code raises.
tpIdeOC IdeOCOuNenhum(std::string_view ATexto) {
  return ATexto.empty() ? tpIdeOC::idNenhum : StrToIdeOC(ATexto);
}
// Pairs a getter with a setter for the member given as template argument. It is used in place of
// Cod so that reading passes through IdeOCOuNenhum and an empty text becomes idNenhum. The lambdas
// capture nothing, which lets them turn into plain functions inside a constexpr table.
template <typename G, auto Campo>
constexpr TMembroCampo<G> CodIdeOC() {
  return {[](const G &g) { return TVariant(IdeOCToStr(g.*Campo)); },
          [](G &g, const TVariant &v) { g.*Campo = IdeOCOuNenhum(v.AsString()); }};
}

using IV = TIdeVinculo;
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", T, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("matricula", T, Membro<&IV::matricula>()),
    CampoIni<IV>("codCateg", TTipoIni::Inteiro, Membro<&IV::codCateg>(), "0"),
};

using IE = TinfoExpRisco;
// GerarInfoExpRisco takes these rows by index, 0 for the start and 1 for the end, so their order
// must stay.
inline constexpr TDescricaoCampo<IE> kDatasCondicao[] = {
    ComIni(Linha<IE>("dtIniCondicao", F::fcData, 10, 10, M, Data<&IE::dtIniCondicao>()), TTipoIni::Data, "0"),
    ComIni(Linha<IE>("dtFimCondicao", F::fcData, 10, 10, M, Data<&IE::dtFimCondicao>()), TTipoIni::Data, "0"),
};

using IA = TInfoAmbCollectionItem;
inline constexpr TDescricaoCampo<IA> kInfoAmb[] = {
    // "0" is no code: it gives the first, "1".
    ComIni(Linha<IA>("localAmb", F::fcTexto, 1, 1, M, Cod<&IA::localAmb, LocalAmbToStr, StrToLocalAmb>()), C, "0"),
    ComIni(Linha<IA>("dscSetor", F::fcTexto, 1, 100, M, Membro<&IA::dscSetor>()), T),
    ComIni(Linha<IA>("tpInsc", F::fcTexto, 1, 1, M, Cod<&IA::tpInsc, TpInscToStr, StrToTpInsc>()), C, "1"),
    ComIni(Linha<IA>("nrInsc", F::fcTexto, 12, 14, M, Membro<&IA::nrInsc>()), T),
};

inline constexpr TDescricaoCampo<TInfoAtiv> kInfoAtiv[] = {
    ComIni(Linha<TInfoAtiv>("dscAtivDes", F::fcTexto, 1, 999, M, Membro<&TInfoAtiv::dscAtivDes>()), T),
};

// tpAval and nrProcJud hang on the agent's code: the writer picks them.
using AG = TAgNocCollectionItem;
// The order of the rows also decides what Trecho takes: "intConc" to "tecMedicao" covers intConc,
// limTol, unMed and tecMedicao. A row put between those names is written for every agent, one
// outside them only if the writer names it.
inline constexpr TDescricaoCampo<AG> kAgNoc[] = {
    ComIni(Linha<AG>("codAgNoc", F::fcTexto, 1, 10, M, Membro<&AG::codAgNoc>()), T),
    ComIni(Linha<AG>("dscAgNoc", F::fcTexto, 1, 100, O, Membro<&AG::dscAgNoc>()), T),
    ComIni(Linha<AG>("tpAval", F::fcTexto, 1, 1, M, Cod<&AG::tpAval, TpAvalToStr, StrToTpAval>()), C, "0"),
    ComIni(Linha<AG>("intConc", F::fcDecimal4, 1, 10, O, Membro<&AG::intConc>()), TTipoIni::Numero),
    ComIni(Linha<AG>("limTol", F::fcDecimal4, 1, 10, O, Membro<&AG::limTol>()), TTipoIni::Numero),
    ComIni(Linha<AG>("unMed", F::fcInteiro, 1, 2, O, Membro<&AG::unMed>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<AG>("tecMedicao", F::fcTexto, 1, 40, O, Membro<&AG::tecMedicao>()), T),
    ComIni(Linha<AG>("nrProcJud", F::fcTexto, 20, 20, M, Membro<&AG::nrProcJud>()), T),
};

// The efficiency codes hang on the use codes: the writer picks them.
using EE = TEpcEpi;
// In the INI these keys stand in the agent's own agNoc section; there is no section for epcEpi.
inline constexpr TDescricaoCampo<EE> kEpcEpi[] = {
    ComIni(Linha<EE>("utilizEPC", F::fcInteiro, 1, 1, M, Cod<&EE::utilizEPC, UtilizEPCToStr, StrToUtilizEPC>()), C,
           "0"),
    // "0" is no code: it gives the first, "S".
    ComIni(Linha<EE>("eficEpc", F::fcTexto, 1, 1, M, Cod<&EE::eficEpc, SimNaoToStr, StrToSimNao>()), C, "0"),
    ComIni(Linha<EE>("utilizEPI", F::fcInteiro, 1, 1, M, Cod<&EE::utilizEPI, UtilizEPIToStr, StrToUtilizEPI>()), C,
           "0"),
    ComIni(Linha<EE>("eficEpi", F::fcTexto, 1, 1, O,
                     Cod<&EE::eficEpi, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           C, "S"),
};

using EP = TEpiCollectionItem;
// The writer takes only the run from docAval to dscEPI, so caEPI and the six answers after it stay
// in the model and do not reach the XML.
inline constexpr TDescricaoCampo<EP> kEpi[] = {
    ComIni(Linha<EP>("docAval", F::fcTexto, 1, 255, O, Membro<&EP::docAval>()), T),
    ComIni(Linha<EP>("dscEPI", F::fcTexto, 1, 999, O, Membro<&EP::dscEPI>()), T),
    CampoIni<EP>("caEPI", T, Membro<&EP::caEPI>()),
    CampoIni<EP>("medProtecao", C, Cod<&EP::medProtecao, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<EP>("condFuncto", C, Cod<&EP::condFuncto, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<EP>("usoInint", C, Cod<&EP::usoInint, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<EP>("przValid", C, Cod<&EP::przValid, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<EP>("periodicTroca", C, Cod<&EP::periodicTroca, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<EP>("higienizacao", C, Cod<&EP::higienizacao, SimNaoToStr, StrToSimNao>(), "S"),
};

using EC = TEpiCompl;
// Builds one row from a member and its tag. The six answers share type, length, conversion and the
// fallback "S", so a change here reaches all of them.
template <auto Campo>
constexpr TDescricaoCampo<EC> LinhaEpiCompl(std::string_view tag) {
  return ComIni(Linha<EC>(tag, F::fcTexto, 1, 1, O, Cod<Campo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()), C,
                "S");
}
inline constexpr TDescricaoCampo<EC> kEpiCompl[] = {
    LinhaEpiCompl<&EC::medProtecao>("medProtecao"),   LinhaEpiCompl<&EC::condFuncto>("condFuncto"),
    LinhaEpiCompl<&EC::usoInint>("usoInint"),         LinhaEpiCompl<&EC::przValid>("przValid"),
    LinhaEpiCompl<&EC::periodicTroca>("periodicTroca"), LinhaEpiCompl<&EC::higienizacao>("higienizacao"),
};

// ideOC and what follows it hang on the council: the writer picks them.
using RR = TRespRegCollectionItem;
// The INI key for the council number is nrOc, given apart because it differs from the XML tag
// nrOC.
inline constexpr TDescricaoCampo<RR> kRespReg[] = {
    ComIni(Linha<RR>("cpfResp", F::fcTexto, 1, 11, M, Membro<&RR::cpfResp>()), T),
    ComIni(Linha<RR>("ideOC", F::fcTexto, 1, 1, M, CodIdeOC<RR, &RR::ideOC>()), C),
    ComIni(Linha<RR>("dscOC", F::fcTexto, 1, 20, M, Membro<&RR::dscOC>()), T),
    ComIni(Linha<RR>("nrOC", F::fcTexto, 1, 14, M, Membro<&RR::nrOC>()), T, {}, "nrOc"),
    ComIni(Linha<RR>("ufOC", F::fcTexto, 2, 2, O, Membro<&RR::ufOC>()), T, "SP"),
};
// Reuses the rows of kRespReg by index and slips in nmResp, which is read from the INI but has no
// element. A row added to or moved in kRespReg has to be carried over here by hand.
inline constexpr TDescricaoCampo<RR> kRespRegIni[] = {
    kRespReg[0],
    CampoIni<RR>("nmResp", T, Membro<&RR::nmResp>()),
    kRespReg[1],
    kRespReg[2],
    kRespReg[3],
    kRespReg[4],
};

inline constexpr TDescricaoCampo<TObs> kObs[] = {
    ComIni(Linha<TObs>("obsCompl", F::fcTexto, 1, 999, O, Membro<&TObs::obsCompl>()), T),
};

// Callers pass cFimListaIni as the fallback of ReadString, so a missing key comes back as that
// mark. An empty value and the mark written out in the file count as missing too.
bool Preenchida(const std::string &AValor) { return !AValor.empty() && AValor != cFimListaIni; }

}  // namespace

void TEvtExpRisco::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  GerarInfoExpRisco(AGrupos);
}

// Writes the groups in a fixed order inside infoExpRisco. Those for lists may appear many times or
// not at all, infoAtiv appears once in every case, and obs only when it has text.
void TEvtExpRisco::GerarInfoExpRisco(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TinfoExpRisco &ie = infoExpRisco;
  g.GerarGrupo("infoExpRisco");
  GerarCampo(g, kDatasCondicao[0], ie);
  // Both conditions are needed: a start one day before the limit leaves out even a filled end, and
  // a start on the limit itself still leaves it out when the end is 0.
  if (ie.dtIniCondicao >= InicioFimCondicao() && ie.dtFimCondicao > 0)
    GerarCampo(g, kDatasCondicao[1], ie);
  GerarInfoAmb(AGrupos);
  GerarInfoAtiv(AGrupos);
  GerarAgNoc(AGrupos);
  GerarRespReg(AGrupos);
  GerarObs(AGrupos);
  g.GerarGrupo("/infoExpRisco");
}

void TEvtExpRisco::GerarInfoAmb(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TInfoAmbCollectionItem &a : infoExpRisco.infoAmb) {
    g.GerarGrupo("infoAmb");
    GerarCampos(g, a, kInfoAmb);
    g.GerarGrupo("/infoAmb");
  }
  // The count is handed over after the loop, so items beyond 99 have already been written; the
  // limit does not cut the list.
  AGrupos.AlertaLimite(infoExpRisco.infoAmb.Count(), 99, "infoAmb", "Lista de Informações Ambientais");
}

void TEvtExpRisco::GerarInfoAtiv(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoAtiv");
  GerarCampos(g, infoExpRisco.infoAtiv, kInfoAtiv);
  g.GerarGrupo("/infoAtiv");
}

// Writes each agent with the fields its code calls for. The loop is not const because GetEpcEpi()
// is called on the item.
void TEvtExpRisco::GerarAgNoc(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (TAgNocCollectionItem &a : infoExpRisco.agNoc) {
    // For "09.01.001" the group has the code, the description and the run from intConc to
    // tecMedicao, but neither tpAval nor epcEpi. For "05.01.001" it has tpAval, and nrProcJud as
    // well if that is filled.
    const bool semAgente = a.codAgNoc == cSemAgente;
    g.GerarGrupo("agNoc");
    GerarCampos(g, a, Trecho(kAgNoc, "codAgNoc", "dscAgNoc"));
    if (!semAgente) GerarCampo(g, CampoDe(kAgNoc, "tpAval"), a);
    GerarCampos(g, a, Trecho(kAgNoc, "intConc", "tecMedicao"));
    if (a.codAgNoc == cAgenteProcesso && !a.nrProcJud.empty()) GerarCampo(g, CampoDe(kAgNoc, "nrProcJud"), a);
    // EpcEpiInst() is asked before GetEpcEpi() so that writing does not add the part. The agent
    // code must be tested too, because the INI reading makes an epcEpi for each agent, whatever
    // its code.
    if (a.EpcEpiInst() && !semAgente) GerarEpcEpi(AGrupos, a.GetEpcEpi());
    g.GerarGrupo("/agNoc");
  }
  AGrupos.AlertaLimite(infoExpRisco.agNoc.Count(), 999, "agNoc", "Lista de Fatores de Riscos");
}

// Each efficiency code is written only when its use code says "used". The parameter is not const
// because GetEpi() is called on it, while the fields are read through the const view e.
void TEvtExpRisco::GerarEpcEpi(TGruposeSocial &AGrupos, TEpcEpi &AEpcEpi) {
  TGerador &g = AGrupos.Gerador();
  const TEpcEpi &e = AEpcEpi;
  g.GerarGrupo("epcEpi");
  GerarCampo(g, CampoDe(kEpcEpi, "utilizEPC"), e);
  if (e.utilizEPC == tpUtilizEPC::uEPCUtilizado) GerarCampo(g, CampoDe(kEpcEpi, "eficEpc"), e);
  GerarCampo(g, CampoDe(kEpcEpi, "utilizEPI"), e);
  const bool usaEpi = e.utilizEPI == tpUtilizEPI::uEPIUtilizado;
  if (usaEpi) GerarCampo(g, CampoDe(kEpcEpi, "eficEpi"), e);
  // The list is written whenever it exists, whatever utilizEPI says. The complement needs both the
  // list and the use of EPI, so a filled epiCompl without a list stays out.
  if (AEpcEpi.EpiInst()) {
    GerarEpi(AGrupos, AEpcEpi.GetEpi());
    if (usaEpi) GerarEpiCompl(AGrupos, e.epiCompl);
  }
  g.GerarGrupo("/epcEpi");
}

void TEvtExpRisco::GerarEpi(TGruposeSocial &AGrupos, TEpiCollection &AEpi) {
  TGerador &g = AGrupos.Gerador();
  for (const TEpiCollectionItem &e : std::as_const(AEpi)) {
    g.GerarGrupo("epi");
    GerarCampos(g, e, Trecho(kEpi, "docAval", "dscEPI"));
    g.GerarGrupo("/epi");
  }
  AGrupos.AlertaLimite(AEpi.Count(), 50, "epi", "Lista de EPI");
}

void TEvtExpRisco::GerarEpiCompl(TGruposeSocial &AGrupos, const TEpiCompl &AEpiCompl) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("epiCompl");
  GerarCampos(g, AEpiCompl, kEpiCompl);
  g.GerarGrupo("/epiCompl");
}

void TEvtExpRisco::GerarRespReg(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  // No Inst test is made here: with nobody entered the list is empty, the loop writes nothing and
  // the count passed on is 0.
  const TRespRegCollection &lista = infoExpRisco.GetRespReg();
  for (const TRespRegCollectionItem &r : lista) {
    g.GerarGrupo("respReg");
    GerarCampo(g, CampoDe(kRespReg, "cpfResp"), r);
    // Without a council the group holds the CPF alone. With one, nrOC and ufOC follow the code,
    // and dscOC comes between them only for idOutros.
    if (r.ideOC != tpIdeOC::idNenhum) {
      GerarCampo(g, CampoDe(kRespReg, "ideOC"), r);
      if (r.ideOC == tpIdeOC::idOutros) GerarCampo(g, CampoDe(kRespReg, "dscOC"), r);
      GerarCampos(g, r, Trecho(kRespReg, "nrOC", "ufOC"));
    }
    g.GerarGrupo("/respReg");
  }
  AGrupos.AlertaLimite(lista.Count(), 9, "respReg", "Lista de Responsáveis pelo registro");
}

void TEvtExpRisco::GerarObs(TGruposeSocial &AGrupos) {
  if (infoExpRisco.obs.obsCompl.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("obs");
  GerarCampos(g, infoExpRisco.obs, kObs);
  g.GerarGrupo("/obs");
}

// Finds nested data through section names. "infoAmb01" gives "01", which leads to "infoAtiv01" and
// to agents such as "agNoc01002"; that gives "01002", which leads to "epi0100201" and
// "epiCompl01002". The widths are two digits for the environment, three for the agent and two for
// the EPI, and a file with other widths is not matched.
void TEvtExpRisco::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  TinfoExpRisco &ie = infoExpRisco;
  // Environments, activity, agents and EPIs all depend on this test. Without dtIniCondicao none of
  // them is read, while respReg and obs below still are.
  if (SecaoIniPresente(AIni, "infoExpRisco", "dtIniCondicao")) {
    LerCamposIni(AIni, "infoExpRisco", ie, kDatasCondicao);
    LerSecoesNumeradasIni(AIni, "infoAmb", 2, "localAmb", [&](const std::string &secao, const std::string &) {
      LerCamposIni(AIni, secao, ie.infoAmb.New(), kInfoAmb);
      // The seven letters of "infoAmb" are dropped, leaving the number with its leading zero,
      // which the dependent names need.
      const std::string i = secao.substr(7);
      // Each environment overwrites the one activity.
      LerCamposIni(AIni, "infoAtiv" + i, ie.infoAtiv, kInfoAtiv);
      LerSecoesNumeradasIni(AIni, "agNoc" + i, 3, "codAgNoc", [&](const std::string &secaoAg, const std::string &) {
        // Agents of all environments go into one list. The environment's number serves to find the
        // section and is not stored here.
        TAgNocCollectionItem &a = ie.agNoc.New();
        LerCamposIni(AIni, secaoAg, a, kAgNoc);
        TEpcEpi &e = a.GetEpcEpi();
        LerCamposIni(AIni, secaoAg, e, kEpcEpi);
        // Drops the five letters of "agNoc" and keeps both numbers, that of the environment and
        // that of the agent.
        const std::string ij = secaoAg.substr(5);
        // An EPI counts by its certificate or, without one, by its
        // evaluation document.
        for (int64_t k = 1; k <= MaiorContadorIni(2); ++k) {
          // The list ends at the first number that has neither key: with "epi0100101" and
          // "epi0100103" in the file, only the first is read.
          const std::string secaoEpi = SecaoNumeradaIni("epi" + ij, k, 2);
          if (!Preenchida(AIni.ReadString(secaoEpi, "caEPI", std::string(cFimListaIni))) &&
              !Preenchida(AIni.ReadString(secaoEpi, "docAval", std::string(cFimListaIni))))
            break;
          // GetEpi() is called only once an EPI is found, so an agent without one keeps EpiInst()
          // false and GerarEpcEpi writes neither epi nor epiCompl.
          LerCamposIni(AIni, secaoEpi, e.GetEpi().New(), kEpi);
        }
        const std::string secaoCompl = "epiCompl" + ij;
        // medProtecao decides for the whole section: if it is missing or empty, the other five
        // answers are not read.
        if (Preenchida(AIni.ReadString(secaoCompl, "medProtecao", std::string(cFimListaIni))))
          LerCamposIni(AIni, secaoCompl, e.epiCompl, kEpiCompl);
      });
    });
  }
  // Two digits first, then one; the list ends where neither has a person.
  for (int64_t n = 1; n <= MaiorContadorIni(2); ++n) {
    // For n = 1 this tries "respReg01" and then "respReg1". The choice is made anew for each
    // number, so a file may mix the two forms.
    std::string secao = SecaoNumeradaIni("respReg", n, 2);
    if (!Preenchida(AIni.ReadString(secao, "cpfResp", std::string(cFimListaIni)))) {
      secao = SecaoNumeradaIni("respReg", n, 1);
      if (!Preenchida(AIni.ReadString(secao, "cpfResp", std::string(cFimListaIni)))) break;
    }
    LerCamposIni(AIni, secao, ie.GetRespReg().New(), kRespRegIni);
  }
  LerCamposIni(AIni, "obs", ie.obs, kObs);
}

// Fills the members from the event's own XML and returns true on each path; a document without
// evtExpRisco leaves them unchanged. The level passed to LerGrupo follows the depth, from 1 for
// the event to 5 for an EPI, and each group has to be found before its fields are read.
bool TEvtExpRisco::LerXML() {
  TLeitor L;
  L.SetArquivo(XML());
  if (L.LerGrupo(1, "evtExpRisco").empty()) return true;
  if (!L.LerGrupo(2, "ideEvento").empty()) {
    // The fields are split between two tables, one for the derived type and one for its base, so
    // both must run on the same group.
    LerCampos(L, ideEvento, kIdeEvento2);
    LerCampos(L, static_cast<TIdeEvento &>(ideEvento), kIdeEvento);
  }
  if (!L.LerGrupo(2, "ideEmpregador").empty()) LerCampos(L, static_cast<TInscricao &>(ideEmpregador), kIdeEmpregador);
  if (!L.LerGrupo(2, "ideVinculo").empty()) LerCampos(L, ideVinculo, kIdeVinculo);

  if (!L.LerGrupo(2, "infoExpRisco").empty()) {
    TinfoExpRisco &ie = infoExpRisco;
    // Both dates are read whenever present; the limit on the end date applies only in writing.
    LerCampos(L, ie, kDatasCondicao);
    // One environment is kept, as the layout had it.
    if (!L.LerGrupo(3, "infoAmb").empty()) LerCampos(L, ie.infoAmb.New(), kInfoAmb);
    if (!L.LerGrupo(3, "infoAtiv").empty()) LerCampos(L, ie.infoAtiv, kInfoAtiv);
    // Agents are taken by position from 1 until none is found. New() appends, so agents already in
    // the list stay in front of those read.
    for (int i = 1; !L.LerGrupo(3, "agNoc", "", i).empty(); ++i) {
      TAgNocCollectionItem &a = ie.agNoc.New();
      LerCampos(L, a, kAgNoc);
      // The agent is kept without the part, so EpcEpiInst() stays false and writing the event
      // again leaves epcEpi out.
      if (L.LerGrupo(4, "epcEpi").empty()) continue;
      TEpcEpi &e = a.GetEpcEpi();
      LerCampos(L, e, kEpcEpi);
      for (int k = 1; !L.LerGrupo(5, "epi", "", k).empty(); ++k) LerCampos(L, e.GetEpi().New(), kEpi);
      if (!L.LerGrupo(5, "epiCompl").empty()) LerCampos(L, e.epiCompl, kEpiCompl);
    }
    for (int n = 1; !L.LerGrupo(3, "respReg", "", n).empty(); ++n) LerCampos(L, ie.GetRespReg().New(), kRespReg);
    if (!L.LerGrupo(3, "obs").empty()) LerCampos(L, ie.obs, kObs);
  }
  return true;
}

}  // namespace vero::documents::esocial::s2240
