/*
 * Writes the S-2306 event, a change in the contract of a worker without an employment bond, and
 * reads it from an INI file into the same model. GerarDados writes who the worker is and then what
 * changed; LerDadosIni fills both parts section by section. Tables describe the fields for both
 * directions, though some serve the INI alone because the shared writers in TGruposeSocial produce
 * those elements. The guards used in reading and in writing are separate, so data can be in the
 * model and still not be written.
 */
#include "documents/esocial/vkesS2306.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2306 {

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
  // Nothing is captured, as the member is a template argument. A category of 305 becomes the text
  // "305" and is read back as an integer.
  return {[](const G &g) { return TVariant(std::to_string(g.*Campo)); },
          [](G &g, const TVariant &v) { g.*Campo = v.AsInteger(); }};
}
template <typename G>
constexpr TDescricaoCampo<G> K(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  // Builds a row without an element, for values that are read and kept but that GerarCampos does
  // not write.
  return CampoIni<G>(chave, tipo, membro, padrao);
}

using TS = TideTrabSemVinc;
// The CPF and nisTrab are inherited members, reached through DaBase. The writer picks the rows by
// name and puts matricula before codCateg, so the order here is not that of the XML.
inline constexpr TDescricaoCampo<TS> kIdeTrabSemVinculo[] = {
    ComIni(Linha<TS>("cpfTrab", T, 11, 11, M, DaBase<TS, &TideTrabalhador::cpfTrab>()), I::Texto),
    K<TS>("nisTrab", DaBase<TS, &TideTrabalhador2::nisTrab>(), I::Texto),
    ComIni(Linha<TS>("codCateg", T, 1, 3, M, Digitos<&TS::codCateg>()), I::Inteiro, "0"),
    ComIni(Linha<TS>("matricula", T, 1, 30, O, Membro<&TS::matricula>()), I::Texto),
};

using AL = TinfoTSVAlteracao;
inline constexpr TDescricaoCampo<AL> kInfoTSVAlteracao[] = {
    ComIni(Linha<AL>("dtAlteracao", D, 10, 10, M, Data<&AL::dtAlteracao>()), I::Data, "0"),
    ComIni(Linha<AL>("natAtividade", T, 1, 1, O, Cod<&AL::natAtividade, NatAtividadeToStr, StrToNatAtividade>()),
           I::Codigo, "1"),
};

// The codes are read only with codCargo; they are never written.
using CF = TcargoFuncao;
inline constexpr TDescricaoCampo<CF> kCodigosCargoIni[] = {
    K<CF>("codCargo", Membro<&CF::codCargo>(), I::Texto),
    K<CF>("codFuncao", Membro<&CF::codFuncao>(), I::Texto),
};
// Kept apart from the codes above so that the names and CBO numbers are read even when codCargo is
// missing.
inline constexpr TDescricaoCampo<CF> kCargoFuncao[] = {
    ComIni(Linha<CF>("nmCargo", T, 0, 100, O, Membro<&CF::nmCargo>()), I::Texto),
    ComIni(Linha<CF>("CBOCargo", T, 0, 6, O, Membro<&CF::CBOCargo>()), I::Texto),
    ComIni(Linha<CF>("nmFuncao", T, 0, 100, O, Membro<&CF::nmFuncao>()), I::Texto),
    ComIni(Linha<CF>("CBOFuncao", T, 0, 6, O, Membro<&CF::CBOFuncao>()), I::Texto),
};

using RE = TRemuneracao;
// Serves reading only; the elements come from AGrupos.GerarRemuneracao, so a row added here does
// not add one to the XML.
inline constexpr TDescricaoCampo<RE> kRemuneracaoIni[] = {
    K<RE>("vrSalFx", Membro<&RE::vrSalFx>(), I::Numero),
    K<RE>("undSalFixo", Cod<&RE::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>(), I::Codigo),
    K<RE>("dscSalVar", Membro<&RE::dscSalVar>(), I::Texto),
};

using ME = TinfoMandElet;
inline constexpr TDescricaoCampo<ME> kInfoMandElet[] = {
    ComIni(Linha<ME>("indRemunCargo", T, 1, 1, O,
                     Cod<&ME::indRemunCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           I::Codigo, "0"),
    ComIni(Linha<ME>("tpRegPrev", T, 1, 1, M, Cod<&ME::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>()), I::Codigo, "0"),
};

// Uses the TSV conversions and their own enum, as kInfoTrabCedido does, while kInfoMandElet uses
// the plain tpRegPrev pair. The two sets are different types and cannot be exchanged.
inline constexpr TDescricaoCampo<TinfoDirSind> kInfoDirSind[] = {
    ComIni(Linha<TinfoDirSind>("tpRegPrev", T, 1, 1, M,
                               Cod<&TinfoDirSind::tpRegPrev, TpRegPrevTSVToStr, StrToTpRegPrevTSV>()),
           I::Codigo, "0"),
};

inline constexpr TDescricaoCampo<TinfoTrabCedido> kInfoTrabCedido[] = {
    ComIni(Linha<TinfoTrabCedido>("tpRegPrev", T, 1, 1, M,
                                  Cod<&TinfoTrabCedido::tpRegPrev, TpRegPrevTSVToStr, StrToTpRegPrevTSV>()),
           I::Codigo, "0"),
};

using ES = TinfoEstagiario;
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

// The school by its CNPJ alone, or by name and address.
using IE = TinstEnsino;
// codMunic is an integer field of exactly 7 digits here, not a text made by Digitos.
// cnpjInstEnsino stays ahead of nmRazao, outside the range written when there is no CNPJ.
inline constexpr TDescricaoCampo<IE> kInstEnsino[] = {
    ComIni(Linha<IE>("cnpjInstEnsino", T, 14, 14, O, Membro<&IE::cnpjInstEnsino>()), I::Texto),
    ComIni(Linha<IE>("nmRazao", T, 1, 100, M, Membro<&IE::nmRazao>()), I::Texto),
    ComIni(Linha<IE>("dscLograd", T, 1, 80, O, Membro<&IE::dscLograd>()), I::Texto),
    ComIni(Linha<IE>("nrLograd", T, 1, 10, O, Membro<&IE::nrLograd>()), I::Texto),
    ComIni(Linha<IE>("bairro", T, 1, 60, O, Membro<&IE::bairro>()), I::Texto),
    ComIni(Linha<IE>("cep", T, 1, 8, O, Membro<&IE::cep>()), I::Texto),
    ComIni(Linha<IE>("codMunic", F::fcInteiro, 7, 7, O, Membro<&IE::codMunic>()), I::Inteiro, "0"),
    ComIni(Linha<IE>("uf", T, 2, 2, O, Membro<&IE::uf>()), I::Texto),
};

// Only the CNPJ is written; the rest stays in the model.
using AI = TageIntegracao;
// The full table is passed when the group is written; the rows made with K are skipped there.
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
inline constexpr TDescricaoCampo<SE> kSupervisorEstagio[] = {
    ComIni(Linha<SE>("cpfSupervisor", T, 11, 11, M, Membro<&SE::cpfSupervisor>()), I::Texto),
    K<SE>("nmSuperv", Membro<&SE::nmSuperv>(), I::Texto),
};

using LG = TLocalTrabGeral;
inline constexpr TDescricaoCampo<LG> kLocalTrabGeralIni[] = {
    K<LG>("tpInsc", Cod<&LG::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    K<LG>("nrInsc", Membro<&LG::nrInsc>(), I::Texto),
    K<LG>("descComp", Membro<&LG::descComp>(), I::Texto),
};

bool SemNatAtividade(int ACateg) {
  // Applied to the codCateg of ideTrabSemVinculo, so that category must be set even when the
  // matricula is what identifies the worker in the XML.
  return ACateg == 305 || ACateg == 721 || ACateg == 722 || ACateg == 771 || ACateg == 901;
}

bool TemCargoFuncao(const TcargoFuncao &c) {
  // One filled field is enough, and the two codes count although they have no element.
  return !c.codCargo.empty() || !c.codFuncao.empty() || !c.nmCargo.empty() || !c.CBOCargo.empty() ||
         !c.nmFuncao.empty() || !c.CBOFuncao.empty();
}

// When the guard key is not accepted, the group is left untouched and the defaults of the table do
// not overwrite it.
template <typename G>
void LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  if (SecaoIniPresente(AIni, ASecao, AGuarda)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

// A group of one table, written whole.
template <typename G>
void GerarGrupoTabela(TGerador &g, std::string_view ATag, const G &AGrupo, Tabela<G> ACampos) {
  // The tag is given without a slash; the closing one is made from it, so "cargoFuncao" ends as
  // "/cargoFuncao".
  g.GerarGrupo(ATag);
  GerarCampos(g, AGrupo, ACampos);
  // The copy into a std::string is needed because a literal and a string_view cannot be joined
  // with +.
  g.GerarGrupo("/" + std::string(ATag));
}

}  // namespace

void TEvtTSVAltContr::GerarDados(TGruposeSocial &AGrupos) {
  GerarIdeTrabSemVinculo(AGrupos);
  GerarInfoTSVAlteracao(AGrupos);
}

void TEvtTSVAltContr::GerarIdeTrabSemVinculo(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TideTrabSemVinc &t = ideTrabSemVinculo;
  g.GerarGrupo("ideTrabSemVinculo");
  // Fields are picked one at a time because the category depends on the matricula: with one of
  // "123" only the CPF and the matricula go out, and with none the CPF and the category do.
  GerarCampo(g, CampoDe(kIdeTrabSemVinculo, "cpfTrab"), t);
  GerarCampo(g, CampoDe(kIdeTrabSemVinculo, "matricula"), t);
  // The registration number names the worker; without it, the category.
  if (t.matricula.empty()) GerarCampo(g, CampoDe(kIdeTrabSemVinculo, "codCateg"), t);
  g.GerarGrupo("/ideTrabSemVinculo");
}

void TEvtTSVAltContr::GerarInfoTSVAlteracao(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TinfoTSVAlteracao &a = infoTSVAlteracao;
  g.GerarGrupo("infoTSVAlteracao");
  GerarCampo(g, CampoDe(kInfoTSVAlteracao, "dtAlteracao"), a);
  // The category comes from the worker's identification, the nature from the change itself; either
  // can hold the element back.
  if (!SemNatAtividade(ideTrabSemVinculo.codCateg) && a.natAtividade != tpNatAtividade::navNaoInformada)
    GerarCampo(g, CampoDe(kInfoTSVAlteracao, "natAtividade"), a);
  GerarInfoComplementares(AGrupos);
  g.GerarGrupo("/infoTSVAlteracao");
}

void TEvtTSVAltContr::GerarInfoComplementares(TGruposeSocial &AGrupos) {
  const TinfoComplementares &c = infoTSVAlteracao.infoComplementares;
  // Each flag compares with the member's "nothing given" value and is used twice, to open the
  // parent and to write the group, so the two decisions cannot drift apart.
  const bool mandato = c.infoMandElet.indRemunCargo != tpSimNaoFacultativo::snfNada;
  const bool dirigente = c.infoDirSind.tpRegPrev != tpTpRegPrevTSV{};
  const bool cedido = c.infoTrabCedido.tpRegPrev != tpTpRegPrevTSV{};
  // The mandate, union office and cession open it too: alone, they would
  // be lost.
  const bool algum = TemCargoFuncao(c.cargoFuncao) || c.remuneracao.vrSalFx > 0 || c.infoEstagiario.dtPrevTerm > 0 ||
                     !c.localTrabGeral.nrInsc.empty() || mandato || dirigente || cedido;
  // Returning before the tag is opened avoids an empty group when only the date or the nature of
  // the activity changed.
  if (!algum) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplementares");
  if (TemCargoFuncao(c.cargoFuncao)) GerarGrupoTabela(g, "cargoFuncao", c.cargoFuncao, kCargoFuncao);
  // The same test stands in the condition that opens the parent; change both together, or pay that
  // stands alone is lost.
  if (c.remuneracao.vrSalFx > 0) AGrupos.GerarRemuneracao(c.remuneracao);
  if (mandato) GerarGrupoTabela(g, "infoMandElet", c.infoMandElet, kInfoMandElet);
  if (dirigente) GerarGrupoTabela(g, "infoDirigenteSindical", c.infoDirSind, kInfoDirSind);
  if (cedido) GerarGrupoTabela(g, "infoTrabCedido", c.infoTrabCedido, kInfoTrabCedido);
  // Tests its own date, so it may write nothing even though the parent is open.
  GerarInfoEstagiario(AGrupos);
  AGrupos.GerarLocalTrabGeral(c.localTrabGeral);
  g.GerarGrupo("/infoComplementares");
}

void TEvtTSVAltContr::GerarInfoEstagiario(TGruposeSocial &AGrupos) {
  const TinfoEstagiario &e = infoTSVAlteracao.infoComplementares.infoEstagiario;
  // No expected end date means no internship, and the school, agency and supervisor go with it.
  if (!(e.dtPrevTerm > 0)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoEstagiario");
  GerarCampos(g, e, kInfoEstagiario);
  g.GerarGrupo("instEnsino");
  // Either the CNPJ or the range from nmRazao to uf, never both; the CNPJ wins when both are
  // filled.
  if (!e.instEnsino.cnpjInstEnsino.empty())
    GerarCampo(g, CampoDe(kInstEnsino, "cnpjInstEnsino"), e.instEnsino);
  else
    GerarCampos(g, e.instEnsino, Trecho(kInstEnsino, "nmRazao", "uf"));
  g.GerarGrupo("/instEnsino");
  // Agency and supervisor are each left out without their number, the only element either group
  // has.
  if (!e.ageIntegracao.cnpjAgntInteg.empty()) GerarGrupoTabela(g, "ageIntegracao", e.ageIntegracao, kAgeIntegracao);
  if (!e.supervisorEstagio.cpfSupervisor.empty())
    GerarGrupoTabela(g, "supervisorEstagio", e.supervisorEstagio, kSupervisorEstagio);
  g.GerarGrupo("/infoEstagiario");
}

void TEvtTSVAltContr::LerDadosIni(const Ini &AIni) {
  LerCamposIni(AIni, "ideTrabSemVinculo", ideTrabSemVinculo, kIdeTrabSemVinculo);
  TinfoTSVAlteracao &a = infoTSVAlteracao;
  LerCamposIni(AIni, "infoTSVAlteracao", a, kInfoTSVAlteracao);
  TinfoComplementares &c = a.infoComplementares;
  // Two passes over one section: the codes depend on codCargo, so a codFuncao without it is not
  // read, while the next call reads the names in every case.
  LerSeIni(AIni, "cargoFuncao", "codCargo", c.cargoFuncao, kCodigosCargoIni);
  LerCamposIni(AIni, "cargoFuncao", c.cargoFuncao, kCargoFuncao);
  LerSeIni(AIni, "remuneracao", "vrSalFx", c.remuneracao, kRemuneracaoIni);
  // These three sections are read without a guard; whether they reach the XML is decided later by
  // the flags in GerarInfoComplementares.
  LerCamposIni(AIni, "infoDirigenteSindical", c.infoDirSind, kInfoDirSind);
  LerCamposIni(AIni, "infoTrabCedido", c.infoTrabCedido, kInfoTrabCedido);
  LerCamposIni(AIni, "infoMandElet", c.infoMandElet, kInfoMandElet);
  TinfoEstagiario &e = c.infoEstagiario;
  // natEstagio admits the internship and the three sections that belong to it; without it the
  // model's internship stays as it was.
  if (SecaoIniPresente(AIni, "infoEstagiario", "natEstagio")) {
    LerCamposIni(AIni, "infoEstagiario", e, kInfoEstagiario);
    LerCamposIni(AIni, "instEnsino", e.instEnsino, kInstEnsino);
    LerSeIni(AIni, "ageIntegracao", "cnpjAgntInteg", e.ageIntegracao, kAgeIntegracao);
    LerSeIni(AIni, "supervisorEstagio", "cpfSupervisor", e.supervisorEstagio, kSupervisorEstagio);
  }
  // Reading asks for tpInsc, whereas GerarInfoComplementares looks at nrInsc: a type without a
  // number is kept in the model but does not open infoComplementares.
  LerSeIni(AIni, "localTrabGeral", "tpInsc", c.localTrabGeral, kLocalTrabGeralIni);
}

}  // namespace vero::documents::esocial::s2306
