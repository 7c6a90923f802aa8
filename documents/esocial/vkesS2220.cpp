/*
 * Writes the worker's health monitoring event as XML and fills its model from an INI file or from
 * XML, using the same descriptor tables for both directions. GerarDados writes the worker's link
 * and then exMedOcup, which holds the aso group with its exams and doctor, followed by the person
 * responsible for monitoring when one is given. Some codes are optional values, so the writers
 * test them and pick single rows by name where a plain table pass would not do. LerDadosIni and
 * LerXML fill the same exMedOcup object.
 */
#include "documents/esocial/vkesS2220.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2220 {

using namespace grupos;

namespace {

// A code that may be "not informed": empty then, and the writer leaves the
// element out by hand. Read back, any text gives a value (an unknown or
// missing one the first), so a second generation writes it.
template <auto Campo, auto ParaTexto, auto DeTexto, bool Inteiro = false>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> CodOpcional() {
  using G = descricao::GrupoDe<Campo>;
  // Inteiro must match a row declared as fcInteiro and codes made of digits: the text "1" becomes
  // the number 1, while std::stoi throws on a code that does not start with a number.
  return {[](const G &g) {
            if (!(g.*Campo)) return TVariant(std::string());
            const std::string codigo = ParaTexto(*(g.*Campo));
            if constexpr (Inteiro) return TVariant(std::stoi(codigo));
            return TVariant(codigo);
          },
          [](G &g, const TVariant &v) {
            bool ok = false;
            g.*Campo = DeTexto(ok, v.AsString());
          }};
}

using IV = TIdeVinculo;
// Serves the INI only; LerXML uses the shared kIdeVinculo instead.
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", TTipoIni::Texto, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("matricula", TTipoIni::Texto, Membro<&IV::matricula>()),
    CampoIni<IV>("codCateg", TTipoIni::Inteiro, Membro<&IV::codCateg>(), "0"),
};

using EX = TexMedOcup;
inline constexpr TDescricaoCampo<EX> kExMedOcup[] = {
    ComIni(Linha<EX>("tpExameOcup", F::fcTexto, 1, 1, M,
                     Cod<&EX::tpExameOcup, TpExameOcupToStr, StrToTpExameOcup>()),
           TTipoIni::Codigo, "0"),
};

using AS = TAso;
// resAso is a text row, so its CodOpcional keeps the code as text, unlike the two codes of an
// exam.
inline constexpr TDescricaoCampo<AS> kAso[] = {
    ComIni(Linha<AS>("dtAso", F::fcData, 10, 10, M, Data<&AS::dtAso>()), TTipoIni::Data, "0"),
    ComIni(Linha<AS>("resAso", F::fcTexto, 1, 1, M, CodOpcional<&AS::resAso, ResAsoToStr, StrToResAso>()),
           TTipoIni::Codigo, "1"),
};

using EI = TExameCollectionItem;
// The optional codes stand last so that GerarExame can write dtExm to obsProc as one slice and
// then test ordExame and indResult singly. A new plain field belongs before obsProc, or it will
// not be written.
inline constexpr TDescricaoCampo<EI> kExame[] = {
    ComIni(Linha<EI>("dtExm", F::fcData, 10, 10, M, Data<&EI::dtExm>()), TTipoIni::Data),
    ComIni(Linha<EI>("procRealizado", F::fcTexto, 1, 4, M, Membro<&EI::procRealizado>()), TTipoIni::Texto),
    ComIni(Linha<EI>("obsProc", F::fcTexto, 1, 999, O, Membro<&EI::obsProc>()), TTipoIni::Texto),
    ComIni(Linha<EI>("ordExame", F::fcInteiro, 1, 1, M,
                     CodOpcional<&EI::ordExame, OrdExameToStr, StrToOrdExame, true>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<EI>("indResult", F::fcInteiro, 1, 1, O,
                     CodOpcional<&EI::indResult, IndResultToStr, StrToIndResult, true>()),
           TTipoIni::Codigo, "1"),
};

// cpfMed and nisMed are kept in the model; the layout has no element for
// them.
using ME = TMedico;
inline constexpr TDescricaoCampo<ME> kMedico[] = {
    CampoIni<ME>("cpfMed", TTipoIni::Texto, Membro<&ME::cpfMed>()),
    CampoIni<ME>("nisMed", TTipoIni::Texto, Membro<&ME::nisMed>()),
    ComIni(Linha<ME>("nmMed", F::fcTexto, 1, 70, M, Membro<&ME::nmMed>()), TTipoIni::Texto),
    ComIni(Linha<ME>("nrCRM", F::fcTexto, 1, 10, O, Membro<&ME::nrCRM>()), TTipoIni::Texto),
    ComIni(Linha<ME>("ufCRM", F::fcTexto, 2, 2, O, Membro<&ME::ufCRM>()), TTipoIni::Texto, "SP"),
};

using RM = TRespMonit;
// cpfResp comes first and outside the slice GerarRespMonit writes from nmResp to ufCRM, because it
// has a test of its own.
inline constexpr TDescricaoCampo<RM> kRespMonit[] = {
    ComIni(Linha<RM>("cpfResp", F::fcTexto, 11, 11, O, Membro<&RM::cpfResp>()), TTipoIni::Texto),
    ComIni(Linha<RM>("nmResp", F::fcTexto, 1, 70, M, Membro<&RM::nmResp>()), TTipoIni::Texto),
    ComIni(Linha<RM>("nrCRM", F::fcTexto, 1, 10, M, Membro<&RM::nrCRM>()), TTipoIni::Texto),
    ComIni(Linha<RM>("ufCRM", F::fcTexto, 2, 2, M, Membro<&RM::ufCRM>()), TTipoIni::Texto, "SP"),
};

// A threshold for the warning only; neither writing nor reading stops at it.
constexpr int cMaxExames = 99;

// Text made only of blanks counts as empty, so "   " gives false.
bool Preenchido(const std::string &ATexto) { return !vero::rtl::Trim(ATexto).empty(); }

}  // namespace

void TevtMonit::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true, false);
  GerarExMedOcup(AGrupos);
}

// aso and respMonit are siblings inside exMedOcup, and the responsible person has to come after
// the closed aso group.
void TevtMonit::GerarExMedOcup(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("exMedOcup");
  GerarCampos(g, exMedOcup, kExMedOcup);
  GerarAso(AGrupos);
  if (RespMonitInformado()) GerarRespMonit(AGrupos);
  g.GerarGrupo("/exMedOcup");
}

// The fields are written one by one because resAso may have no value. The exams and the doctor are
// nested here, before aso is closed.
void TevtMonit::GerarAso(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TAso &aso = exMedOcup.aso;
  g.GerarGrupo("aso");
  GerarCampo(g, CampoDe(kAso, "dtAso"), aso);
  if (aso.resAso) GerarCampo(g, CampoDe(kAso, "resAso"), aso);
  GerarExame(AGrupos);
  GerarMedico(AGrupos);
  g.GerarGrupo("/aso");
}

// Every exam in the list is written, and the count is compared with the limit afterwards: 120
// exams give 120 groups and a count of 120 against 99.
void TevtMonit::GerarExame(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TExameCollection &lista = exMedOcup.aso.exame;
  for (int i = 0; i < lista.Count(); ++i) {
    const TExameCollectionItem &e = lista.GetItem(i);
    g.GerarGrupo("exame");
    GerarCampos(g, e, Trecho(kExame, "dtExm", "obsProc"));
    if (e.ordExame) GerarCampo(g, CampoDe(kExame, "ordExame"), e);
    if (e.indResult) GerarCampo(g, CampoDe(kExame, "indResult"), e);
    g.GerarGrupo("/exame");
  }
  AGrupos.AlertaLimite(lista.Count(), cMaxExames, "exame", "Lista de Exames");
}

// Written without any test, so the medico group appears even when the doctor's data is blank,
// unlike respMonit.
void TevtMonit::GerarMedico(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("medico");
  GerarCampos(g, exMedOcup.aso.medico, kMedico);
  g.GerarGrupo("/medico");
}

void TevtMonit::GerarRespMonit(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TRespMonit &r = exMedOcup.respMonit;
  g.GerarGrupo("respMonit");
  // Blanks alone are no CPF.
  if (Preenchido(r.cpfResp)) GerarCampo(g, CampoDe(kRespMonit, "cpfResp"), r);
  GerarCampos(g, r, Trecho(kRespMonit, "nmResp", "ufCRM"));
  g.GerarGrupo("/respMonit");
}

// The name, the CRM number and its state must all be filled, or the whole group is left out. The
// CPF has no say: a CPF alone does not bring the group in, and a missing one does not keep it out.
bool TevtMonit::RespMonitInformado() const {
  const TRespMonit &r = exMedOcup.respMonit;
  return Preenchido(r.nmResp) && Preenchido(r.nrCRM) && Preenchido(r.ufCRM);
}

void TevtMonit::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  TAso &aso = exMedOcup.aso;
  LerCamposIni(AIni, "aso", aso, kAso);
  LerCamposIni(AIni, "exMedOcup", exMedOcup, kExMedOcup);
  // The date only marks which sections exist. Its value is ignored in the callback because kExame
  // has an INI row for dtExm and reads it with the rest.
  LerSecoesNumeradasIni(AIni, "exame", 2, "dtExm", [&](const std::string &ASecao, const std::string &) {
    LerCamposIni(AIni, ASecao, aso.exame.New(), kExame);
  });
  LerCamposIni(AIni, "respMonit", exMedOcup.respMonit, kRespMonit);
  LerCamposIni(AIni, "medico", aso.medico, kMedico);
}

// False means that evtMonit was not found. A document without exMedOcup still returns true, with
// only the identification groups filled. Exams are added to whatever the list already holds, so
// read into a fresh event.
bool TevtMonit::LerXML() {
  TLeitor L;
  L.SetArquivo(XML());
  if (L.LerGrupo(1, "evtMonit").empty()) return false;
  if (!L.LerGrupo(2, "ideEvento").empty()) {
    LerCampos(L, ideEvento, kIdeEvento2);
    // The base class fields have their own table, so they need a second pass over the same group.
    TIdeEvento &base = ideEvento;
    LerCampos(L, base, kIdeEvento);
  }
  if (!L.LerGrupo(2, "ideEmpregador").empty()) {
    TInscricao &inscricao = ideEmpregador;
    LerCampos(L, inscricao, kIdeEmpregador);
  }
  if (!L.LerGrupo(2, "ideVinculo").empty()) LerCampos(L, ideVinculo, kIdeVinculo);
  if (L.LerGrupo(2, "exMedOcup").empty()) return true;
  LerCampos(L, exMedOcup, kExMedOcup);
  TAso &aso = exMedOcup.aso;
  if (!L.LerGrupo(3, "aso").empty()) {
    LerCampos(L, aso, kAso);
    // Exams are nested in aso, at depth 4, and counted from 1 until one is missing; the doctor
    // shares that depth.
    for (int n = 1; !L.LerGrupo(4, "exame", "", n).empty(); ++n) LerCampos(L, aso.exame.New(), kExame);
    if (!L.LerGrupo(4, "medico").empty()) LerCampos(L, aso.medico, kMedico);
  }
  // Back at depth 3, outside the test for aso, so the responsible person is read even when aso is
  // absent.
  if (!L.LerGrupo(3, "respMonit").empty()) LerCampos(L, exMedOcup.respMonit, kRespMonit);
  return true;
}

}  // namespace vero::documents::esocial::s2220
