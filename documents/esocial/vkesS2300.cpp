/*
 * Writes the S-2300 event as XML from the model and fills the same model from an INI file, with
 * constexpr tables whose rows serve both directions. GerarDados writes the worker and then
 * infoTSVInicio; the groups nested in it mostly test their own data before opening a tag.
 * GerarGrupo opens an element, and the same call with a leading slash closes it, so the pairs must
 * stay balanced. LerDadosIni walks the INI sections with the same tables. Row order and call order
 * give the order of the elements in the XML.
 */
#include "documents/esocial/vkesS2300.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2300 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F D = F::fcData;

// An integer written as its decimal text, so a zero is "0" and not empty.
template <auto Campo>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> Digitos() {
  using G = descricao::GrupoDe<Campo>;
  // Campo is a template argument, so the lambdas capture nothing and can sit in a constexpr table.
  // A category of 721 goes out as "721" and comes back through AsInteger as 721.
  return {[](const G &g) { return TVariant(std::to_string(g.*Campo)); },
          [](G &g, const TVariant &v) { g.*Campo = v.AsInteger(); }};
}
template <typename G>
constexpr TDescricaoCampo<G> K(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  // A row for the INI alone: it has no Linha, hence no element. GerarCampos may be given a table
  // holding such rows, and their values stay in the model without reaching the XML.
  return CampoIni<G>(chave, tipo, membro, padrao);
}

// ---- the event's own groups: each row an element and, where it has one,
// the INI key of its group's section ----

using IT = TinfoTSVInicio;
// The rows from cadIni to nrProcTrab are written as one range, so a row added between them is
// written too. natAtividade stands after the range because it has a condition of its own. Its INI
// default is "1", while a fresh model starts at navNaoInformada.
inline constexpr TDescricaoCampo<IT> kInfoTSVInicio[] = {
    ComIni(Linha<IT>("cadIni", T, 1, 1, M, Cod<&IT::cadIni, SimNaoToStr, StrToSimNao>()), I::Codigo, "S"),
    ComIni(Linha<IT>("matricula", T, 1, 30, O, Membro<&IT::matricula>()), I::Texto),
    ComIni(Linha<IT>("codCateg", T, 0, 3, M, Digitos<&IT::codCateg>()), I::Inteiro, "0"),
    ComIni(Linha<IT>("dtInicio", D, 10, 10, M, Data<&IT::dtInicio>()), I::Data, "0"),
    ComIni(Linha<IT>("nrProcTrab", T, 1, 20, O, Membro<&IT::nrProcTrab>()), I::Texto),
    ComIni(Linha<IT>("natAtividade", T, 1, 1, O, Cod<&IT::natAtividade, NatAtividadeToStr, StrToNatAtividade>()),
           I::Codigo, "1"),
};

using CF = TcargoFuncao;
// The two codes are INI rows only; the four rows with a Linha are the ones that become elements.
inline constexpr TDescricaoCampo<CF> kCargoFuncao[] = {
    K<CF>("codCargo", Membro<&CF::codCargo>(), I::Texto),
    K<CF>("codFuncao", Membro<&CF::codFuncao>(), I::Texto),
    ComIni(Linha<CF>("nmCargo", T, 0, 100, O, Membro<&CF::nmCargo>()), I::Texto),
    ComIni(Linha<CF>("CBOCargo", T, 0, 6, O, Membro<&CF::CBOCargo>()), I::Texto),
    ComIni(Linha<CF>("nmFuncao", T, 0, 100, O, Membro<&CF::nmFuncao>()), I::Texto),
    ComIni(Linha<CF>("CBOFuncao", T, 0, 6, O, Membro<&CF::CBOFuncao>()), I::Texto),
};

// The older layout named the number "cnpjOrigem": it serves while
// "nrInsc" is absent.
using DS = TinfoDirSind;
// Written in pieces, so the order matters: tpInsc must stay next to nrInsc, and dtAdmOrig next to
// matricOrig, for the ranges in GerarInfoDirigenteSindical. The two regimes are read from keys
// that differ from their element names.
inline constexpr TDescricaoCampo<DS> kInfoDirigenteSindical[] = {
    ComIni(Linha<DS>("categOrig", T, 1, 3, M, Digitos<&DS::categOrig>()), I::Inteiro, "1"),
    ComIni(Linha<DS>("tpInsc", T, 1, 1, M, Cod<&DS::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo, "1"),
    ComIni(Linha<DS>("nrInsc", T, 14, 14, M, Membro<&DS::nrInsc>()), I::Texto, "", "nrInsc|cnpjOrigem"),
    ComIni(Linha<DS>("dtAdmOrig", D, 10, 10, O, Data<&DS::dtAdmOrig>()), I::Data, "0"),
    ComIni(Linha<DS>("matricOrig", T, 1, 30, O, Membro<&DS::matricOrig>()), I::Texto),
    ComIni(Linha<DS>("tpRegTrab", T, 1, 1, O, Cod<&DS::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>()), I::Codigo,
           "0", "tpTpRegTrab"),
    ComIni(Linha<DS>("tpRegPrev", T, 1, 1, M, Cod<&DS::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>()), I::Codigo,
           "0", "tpTpRegPrev"),
};

using TC = TinfoTrabCedido;
// Written whole in one call, with infOnus left out because its row has no element. Both regimes
// are read here under their element names, unlike in kInfoDirigenteSindical, so the rows cannot be
// copied from one table to the other.
inline constexpr TDescricaoCampo<TC> kInfoTrabCedido[] = {
    ComIni(Linha<TC>("categOrig", T, 1, 3, M, Digitos<&TC::categOrig>()), I::Inteiro, "1"),
    ComIni(Linha<TC>("cnpjCednt", T, 14, 14, M, Membro<&TC::cnpjCednt>()), I::Texto),
    ComIni(Linha<TC>("matricCed", T, 1, 30, M, Membro<&TC::matricCed>()), I::Texto),
    ComIni(Linha<TC>("dtAdmCed", D, 10, 10, M, Data<&TC::dtAdmCed>()), I::Data, "0"),
    ComIni(Linha<TC>("tpRegTrab", T, 1, 1, M, Cod<&TC::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>()), I::Codigo, "1"),
    ComIni(Linha<TC>("tpRegPrev", T, 1, 1, M, Cod<&TC::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>()), I::Codigo, "1"),
    K<TC>("infOnus", Cod<&TC::infOnus, InfOnusToStr, StrToInfOnus>(), I::Codigo, "1"),
};

// The labour regime under its own name, the social-security one as
// "tpTpRegPrev".
using ME = TinfoMandElet;
// indRemunCargo stands between two ranges that are written separately, which lets
// GerarInfoMandElet skip it and still keep the element order.
inline constexpr TDescricaoCampo<ME> kInfoMandElet[] = {
    ComIni(Linha<ME>("categOrig", T, 0, 3, M, Digitos<&ME::categOrig>()), I::Inteiro, "1"),
    ComIni(Linha<ME>("cnpjOrig", T, 14, 14, M, Membro<&ME::cnpjOrig>()), I::Texto),
    ComIni(Linha<ME>("matricOrig", T, 0, 30, M, Membro<&ME::matricOrig>()), I::Texto),
    ComIni(Linha<ME>("dtExercOrig", D, 10, 10, M, Data<&ME::dtExercOrig>()), I::Data, "0"),
    ComIni(Linha<ME>("indRemunCargo", T, 1, 1, O,
                     Cod<&ME::indRemunCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           I::Codigo, "0"),
    ComIni(Linha<ME>("tpRegTrab", T, 1, 1, M, Cod<&ME::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>()), I::Codigo, "0"),
    ComIni(Linha<ME>("tpRegPrev", T, 1, 1, M, Cod<&ME::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>()), I::Codigo, "0",
           "tpTpRegPrev"),
};

using ES = TinfoEstagiario;
// The default of natEstagio is the letter "O", not a zero. vlrBolsa is read into the model and has
// no element.
inline constexpr TDescricaoCampo<ES> kInfoEstagiario[] = {
    ComIni(Linha<ES>("natEstagio", T, 1, 1, M, Cod<&ES::natEstagio, NatEstagioToStr, StrToNatEstagio>()), I::Codigo,
           "O"),
    ComIni(Linha<ES>("nivEstagio", T, 1, 1, M, Cod<&ES::nivEstagio, NivEstagioToStr, StrToNivEstagio>()), I::Codigo,
           "1"),
    ComIni(Linha<ES>("areaAtuacao", T, 1, 50, O, Membro<&ES::areaAtuacao>()), I::Texto),
    ComIni(Linha<ES>("nrApol", T, 1, 30, O, Membro<&ES::nrApol>()), I::Texto),
    K<ES>("vlrBolsa", Membro<&ES::vlrBolsa>(), I::Numero),
    ComIni(Linha<ES>("dtPrevTerm", D, 10, 10, M, Data<&ES::dtPrevTerm>()), I::Data, "0"),
};

// The school by its CNPJ alone, or by name and address; the municipality
// is written as text, so a zero is "0".
using IE = TinstEnsino;
// cnpjInstEnsino must stay outside the range from nmRazao to uf, since GerarInstEnsino writes
// either the one or the other.
inline constexpr TDescricaoCampo<IE> kInstEnsino[] = {
    ComIni(Linha<IE>("cnpjInstEnsino", T, 14, 14, O, Membro<&IE::cnpjInstEnsino>()), I::Texto),
    ComIni(Linha<IE>("nmRazao", T, 0, 100, O, Membro<&IE::nmRazao>()), I::Texto),
    ComIni(Linha<IE>("dscLograd", T, 0, 100, O, Membro<&IE::dscLograd>()), I::Texto),
    ComIni(Linha<IE>("nrLograd", T, 0, 10, O, Membro<&IE::nrLograd>()), I::Texto),
    ComIni(Linha<IE>("bairro", T, 0, 90, O, Membro<&IE::bairro>()), I::Texto),
    ComIni(Linha<IE>("cep", T, 0, 8, O, Membro<&IE::cep>()), I::Texto),
    ComIni(Linha<IE>("codMunic", T, 0, 7, O, Digitos<&IE::codMunic>()), I::Inteiro, "0"),
    ComIni(Linha<IE>("uf", T, 0, 2, O, Membro<&IE::uf>()), I::Texto),
};

// Only the CNPJ is written; the rest stays in the model.
using AI = TageIntegracao;
// GerarAgeIntegracao passes the whole table, so it is the K rows that keep name and address out of
// the XML; giving one of them a Linha would add an element. The state falls back to "SP" in the
// INI row.
inline constexpr TDescricaoCampo<AI> kAgeIntegracao[] = {
    ComIni(Linha<AI>("cnpjAgntInteg", T, 14, 14, M, Membro<&AI::cnpjAgntInteg>()), I::Texto),
    K<AI>("nmRazao", Membro<&AI::nmRazao>(), I::Texto),
    K<AI>("dscLograd", Membro<&AI::dscLograd>(), I::Texto),
    K<AI>("nrLograd", Membro<&AI::nrLograd>(), I::Texto),
    K<AI>("bairro", Membro<&AI::bairro>(), I::Texto),
    K<AI>("cep", Membro<&AI::cep>(), I::Texto),
    K<AI>("codMunic", Membro<&AI::codMunic>(), I::Inteiro, "0"),
    K<AI>("uf", Membro<&AI::uf>(), I::Texto, "SP"),
};

using SE = TsupervisorEstagio;
// The supervisor's name is read from the INI only; the CPF is the one element of the group.
inline constexpr TDescricaoCampo<SE> kSupervisorEstagio[] = {
    ComIni(Linha<SE>("cpfSupervisor", T, 11, 11, M, Membro<&SE::cpfSupervisor>()), I::Texto),
    K<SE>("nmSuperv", Membro<&SE::nmSuperv>(), I::Texto),
};

inline constexpr TDescricaoCampo<TTermino> kTermino[] = {
    ComIni(Linha<TTermino>("dtTerm", D, 10, 10, M, Data<&TTermino::dtTerm>()), I::Data, "0"),
};

// The categories that take no nature of the activity.
bool SemNatAtividade(int ACateg) {
  // Tested against the worker's own codCateg: with 721 the element is left out even when
  // natAtividade is informed.
  return ACateg == 721 || ACateg == 722 || ACateg == 305 || ACateg == 771 || ACateg == 901;
}

bool TemCargoFuncao(const TcargoFuncao &c) {
  // Shared by GerarInfoComplementares and GerarCargoFuncao, so the outer group is open whenever
  // this one is written.
  return !c.codCargo.empty() || !c.nmCargo.empty() || !c.CBOCargo.empty() || !c.nmFuncao.empty() ||
         !c.CBOFuncao.empty();
}

bool TemRemuneracao(const TRemuneracao &r) {
  // A pay of zero still counts when the unit is usfNaoAplicavel; with another unit, zero means
  // there is no pay to write.
  return r.vrSalFx > 0 || r.undSalFixo == tpUndSalFixo::usfNaoAplicavel;
}

// The elected officer's group belongs to category 304.
constexpr int cCategMandatoEletivo = 304;

// Reads a section only when SecaoIniPresente accepts it by the guard key. Otherwise the group
// keeps the values it had, and the table's defaults are not applied. That matters for
// infoDirigenteSindical: its categOrig defaults to "1" in the table, and
// GerarInfoDirigenteSindical writes the group for any category above 0, so reading an absent
// section unguarded could make it appear in the XML.
template <typename G>
void LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  if (SecaoIniPresente(AIni, ASecao, AGuarda)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

}  // namespace

// The worker's group comes before infoTSVInicio in the XML, so these two calls keep their order.
void TEvtTSVInicio::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarTrabalhador(trabalhador, "trabalhador", 3);
  GerarInfoTSVInicio(AGrupos);
}

void TEvtTSVInicio::GerarInfoTSVInicio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TinfoTSVInicio &i = infoTSVInicio;
  g.GerarGrupo("infoTSVInicio");
  // Covers five rows, cadIni, matricula, codCateg, dtInicio and nrProcTrab; both ends of a range
  // are included.
  GerarCampos(g, i, Trecho(kInfoTSVInicio, "cadIni", "nrProcTrab"));
  // Two conditions must hold: the category takes a nature, and one was informed.
  if (!SemNatAtividade(i.codCateg) && i.natAtividade != tpNatAtividade::navNaoInformada)
    GerarCampo(g, CampoDe(kInfoTSVInicio, "natAtividade"), i);
  GerarInfoComplementares(AGrupos);
  // The change of CPF is handed on only when cadIni is something other than tpSim, so a fresh
  // event, which starts at tpSim, does not reach this writer.
  if (i.cadIni != tpSimNao::tpSim) AGrupos.GerarMudancaCPF2(i.mudancaCPF);
  AGrupos.GerarAfastamento(i.afastamento);
  // A date of 0 stands for "no date", here and in the other date tests. GerarTermino relies on
  // this check and makes none itself.
  if (i.termino.dtTerm > 0) GerarTermino(AGrupos);
  g.GerarGrupo("/infoTSVInicio");
}

void TEvtTSVInicio::GerarInfoComplementares(TGruposeSocial &AGrupos) {
  const TinfoComplementares &c = infoTSVInicio.infoComplementares;
  // The elected officer's group opens it too: alone, it would be lost.
  const bool algum = TemCargoFuncao(c.cargoFuncao) || TemRemuneracao(c.remuneracao) || c.FGTS.dtOpcFGTS > 0 ||
                     c.infoDirigenteSindical.categOrig > 0 || c.infoTrabCedido.dtAdmCed > 0 ||
                     c.infoEstagiario.dtPrevTerm > 0 || !c.localTrabGeral.nrInsc.empty() ||
                     infoTSVInicio.codCateg == cCategMandatoEletivo;
  // Leaves before the tag is opened, so no empty infoComplementares is written. A new child group
  // needs its condition in the expression above as well, or it is dropped when it is the only one
  // filled.
  if (!algum) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplementares");
  // One filled child is enough to get here, so each writer of this class called below repeats its
  // own test and may write nothing.
  GerarCargoFuncao(AGrupos);
  GerarRemuneracao(AGrupos);
  GerarFGTS(AGrupos);
  GerarInfoDirigenteSindical(AGrupos);
  GerarInfoTrabCedido(AGrupos);
  GerarInfoMandElet(AGrupos);
  GerarInfoEstagiario(AGrupos);
  AGrupos.GerarLocalTrabGeral(c.localTrabGeral);
  g.GerarGrupo("/infoComplementares");
}

void TEvtTSVInicio::GerarCargoFuncao(TGruposeSocial &AGrupos) {
  const TcargoFuncao &c = infoTSVInicio.infoComplementares.cargoFuncao;
  if (!TemCargoFuncao(c)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("cargoFuncao");
  GerarCampos(g, c, kCargoFuncao);
  g.GerarGrupo("/cargoFuncao");
}

void TEvtTSVInicio::GerarRemuneracao(TGruposeSocial &AGrupos) {
  const TRemuneracao &r = infoTSVInicio.infoComplementares.remuneracao;
  // The parent may have been opened by another group, so the pay is tested again before the shared
  // writer is called.
  if (TemRemuneracao(r)) AGrupos.GerarRemuneracao(r);
}

void TEvtTSVInicio::GerarFGTS(TGruposeSocial &AGrupos) {
  const TFGTS &f = infoTSVInicio.infoComplementares.FGTS;
  if (f.dtOpcFGTS > 0) AGrupos.GerarFGTS(f);
}

void TEvtTSVInicio::GerarInfoDirigenteSindical(TGruposeSocial &AGrupos) {
  const TinfoDirSind &d = infoTSVInicio.infoComplementares.infoDirigenteSindical;
  // The category of origin decides for the whole group: at its initial 0 nothing is written,
  // whatever the other fields hold.
  if (d.categOrig <= 0) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoDirigenteSindical");
  GerarCampo(g, CampoDe(kInfoDirigenteSindical, "categOrig"), d);
  // The type goes out only together with a number. The type cannot serve as the test, because it
  // starts at tiCNPJ and so looks filled even in a fresh model.
  if (!d.nrInsc.empty()) GerarCampos(g, d, Trecho(kInfoDirigenteSindical, "tpInsc", "nrInsc"));
  // With a category of origin of 101 or 301 the labour regime follows this range; with 721 the
  // writer goes straight on to the social-security regime.
  GerarCampos(g, d, Trecho(kInfoDirigenteSindical, "dtAdmOrig", "matricOrig"));
  // Only the employee and public-servant categories have a labour regime.
  if ((d.categOrig >= 101 && d.categOrig <= 199) || (d.categOrig >= 301 && d.categOrig <= 399))
    GerarCampo(g, CampoDe(kInfoDirigenteSindical, "tpRegTrab"), d);
  GerarCampo(g, CampoDe(kInfoDirigenteSindical, "tpRegPrev"), d);
  g.GerarGrupo("/infoDirigenteSindical");
}

void TEvtTSVInicio::GerarInfoTrabCedido(TGruposeSocial &AGrupos) {
  const TinfoTrabCedido &c = infoTSVInicio.infoComplementares.infoTrabCedido;
  // Writing depends on the admission date, while reading depends on the key categOrig. A section
  // with a category but no date is therefore kept in the model and not written.
  if (!(c.dtAdmCed > 0)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoTrabCedido");
  GerarCampos(g, c, kInfoTrabCedido);
  g.GerarGrupo("/infoTrabCedido");
}

void TEvtTSVInicio::GerarInfoMandElet(TGruposeSocial &AGrupos) {
  // The worker's category alone decides, not the content of the group: with 304 it is written even
  // if its fields are untouched. GerarInfoComplementares uses the same constant, so the parent is
  // open by then.
  if (infoTSVInicio.codCateg != cCategMandatoEletivo) return;
  const TinfoMandElet &m = infoTSVInicio.infoComplementares.infoMandElet;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoMandElet");
  GerarCampos(g, m, Trecho(kInfoMandElet, "categOrig", "dtExercOrig"));
  // snfNada means no answer was given and drops this element only, not the group.
  if (m.indRemunCargo != tpSimNaoFacultativo::snfNada) GerarCampo(g, CampoDe(kInfoMandElet, "indRemunCargo"), m);
  GerarCampos(g, m, Trecho(kInfoMandElet, "tpRegTrab", "tpRegPrev"));
  g.GerarGrupo("/infoMandElet");
}

void TEvtTSVInicio::GerarInfoEstagiario(TGruposeSocial &AGrupos) {
  const TinfoEstagiario &e = infoTSVInicio.infoComplementares.infoEstagiario;
  // The expected end date is the mark of an internship; without it the school, the agency and the
  // supervisor are left out too.
  if (!(e.dtPrevTerm > 0)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoEstagiario");
  GerarCampos(g, e, kInfoEstagiario);
  // The three groups are nested inside infoEstagiario, after its own fields, so they must be
  // written before the closing tag.
  GerarInstEnsino(AGrupos);
  GerarAgeIntegracao(AGrupos);
  GerarSupervisorEstagio(AGrupos);
  g.GerarGrupo("/infoEstagiario");
}

void TEvtTSVInicio::GerarInstEnsino(TGruposeSocial &AGrupos) {
  const TinstEnsino &i = infoTSVInicio.infoComplementares.infoEstagiario.instEnsino;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("instEnsino");
  // The group itself is opened for every internship written. A CNPJ wins over name and address: if
  // both are filled, only the CNPJ goes out.
  if (!i.cnpjInstEnsino.empty())
    GerarCampo(g, CampoDe(kInstEnsino, "cnpjInstEnsino"), i);
  else
    GerarCampos(g, i, Trecho(kInstEnsino, "nmRazao", "uf"));
  g.GerarGrupo("/instEnsino");
}

void TEvtTSVInicio::GerarAgeIntegracao(TGruposeSocial &AGrupos) {
  const TageIntegracao &a = infoTSVInicio.infoComplementares.infoEstagiario.ageIntegracao;
  // The CNPJ is the only element of this group, so without it there would be nothing to put
  // inside.
  if (a.cnpjAgntInteg.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ageIntegracao");
  GerarCampos(g, a, kAgeIntegracao);
  g.GerarGrupo("/ageIntegracao");
}

void TEvtTSVInicio::GerarSupervisorEstagio(TGruposeSocial &AGrupos) {
  const TsupervisorEstagio &s = infoTSVInicio.infoComplementares.infoEstagiario.supervisorEstagio;
  if (s.cpfSupervisor.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("supervisorEstagio");
  GerarCampos(g, s, kSupervisorEstagio);
  g.GerarGrupo("/supervisorEstagio");
}

// Opens the group without looking at the date; the caller must have checked that dtTerm is above
// 0.
void TEvtTSVInicio::GerarTermino(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("termino");
  GerarCampos(g, infoTSVInicio.termino, kTermino);
  g.GerarGrupo("/termino");
}

void TEvtTSVInicio::LerDadosIni(const Ini &AIni) {
  LerTrabalhadorIni(AIni);
  LerInfoTSVInicioIni(AIni);
}

void TEvtTSVInicio::LerTrabalhadorIni(const Ini &AIni) {
  TTrabalhador &t = trabalhador;
  // Takes the leading part of the shared worker table, from cpfTrab to nmSoc; the remaining worker
  // data come from sections of their own below.
  LerCamposIni(AIni, "trabalhador", t, Trecho(kTrabalhador, "cpfTrab", "nmSoc"));
  // A text that is no boolean keeps the flag.
  const std::string estrangeiro = vero::rtl::Trim(AIni.ReadString("trabalhador", "ExtrangeiroSN", ""));
  // StrToBoolDef returns its second argument for a text it cannot convert, so passing the current
  // flag leaves it unchanged. An empty or missing key does not touch it either.
  if (!estrangeiro.empty()) t.ExtrangeiroSN = vero::rtl::StrToBoolDef(estrangeiro, t.ExtrangeiroSN);
  LerNascimentoDocumentosIni(AIni, t);
  LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImig);
  LerSecaoOpcionalIni(AIni, "trabEstrangeiro", t.trabEstrangeiro, kTrabEstrangeiro);
  LerSecaoOpcionalIni(AIni, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
  LerDependentesIni(AIni, t.dependente);
  LerSecaoOpcionalIni(AIni, "contato", t.contato, kContato);
}

void TEvtTSVInicio::LerInfoTSVInicioIni(const Ini &AIni) {
  TinfoTSVInicio &i = infoTSVInicio;
  // Read without a guard, so the table's defaults apply to keys that are missing.
  LerCamposIni(AIni, "infoTSVInicio", i, kInfoTSVInicio);
  TinfoComplementares &c = i.infoComplementares;
  LerCamposIni(AIni, "cargoFuncao", c.cargoFuncao, kCargoFuncao);
  LerSecaoOpcionalIni(AIni, "remuneracao", c.remuneracao, kRemuneracao);
  // The option only with its key; the date in every case.
  LerSecaoOpcionalIni(AIni, "FGTS", c.FGTS, Trecho(kFGTS, "opcFGTS", "opcFGTS"));
  LerCamposIni(AIni, "FGTS", c.FGTS, Trecho(kFGTS, "dtOpcFGTS", "dtOpcFGTS"));
  // The key in each of these calls is the guard that tells whether the section is there; categOrig
  // serves for all three origins.
  LerSeIni(AIni, "infoDirigenteSindical", "categOrig", c.infoDirigenteSindical, kInfoDirigenteSindical);
  LerSeIni(AIni, "infoTrabCedido", "categOrig", c.infoTrabCedido, kInfoTrabCedido);
  LerSeIni(AIni, "infoMandElet", "categOrig", c.infoMandElet, kInfoMandElet);
  TinfoEstagiario &e = c.infoEstagiario;
  // The whole internship hangs on natEstagio: without it the sections instEnsino, ageIntegracao
  // and supervisorEstagio are not read, even when they are in the file.
  if (SecaoIniPresente(AIni, "infoEstagiario", "natEstagio")) {
    LerCamposIni(AIni, "infoEstagiario", e, kInfoEstagiario);
    LerCamposIni(AIni, "instEnsino", e.instEnsino, kInstEnsino);
    LerSeIni(AIni, "ageIntegracao", "cnpjAgntInteg", e.ageIntegracao, kAgeIntegracao);
    LerSeIni(AIni, "supervisorEstagio", "cpfSupervisor", e.supervisorEstagio, kSupervisorEstagio);
  }
  LerSecaoOpcionalIni(AIni, "localTrabGeral", c.localTrabGeral, kLocalTrabGeral);
  LerSecaoOpcionalIni(AIni, "mudancaCPF", i.mudancaCPF, kMudancaCPF2);
  LerSecaoOpcionalIni(AIni, "afastamento", i.afastamento, kAfastamento);
  // With no dtTerm accepted the date stays as it was, 0 in a fresh event, and GerarInfoTSVInicio
  // then writes no termino.
  LerSeIni(AIni, "termino", "dtTerm", i.termino, kTermino);
}

}  // namespace vero::documents::esocial::s2300
