/*
 * Writes the work accident event as XML and fills its model from an INI file or from XML. Most
 * fields go through descriptor tables, where a row ties an element or key name to a member, so the
 * same table can serve writing and both kinds of reading. GerarDados writes the worker's link and
 * then calls GerarCAT, which runs the group writers in turn. LerDadosIni and LerXML fill the same
 * cat object that those writers take their values from. Writing and XML reading also share
 * TemUltimoDia, which depends on cat.dtAcid being set first.
 */
#include "documents/esocial/vkesS2210.h"

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2210 {

using namespace grupos;

namespace {

using IV = TIdeVinculo;
// Serves the INI only. The XML goes through GerarIdeVinculoNaoObrig and kIdeVinculoNaoObrig, so a
// key added here fills the model but changes nothing in the XML.
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", TTipoIni::Texto, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("nisTrab", TTipoIni::Texto, Membro<&IV::nisTrab>()),
    CampoIni<IV>("matricula", TTipoIni::Texto, Membro<&IV::matricula>()),
    CampoIni<IV>("codCateg", TTipoIni::Inteiro, Membro<&IV::codCateg>(), "0"),
};

using CA = TCat;
// Linha describes the XML side of a row, with the type and the shortest and longest length, and
// ComIni adds how the INI holds the same field. Row order matters, because the two slices below
// are cut from this table by their first and last names.
inline constexpr TDescricaoCampo<CA> kCat[] = {
    ComIni(Linha<CA>("dtAcid", F::fcData, 10, 10, M, Data<&CA::dtAcid>()), TTipoIni::Data, "0"),
    ComIni(Linha<CA>("tpAcid", F::fcTexto, 1, 6, M, Membro<&CA::tpAcid>()), TTipoIni::Texto),
    ComIni(Linha<CA>("hrAcid", F::fcTexto, 4, 4, O, Membro<&CA::hrAcid>()), TTipoIni::Texto),
    ComIni(Linha<CA>("hrsTrabAntesAcid", F::fcTexto, 4, 4, O, Membro<&CA::hrsTrabAntesAcid>()), TTipoIni::Texto),
    ComIni(Linha<CA>("tpCat", F::fcTexto, 1, 1, M, Cod<&CA::tpCat, TpCatToStr, StrToTpCat>()), TTipoIni::Codigo, "1"),
    ComIni(Linha<CA>("indCatObito", F::fcTexto, 1, 1, M, Cod<&CA::indCatObito, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<CA>("dtObito", F::fcData, 10, 10, O, Data<&CA::dtObito>()), TTipoIni::Data, "0"),
    ComIni(Linha<CA>("indComunPolicia", F::fcTexto, 1, 1, M, Cod<&CA::indComunPolicia, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<CA>("codSitGeradora", F::fcInteiro, 1, 9, M, Membro<&CA::codSitGeradora>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<CA>("iniciatCAT", F::fcTexto, 1, 1, M, Cod<&CA::iniciatCAT, IniciatCATToStr, StrToIniciatCAT>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<CA>("obsCAT", F::fcTexto, 1, 255, O, Membro<&CA::obsCAT>()), TTipoIni::Texto),
    ComIni(Linha<CA>("ultDiaTrab", F::fcData, 10, 10, M, Data<&CA::ultDiaTrab>()), TTipoIni::Data, "0"),
    ComIni(Linha<CA>("houveAfast", F::fcTexto, 1, 1, M, Cod<&CA::houveAfast, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
};
// Both end names belong to the slice, which gives eleven rows. A row added after houveAfast would
// fall in neither slice and be reached only by the INI reader, which takes the whole table.
constexpr auto kCatProprio = Trecho(kCat, "dtAcid", "obsCAT");
// Kept apart because these two rows enter the XML, or are read from it, only when TemUltimoDia
// allows it.
constexpr auto kCatUltimoDia = Trecho(kCat, "ultDiaTrab", "houveAfast");

using LA = TLocalAcidente;
// ideLocalAcid has no row, being a nested group that GerarIdeLocalAcid and the two readers handle
// on their own.
inline constexpr TDescricaoCampo<LA> kLocalAcidente[] = {
    ComIni(Linha<LA>("tpLocal", F::fcTexto, 1, 1, M, Cod<&LA::tpLocal, TpLocalToStr, StrToTpLocal>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<LA>("dscLocal", F::fcTexto, 1, 80, O, Membro<&LA::dscLocal>()), TTipoIni::Texto),
    CampoIni<LA>("codAmb", TTipoIni::Texto, Membro<&LA::codAmb>()),
    ComIni(Linha<LA>("tpLograd", F::fcTexto, 1, 4, O, Membro<&LA::tpLograd>()), TTipoIni::Texto),
    ComIni(Linha<LA>("dscLograd", F::fcTexto, 1, 100, O, Membro<&LA::dscLograd>()), TTipoIni::Texto),
    ComIni(Linha<LA>("nrLograd", F::fcTexto, 1, 10, O, Membro<&LA::nrLograd>()), TTipoIni::Texto),
    ComIni(Linha<LA>("complemento", F::fcTexto, 1, 30, O, Membro<&LA::complemento>()), TTipoIni::Texto),
    ComIni(Linha<LA>("bairro", F::fcTexto, 1, 90, O, Membro<&LA::bairro>()), TTipoIni::Texto),
    ComIni(Linha<LA>("cep", F::fcTexto, 1, 8, O, Membro<&LA::cep>()), TTipoIni::Texto),
    ComIni(Linha<LA>("codMunic", F::fcInteiro, 7, 7, O, Membro<&LA::codMunic>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<LA>("uf", F::fcTexto, 2, 2, O, Membro<&LA::uf>()), TTipoIni::Texto, "SP"),
    ComIni(Linha<LA>("pais", F::fcTexto, 1, 3, O, Membro<&LA::pais>()), TTipoIni::Texto),
    ComIni(Linha<LA>("codPostal", F::fcTexto, 1, 12, O, Membro<&LA::codPostal>()), TTipoIni::Texto),
};

using PA = TParteAtingidaItem;
// codParteAting carries no INI data, so LerDadosIni has to set it from the code its callback
// receives; lateralidade is the part LerCamposIni fills.
inline constexpr TDescricaoCampo<PA> kParteAtingida[] = {
    Linha<PA>("codParteAting", F::fcInteiro, 1, 9, M, Membro<&PA::codParteAting>()),
    ComIni(Linha<PA>("lateralidade", F::fcTexto, 1, 1, M,
                     Cod<&PA::lateralidade, LateralidadeToStr, StrToLateralidade>()),
           TTipoIni::Codigo, "1"),
};

using AG = TAgenteCausadorItem;
// With no INI data on its single row, this table is for the XML alone, and LerDadosIni assigns the
// code directly.
inline constexpr TDescricaoCampo<AG> kAgenteCausador[] = {
    Linha<AG>("codAgntCausador", F::fcInteiro, 1, 9, M, Membro<&AG::codAgntCausador>()),
};

using AT = TAtestado;
// dscLesao is a number of up to nine digits in spite of its prefix; the free text belongs in
// dscCompLesao. The issuer is a nested group and has its own tables.
inline constexpr TDescricaoCampo<AT> kAtestado[] = {
    CampoIni<AT>("codCNES", TTipoIni::Texto, Membro<&AT::codCNES>()),
    ComIni(Linha<AT>("dtAtendimento", F::fcData, 10, 10, M, Data<&AT::dtAtendimento>()), TTipoIni::Data, "0"),
    ComIni(Linha<AT>("hrAtendimento", F::fcTexto, 4, 4, M, Membro<&AT::hrAtendimento>()), TTipoIni::Texto),
    ComIni(Linha<AT>("indInternacao", F::fcTexto, 1, 1, M, Cod<&AT::indInternacao, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<AT>("durTrat", F::fcInteiro, 1, 4, M, Membro<&AT::durTrat>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<AT>("indAfast", F::fcTexto, 1, 1, M, Cod<&AT::indAfast, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<AT>("dscLesao", F::fcInteiro, 1, 9, O, Membro<&AT::dscLesao>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<AT>("dscCompLesao", F::fcTexto, 1, 200, O, Membro<&AT::dscCompLesao>()), TTipoIni::Texto),
    ComIni(Linha<AT>("diagProvavel", F::fcTexto, 1, 100, O, Membro<&AT::diagProvavel>()), TTipoIni::Texto),
    ComIni(Linha<AT>("codCID", F::fcTexto, 1, 4, M, Membro<&AT::codCID>()), TTipoIni::Texto),
    ComIni(Linha<AT>("observacao", F::fcTexto, 1, 255, O, Membro<&AT::observacao>()), TTipoIni::Texto),
};

using EM = TEmitente;
// Read from the INI only; the XML uses GerarEmitente and the shared kEmitente. The number's key is
// spelled nrOc here, while the XML row is nrOC.
inline constexpr TDescricaoCampo<EM> kEmitenteIni[] = {
    CampoIni<EM>("nmEmit", TTipoIni::Texto, Membro<&EM::nmEmit>()),
    CampoIni<EM>("ideOC", TTipoIni::Codigo, Cod<&EM::ideOC, IdeOCToStr, StrToIdeOC>(), "1"),
    CampoIni<EM>("nrOc", TTipoIni::Texto, Membro<&EM::nrOC>()),
    CampoIni<EM>("ufOC", TTipoIni::Texto, Membro<&EM::ufOC>(), "SP"),
};

using CO = TCatOrigem;
inline constexpr TDescricaoCampo<CO> kCatOrigem[] = {
    ComIni(Linha<CO>("nrRecCatOrig", F::fcTexto, 1, 40, M, Membro<&CO::nrRecCatOrig>()), TTipoIni::Texto),
};

}  // namespace

// The first day counts as inside the period. An accident on 10 June 2022 gives false under code 1,
// which starts on 16 January 2023, but true under code 2, which starts on 16 January 2022. Any
// other code gives false. The environment comes from the owner's configuration and not from
// ideEvento, so the same XML can be read differently under another configuration.
bool TEvtCAT::TemUltimoDia() const {
  const std::string amb = VozuDFeConversao::TipoAmbienteToStr(Owner().ConfEvento().Ambiente);
  if (amb == "1") return cat.dtAcid >= vero::rtl::EncodeDate(2023, 1, 16);
  if (amb == "2") return cat.dtAcid >= vero::rtl::EncodeDate(2022, 1, 16);
  return false;
}

void TEvtCAT::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  GerarCAT(AGrupos);
}

// Opening and closing a group are separate calls, so a return between them would leave cat
// unclosed. That is why the optional groups below decide whether to return before they open
// anything.
void TEvtCAT::GerarCAT(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("cat");
  GerarCampos(g, cat, kCatProprio);
  if (TemUltimoDia()) GerarCampos(g, cat, kCatUltimoDia);
  GerarLocalAcidente(AGrupos);
  GerarParteAtingida(AGrupos);
  GerarAgenteCausador(AGrupos);
  GerarAtestado(AGrupos);
  GerarCatOrigem(AGrupos);
  g.GerarGrupo("/cat");
}

void TEvtCAT::GerarLocalAcidente(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("localAcidente");
  GerarCampos(g, cat.localAcidente, kLocalAcidente);
  GerarIdeLocalAcid(AGrupos);
  g.GerarGrupo("/localAcidente");
}

// An empty nrInsc drops the whole group, whatever else the registration holds. It is called while
// localAcidente is still open, so the group lands inside it.
void TEvtCAT::GerarIdeLocalAcid(TGruposeSocial &AGrupos) {
  const TInscricao &ide = cat.localAcidente.ideLocalAcid;
  if (ide.nrInsc.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideLocalAcid");
  GerarCampos(g, ide, kInscricao);
  g.GerarGrupo("/ideLocalAcid");
}

void TEvtCAT::GerarParteAtingida(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TParteAtingidaItem &item : cat.parteAtingida) {
    g.GerarGrupo("parteAtingida");
    GerarCampos(g, item, kParteAtingida);
    g.GerarGrupo("/parteAtingida");
  }
  // The count is checked after the loop and cuts nothing: with 100 parts, all 100 have been
  // written by the time 100 is compared with the limit of 99.
  AGrupos.AlertaLimite(cat.parteAtingida.Count(), 99, "parteAtingida", "Lista de Partes Atingidas");
}

// Both readers may add several agents; those after the first stay in the list but do not reach the
// XML. The count is tested first because an empty list has no item 0.
void TEvtCAT::GerarAgenteCausador(TGruposeSocial &AGrupos) {
  // The layout takes one agent: the first.
  if (cat.agenteCausador.Count() == 0) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("agenteCausador");
  GerarCampos(g, cat.agenteCausador.Items(0), kAgenteCausador);
  g.GerarGrupo("/agenteCausador");
}

void TEvtCAT::GerarAtestado(TGruposeSocial &AGrupos) {
  const TAtestado &at = cat.atestado;
  // Zero is the model's default date and means there is no certificate. The issuer and the other
  // certificate fields are then left out too, even if they are filled.
  if (!(at.dtAtendimento > 0)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("atestado");
  GerarCampos(g, at, kAtestado);
  AGrupos.GerarEmitente(at.emitente, TTipoEvento::teS2210);
  g.GerarGrupo("/atestado");
}

void TEvtCAT::GerarCatOrigem(TGruposeSocial &AGrupos) {
  // The receipt number is the group's only field, so without it there is no earlier report to
  // point to.
  if (cat.catOrigem.nrRecCatOrig.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("catOrigem");
  GerarCampos(g, cat.catOrigem, kCatOrigem);
  g.GerarGrupo("/catOrigem");
}

void TEvtCAT::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  // Takes the last day worked and the leave whatever the accident date; TemUltimoDia is applied
  // later, when the XML is written.
  LerCamposIni(AIni, "cat", cat, kCat);
  TLocalAcidente &la = cat.localAcidente;
  LerCamposIni(AIni, "localAcidente", la, kLocalAcidente);
  if (SecaoIniPresente(AIni, "ideLocalAcid", "nrInsc")) {
    // The same two keys as the employer's.
    TInscricao &ide = la.ideLocalAcid;
    LerCamposIni(AIni, "ideLocalAcid", ide, kIdeEmpregadorIni);
  }
  // The code that marks a section as present is handed to the callback, so it is stored from there
  // and LerCamposIni adds only the side.
  LerSecoesNumeradasIni(AIni, "parteAtingida", 2, "codParteAting", [&](const std::string &secao, const std::string &cod) {
    TParteAtingidaItem &p = cat.parteAtingida.New();
    p.codParteAting = vero::rtl::StrToInt(cod);
    LerCamposIni(AIni, secao, p, kParteAtingida);
  });
  LerSecoesNumeradasIni(AIni, "agenteCausador", 2, "codAgntCausador", [&](const std::string &, const std::string &cod) {
    cat.agenteCausador.New().codAgntCausador = vero::rtl::StrToInt(cod);
  });
  // The issuer depends on the certificate: an emitente section is ignored when atestado has no
  // dtAtendimento.
  if (SecaoIniPresente(AIni, "atestado", "dtAtendimento")) {
    LerCamposIni(AIni, "atestado", cat.atestado, kAtestado);
    LerCamposIni(AIni, "emitente", cat.atestado.emitente, kEmitenteIni);
  }
  if (SecaoIniPresente(AIni, "catOrigem", "nrRecCatOrig"))
    LerCamposIni(AIni, "catOrigem", cat.catOrigem, kCatOrigem);
}

// Returns false only when evtCAT is not found; without a cat group the result is still true, with
// the earlier groups filled. The number passed to LerGrupo is the nesting depth, so the children
// of cat are at 3 and their own groups at 4. Nothing is emptied beforehand and the lists grow
// through New, so start from a fresh event.
bool TEvtCAT::LerXML() {
  TLeitor L;
  L.SetArquivo(XML());
  if (L.LerGrupo(1, "evtCAT").empty()) return false;
  if (!L.LerGrupo(2, "ideEvento").empty()) {
    // The fields are described in two tables, one for TIdeEvento2 and one for its base class,
    // hence the second pass through a base reference.
    LerCampos(L, ideEvento, kIdeEvento2);
    TIdeEvento &base = ideEvento;
    LerCampos(L, base, kIdeEvento);
  }
  if (!L.LerGrupo(2, "ideEmpregador").empty()) {
    TInscricao &inscricao = ideEmpregador;
    LerCampos(L, inscricao, kIdeEmpregador);
  }
  if (!L.LerGrupo(2, "ideVinculo").empty()) LerCampos(L, ideVinculo, kIdeVinculoNaoObrig);
  if (L.LerGrupo(2, "cat").empty()) return true;
  LerCampos(L, cat, kCatProprio);
  // Must follow the line above, which reads the accident date that TemUltimoDia compares. With the
  // date still at 0, both fields would be skipped.
  if (TemUltimoDia()) LerCampos(L, cat, kCatUltimoDia);

  TLocalAcidente &la = cat.localAcidente;
  if (!L.LerGrupo(3, "localAcidente").empty()) {
    LerCampos(L, la, kLocalAcidente);
    if (!L.LerGrupo(4, "ideLocalAcid").empty()) {
      TInscricao &ide = la.ideLocalAcid;
      LerCampos(L, ide, kInscricao);
    }
  }
  // Occurrences are numbered from 1 and the first empty result ends the loop. The limit of 99 is
  // not applied on reading.
  for (int i = 1; !L.LerGrupo(3, "parteAtingida", "", i).empty(); ++i) LerCampos(L, cat.parteAtingida.New(), kParteAtingida);
  for (int i = 1; !L.LerGrupo(3, "agenteCausador", "", i).empty(); ++i)
    LerCampos(L, cat.agenteCausador.New(), kAgenteCausador);
  TAtestado &at = cat.atestado;
  if (!L.LerGrupo(3, "atestado").empty()) {
    LerCampos(L, at, kAtestado);
    if (!L.LerGrupo(4, "emitente").empty()) {
      TEmitente &em = at.emitente;
      // The issuer is taken one row at a time to keep ideOC out of the table reading, as an absent
      // code needs its own handling.
      LerCampos(L, em, Trecho(kEmitente, "nmEmit", "nmEmit"));
      // No profession code at all reads as none; any other unknown code
      // still fails.
      const std::string ide = L.LerCampo(F::fcTexto, "ideOC").AsString();
      em.ideOC = ide.empty() ? tpIdeOC::idNenhum : StrToIdeOC(ide);
      LerCampos(L, em, Trecho(kEmitente, "nrOC", "nrOC"));
      LerCampos(L, em, Trecho(kEmitente, "ufOC", "ufOC"));
    }
  }
  if (!L.LerGrupo(3, "catOrigem").empty()) LerCampos(L, cat.catOrigem, kCatOrigem);
  return true;
}

}  // namespace vero::documents::esocial::s2210
