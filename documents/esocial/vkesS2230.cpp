/*
 * Writes a temporary leave as XML groups and fills it from an INI file. GerarDados sends the
 * worker's link and then infoAfastamento, whose start, rectification and end are each guarded by a
 * value of their own, so an unfilled part leaves no group behind. LerDadosIni fills those same
 * parts and also the medical certificates, which the writer does not touch. The field tables serve
 * both directions, except that a table whose name ends in Ini is used for the INI alone.
 */
#include "documents/esocial/vkesS2230.h"

#include <cstdint>
#include <string>

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial::s2230 {

using namespace grupos;

namespace {

// The shared yes/no reading takes a blank for "N"; these keys read a blank
// as any text outside the table, the first value, "S".
tpSimNao StrToSimNaoOuSim(bool &ok, std::string_view ATexto) {
  // Trimming first makes spaces count as blank: "  " gives tpSim with ok false, while "N" is
  // passed on to StrToSimNao.
  if (vero::rtl::Trim(std::string(ATexto)).empty()) {
    ok = false;
    return tpSimNao::tpSim;
  }
  return StrToSimNao(ok, ATexto);
}

using IV = TIdeVinculo;
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", TTipoIni::Texto, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("nisTrab", TTipoIni::Texto, Membro<&IV::nisTrab>()),
    CampoIni<IV>("matricula", TTipoIni::Texto, Membro<&IV::matricula>()),
    CampoIni<IV>("codCateg", TTipoIni::Inteiro, Membro<&IV::codCateg>(), "0"),
};

// "00" is no code: it gives the first reason.
using AF = TAfastamento;
// Covers the members of the base class TAfastamento. Those that tiniAfastamento adds are in
// kIniAfastamento, and both tables are read from the same INI section.
inline constexpr TDescricaoCampo<AF> kAfastamentoIni[] = {
    CampoIni<AF>("dtIniAfast", TTipoIni::Data, Data<&AF::dtIniAfast>(), "0"),
    CampoIni<AF>("codMotAfast", TTipoIni::Codigo, Codigo<&AF::codMotAfast, CodMotAfastToStr, StrToCodMotAfast>(),
                 "00"),
};

using IA = tiniAfastamento;
// The INI reading runs the whole table, but the writer picks its rows by name, because two of them
// depend on the reason for the leave. A row added here is therefore read at once, yet is written
// only after GerarInfoAfastamento names it.
inline constexpr TDescricaoCampo<IA> kIniAfastamento[] = {
    ComIni(Linha<IA>("infoMesmoMtv", F::fcTexto, 1, 1, O,
                     Cod<&IA::infoMesmoMtv, SimNaoToStr, StrToSimNaoOuSim>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<IA>("tpAcidTransito", F::fcTexto, 1, 1, O,
                     Cod<&IA::tpAcidTransito, TpAcidTransitoToStr, StrToTpAcidTransito>()),
           TTipoIni::Codigo, "4"),
    ComIni(Linha<IA>("observacao", F::fcTexto, 1, 255, O, Membro<&IA::observacao>()), TTipoIni::Texto),
};

using PA = TperAquis;
// dtFim may be missing, so the writer picks these two rows by name and tests each date on its own.
inline constexpr TDescricaoCampo<PA> kPerAquis[] = {
    ComIni(Linha<PA>("dtInicio", F::fcData, 10, 10, M, Data<&PA::dtInicio>()), TTipoIni::Data, "0"),
    ComIni(Linha<PA>("dtFim", F::fcData, 10, 10, O, Data<&PA::dtFim>()), TTipoIni::Data, "0"),
};

// An empty indRemunCargo gives the first value, "S".
using ME = TinfoMandElet;
inline constexpr TDescricaoCampo<ME> kInfoMandElet[] = {
    ComIni(Linha<ME>("cnpjMandElet", F::fcTexto, 14, 14, M, Membro<&ME::cnpjMandElet>()), TTipoIni::Texto),
    ComIni(Linha<ME>("indRemunCargo", F::fcTexto, 1, 1, O,
                     Cod<&ME::indRemunCargo, SimNaoToStr, StrToSimNaoOuSim>()),
           TTipoIni::Codigo),
};

using IC = TinfoCessao;
inline constexpr TDescricaoCampo<IC> kInfoCessao[] = {
    ComIni(Linha<IC>("cnpjCess", F::fcTexto, 14, 14, M, Membro<&IC::cnpjCess>()), TTipoIni::Texto),
    ComIni(Linha<IC>("infOnus", F::fcTexto, 1, 1, M, Cod<&IC::infOnus, InfOnusToStr, StrToInfOnus>()),
           TTipoIni::Codigo, "1"),
};

using MS = TinfoMandSind;
inline constexpr TDescricaoCampo<MS> kInfoMandSind[] = {
    ComIni(Linha<MS>("cnpjSind", F::fcTexto, 14, 14, M, Membro<&MS::cnpjSind>()), TTipoIni::Texto),
    ComIni(Linha<MS>("infOnusRemun", F::fcTexto, 1, 1, M,
                     Cod<&MS::infOnusRemun, InfOnusRemunToStr, StrToInfOnusRemun>()),
           TTipoIni::Codigo, "1"),
};

using IR = TinfoRetif;
inline constexpr TDescricaoCampo<IR> kInfoRetif[] = {
    ComIni(Linha<IR>("origRetif", F::fcInteiro, 1, 1, M, Membro<&IR::origRetif>()), TTipoIni::Inteiro, "1"),
    ComIni(Linha<IR>("tpProc", F::fcTexto, 1, 1, O, Cod<&IR::tpProc, TpProcToStr, StrToTpProc>()), TTipoIni::Codigo,
           "1"),
    ComIni(Linha<IR>("nrProc", F::fcTexto, 1, 20, O, Membro<&IR::nrProc>()), TTipoIni::Texto),
};

using FA = TfimAfastamento;
inline constexpr TDescricaoCampo<FA> kFimAfastamento[] = {
    ComIni(Linha<FA>("dtTermAfast", F::fcData, 10, 10, M, Data<&FA::dtTermAfast>()), TTipoIni::Data, "0"),
};

using AT = TinfoAtestadoItem;
// Together with kEmitenteIni this fills a certificate from two INI sections that carry the same
// number.
inline constexpr TDescricaoCampo<AT> kInfoAtestadoIni[] = {
    CampoIni<AT>("codCID", TTipoIni::Texto, Membro<&AT::codCID>()),
    CampoIni<AT>("qtdDiasAfast", TTipoIni::Inteiro, Membro<&AT::qtdDiasAfast>(), "0"),
};

// ideOC raises on a code outside its table.
using EM = TEmitente;
// The key is spelled nrOc while the member is nrOC; the text in the table is what the INI file
// must use.
inline constexpr TDescricaoCampo<EM> kEmitenteIni[] = {
    CampoIni<EM>("nmEmit", TTipoIni::Texto, Membro<&EM::nmEmit>()),
    CampoIni<EM>("ideOC", TTipoIni::Codigo, Codigo<&EM::ideOC, IdeOCToStr, StrToIdeOC>(), "1"),
    CampoIni<EM>("nrOc", TTipoIni::Texto, Membro<&EM::nrOC>()),
    CampoIni<EM>("ufOC", TTipoIni::Texto, Membro<&EM::ufOC>(), "SP"),
};

// Only mtv01 and mtv03 let infoMesmoMtv and tpAcidTransito into the XML. For another reason both
// stay out, even when they are filled.
bool MotivoDeAcidenteOuDoenca(tpCodMotAfast AMotivo) {
  return AMotivo == tpCodMotAfast::mtv01 || AMotivo == tpCodMotAfast::mtv03;
}

}  // namespace

void TEvtAfastTemp::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true, false);
  GerarInfoAfastamento(AGrupos);
}

// Writes infoAfastamento in every case and lets each part decide whether it appears. With
// dtIniAfast 0, origRetif 0 and an end date set, the group holds fimAfastamento alone. The parts
// are written in the order start, rectification, end.
void TEvtAfastTemp::GerarInfoAfastamento(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const tiniAfastamento &ini = infoAfastamento.iniAfastamento;
  g.GerarGrupo("infoAfastamento");
  // Only a value of exactly 0 counts as no start here, while perAquis and fimAfastamento ask for a
  // date above 0. Without a start, all that hangs on it is left out too, the cession and the
  // mandates included.
  if (ini.dtIniAfast != 0) {
    g.GerarGrupo("iniAfastamento");
    // The base reference gives GerarCampos the type that kAfastamento describes, as the table
    // covers TAfastamento and not the derived class.
    const TAfastamento &base = ini;
    GerarCampos(g, base, kAfastamento);
    if (MotivoDeAcidenteOuDoenca(ini.codMotAfast)) {
      GerarCampo(g, CampoDe(kIniAfastamento, "infoMesmoMtv"), ini);
      // tat4 is also the member's initial value, so an untouched tpAcidTransito writes nothing.
      if (ini.tpAcidTransito != tpTpAcidTransito::tat4) GerarCampo(g, CampoDe(kIniAfastamento, "tpAcidTransito"), ini);
    }
    GerarCampo(g, CampoDe(kIniAfastamento, "observacao"), ini);
    // The start date decides for the whole group: a dtFim without a dtInicio is not written.
    if (ini.perAquis.dtInicio > 0) {
      g.GerarGrupo("perAquis");
      GerarCampo(g, CampoDe(kPerAquis, "dtInicio"), ini.perAquis);
      if (ini.perAquis.dtFim > 0) GerarCampo(g, CampoDe(kPerAquis, "dtFim"), ini.perAquis);
      g.GerarGrupo("/perAquis");
    }
    // The CNPJ is the switch, since indRemunCargo starts as tpSim and cannot show whether the part
    // was filled.
    if (!ini.infoMandElet.cnpjMandElet.empty()) {
      g.GerarGrupo("infoMandElet");
      GerarCampos(g, ini.infoMandElet, kInfoMandElet);
      g.GerarGrupo("/infoMandElet");
    }
    // Both calls write inside iniAfastamento, so they must come before the line that closes it.
    GerarInfoCessao(AGrupos);
    GerarInfoMandSind(AGrupos);
    g.GerarGrupo("/iniAfastamento");
  }
  GerarInfoRetif(AGrupos);
  GerarFimAfastamento(AGrupos);
  g.GerarGrupo("/infoAfastamento");
}

// Writes nothing without a CNPJ. infOnus has an initial value, so it cannot tell a filled part
// from an untouched one.
void TEvtAfastTemp::GerarInfoCessao(TGruposeSocial &AGrupos) {
  const TinfoCessao &c = infoAfastamento.iniAfastamento.infoCessao;
  if (c.cnpjCess.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoCessao");
  GerarCampos(g, c, kInfoCessao);
  g.GerarGrupo("/infoCessao");
}

// Works as GerarInfoCessao does: cnpjSind decides, and infOnusRemun alone does not open the group.
void TEvtAfastTemp::GerarInfoMandSind(TGruposeSocial &AGrupos) {
  const TinfoMandSind &s = infoAfastamento.iniAfastamento.infoMandSind;
  if (s.cnpjSind.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoMandSind");
  GerarCampos(g, s, kInfoMandSind);
  g.GerarGrupo("/infoMandSind");
}

// origRetif starts at 0, and 0 or less means there is no rectification, so tpProc and nrProc are
// then ignored.
void TEvtAfastTemp::GerarInfoRetif(TGruposeSocial &AGrupos) {
  const TinfoRetif &r = infoAfastamento.infoRetif;
  if (r.origRetif <= 0) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoRetif");
  GerarCampos(g, r, kInfoRetif);
  g.GerarGrupo("/infoRetif");
}

void TEvtAfastTemp::GerarFimAfastamento(TGruposeSocial &AGrupos) {
  const TfimAfastamento &f = infoAfastamento.fimAfastamento;
  if (!(f.dtTermAfast > 0)) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("fimAfastamento");
  GerarCampos(g, f, kFimAfastamento);
  g.GerarGrupo("/fimAfastamento");
}

// Most optional parts are read only if SecaoIniPresente finds the section by its key value;
// otherwise the part keeps what it held. The names tested are the same values on which the writer
// later decides, apart from perAquis, which is read without a test.
void TEvtAfastTemp::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  tiniAfastamento &ini = infoAfastamento.iniAfastamento;
  if (SecaoIniPresente(AIni, "iniAfastamento", "dtIniAfast")) {
    // One section is read in two passes, first the date and the reason into the base class and
    // then the added members into the derived one.
    TAfastamento &base = ini;
    LerCamposIni(AIni, "iniAfastamento", base, kAfastamentoIni);
    LerCamposIni(AIni, "iniAfastamento", ini, kIniAfastamento);
  }
  // Counted from 1 in as many digits as the number needs ("emitente10"
  // follows "emitente9", never cut back to "emitente1"): the list ends only
  // at a missing name.
  LerSecoesCrescentesIni(AIni, "emitente", 1, "nmEmit", [&](const std::string &emitente, const std::string &) {
    // Each issuer section makes one certificate, and both reads below fill that same item. This
    // stands outside the iniAfastamento test, so certificates are read even when that section is
    // missing.
    TinfoAtestadoItem &item = ini.infoAtestado().New();
    // substr(8) drops the eight letters of "emitente", so "emitente10" takes its certificate from
    // "infoAtestado10".
    LerCamposIni(AIni, "infoAtestado" + emitente.substr(8), item, kInfoAtestadoIni);
    LerCamposIni(AIni, emitente, item.emitente(), kEmitenteIni);
  });
  // No presence test is needed here: the date's fallback is "0", and the writer leaves perAquis
  // out unless dtInicio is above 0.
  LerCamposIni(AIni, "perAquis", ini.perAquis, kPerAquis);
  if (SecaoIniPresente(AIni, "infoCessao", "cnpjCess")) LerCamposIni(AIni, "infoCessao", ini.infoCessao, kInfoCessao);
  if (SecaoIniPresente(AIni, "infoMandSind", "cnpjSind"))
    LerCamposIni(AIni, "infoMandSind", ini.infoMandSind, kInfoMandSind);
  if (SecaoIniPresente(AIni, "infoMandElet", "cnpjMandElet"))
    LerCamposIni(AIni, "infoMandElet", ini.infoMandElet, kInfoMandElet);
  if (SecaoIniPresente(AIni, "infoRetif", "origRetif"))
    LerCamposIni(AIni, "infoRetif", infoAfastamento.infoRetif, kInfoRetif);
  if (SecaoIniPresente(AIni, "fimAfastamento", "dtTermAfast"))
    LerCamposIni(AIni, "fimAfastamento", infoAfastamento.fimAfastamento, kFimAfastamento);
}

}  // namespace vero::documents::esocial::s2230
