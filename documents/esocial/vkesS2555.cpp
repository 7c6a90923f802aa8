/*
 * Writes one group of two text fields to the XML and fills the event from an INI file. One table,
 * kIdeProc, serves both directions, so a row changed there changes what is written and what is
 * read. The INI reading also fills the employer, which has a table for that direction alone.
 */
#include "documents/esocial/vkesS2555.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2555 {

using namespace grupos;

namespace {

using IP = TIdeProc;
inline constexpr TDescricaoCampo<IP> kIdeProc[] = {
    ComIni(Linha<IP>("nrProcTrab", F::fcTexto, 15, 20, M, Membro<&IP::nrProcTrab>()), TTipoIni::Texto),
    ComIni(Linha<IP>("perApurPgto", F::fcTexto, 1, 7, M, Membro<&IP::perApurPgto>()), TTipoIni::Texto),
};

// tpInsc has no default here; the conversion gives the first type for an
// empty text, as the frame's "1" does.
inline constexpr TDescricaoCampo<TInscricao> kIdeEmpregadorIni[] = {
    CampoIni<TInscricao>("tpInsc", TTipoIni::Codigo, Codigo<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>()),
    CampoIni<TInscricao>("nrInsc", TTipoIni::Texto, Membro<&TInscricao::nrInsc>()),
};

}  // namespace

void TEvtConsolidContProc::GerarIdeProc(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideProc");
  GerarCampos(g, ideProc, kIdeProc);
  g.GerarGrupo("/ideProc");
}

void TEvtConsolidContProc::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  // Bound as TInscricao so that the object passed on has the type the rows of kIdeEmpregadorIni
  // are declared for.
  TInscricao &inscricao = ideEmpregador;
  LerCamposIni(AIni, "ideEmpregador", inscricao, kIdeEmpregadorIni);
  LerCamposIni(AIni, "ideProc", ideProc, kIdeProc);
}

}  // namespace vero::documents::esocial::s2555
