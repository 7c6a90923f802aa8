/*
 * Writes the toxicological event's groups and fills its members from an INI file. Both directions
 * share kToxicologico, whose rows bind an element or key name to a member, so a renamed row
 * changes the XML and the INI together. The worker's link has a table for the INI alone, because
 * AGrupos writes that group.
 */
#include "documents/esocial/vkesS2221.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2221 {

using namespace grupos;

namespace {

// The shared yes/no reading takes a blank for "N"; these keys read a blank
// as any text outside the table, the first value, "S".
tpSimNao StrToSimNaoOuSim(bool &ok, std::string_view ATexto) {
  // A value of spaces only trims to empty and gives tpSim with ok false; any other text goes on to
  // StrToSimNao untrimmed.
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

// Written in the layout's order; the INI reads every row, indRecusa too.
using TX = TToxicologico;
// indRecusa is a CampoIni row without a Linha, so it has no XML type or length. Its fallback text
// is "N", while a blank value gives tpSim.
inline constexpr TDescricaoCampo<TX> kToxicologico[] = {
    ComIni(Linha<TX>("dtExame", F::fcData, 10, 10, M, Data<&TX::dtExame>()), TTipoIni::Data, "0"),
    ComIni(Linha<TX>("cnpjLab", F::fcTexto, 1, 14, O, Membro<&TX::cnpjLab>()), TTipoIni::Texto),
    ComIni(Linha<TX>("codSeqExame", F::fcTexto, 1, 11, O, Membro<&TX::codSeqExame>()), TTipoIni::Texto),
    ComIni(Linha<TX>("nmMed", F::fcTexto, 1, 70, O, Membro<&TX::nmMed>()), TTipoIni::Texto),
    ComIni(Linha<TX>("nrCRM", F::fcTexto, 1, 8, O, Membro<&TX::nrCRM>()), TTipoIni::Texto),
    ComIni(Linha<TX>("ufCRM", F::fcTexto, 1, 2, O, Membro<&TX::ufCRM>()), TTipoIni::Texto),
    CampoIni<TX>("indRecusa", TTipoIni::Codigo, Codigo<&TX::indRecusa, SimNaoToStr, StrToSimNaoOuSim>(), "N"),
};

}  // namespace

void TEvtToxic::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true, false);
  GerarToxicologico(AGrupos);
}

// Opens and closes the group whatever the members hold, so an event without exam data still
// carries toxicologico.
void TEvtToxic::GerarToxicologico(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("toxicologico");
  GerarCampos(g, toxicologico, kToxicologico);
  g.GerarGrupo("/toxicologico");
}

// Neither section is tested for presence first, so both tables are run on each load.
void TEvtToxic::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  LerCamposIni(AIni, "toxicologico", toxicologico, kToxicologico);
}

}  // namespace vero::documents::esocial::s2221
