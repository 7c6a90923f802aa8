/*
 * Writes and reads the exclusion of a labour-process event. Writing filters the rows of
 * kIdeProcTrab by the excluded type and the layout version, while the INI reading takes all four
 * fields whatever the type. A field may therefore hold a value from the INI and still be left out
 * of the XML.
 */
#include "documents/esocial/vkesS3500.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s3500 {

using namespace grupos;

namespace {

using I = TTipoIni;

using IE = TInfoExclusao;
inline constexpr TDescricaoCampo<IE> kInfoExclusao[] = {
    ComIni(Linha<IE>("tpEvento", F::fcTexto, 1, 6, M,
                     Cod<&IE::tpEvento, TipoEventoESocialToStr, StrToTipoEventoESocial>()),
           I::Codigo),
    ComIni(Linha<IE>("nrRecEvt", F::fcTexto, 1, 40, M, Membro<&IE::nrRecEvt>()), I::Texto),
};

// Written in this order; which rows go depends on the excluded type.
using PT = TIdeProcTrab;
// The INI table picks its rows from here by tag, so a tag renamed here must be renamed there and
// in the filter of GerarDados.
inline constexpr TDescricaoCampo<PT> kIdeProcTrab[] = {
    ComIni(Linha<PT>("nrProcTrab", F::fcTexto, 20, 20, M, Membro<&PT::nrProcTrab>()), I::Texto),
    ComIni(Linha<PT>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&PT::cpfTrab>()), I::Texto),
    ComIni(Linha<PT>("perApurPgto", F::fcTexto, 7, 7, M, Membro<&PT::perApurPgto>()), I::Texto),
    ComIni(Linha<PT>("ideSeqProc", F::fcInteiro, 1, 3, O, Membro<&PT::ideSeqProc>()), I::Inteiro, "0"),
};
// The INI reads them in another order.
inline constexpr TDescricaoCampo<PT> kIdeProcTrabIni[] = {
    CampoDe(kIdeProcTrab, "cpfTrab"),
    CampoDe(kIdeProcTrab, "nrProcTrab"),
    CampoDe(kIdeProcTrab, "perApurPgto"),
    CampoDe(kIdeProcTrab, "ideSeqProc"),
};

}  // namespace

void TEvtExcProcTrab::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInfoExclusao &ie = infoExclusao;
  const bool s2500 = ie.tpEvento == TTipoEvento::teS2500;
  const bool s2501 = ie.tpEvento == TTipoEvento::teS2501;
  g.GerarGrupo("infoExclusao");
  GerarCampos(g, ie, kInfoExclusao);
  g.GerarGrupo("ideProcTrab");
  // The filter goes by tag, and a row with no test of its own passes for every type. At S-1.3,
  // teS2500 lets through nrProcTrab, cpfTrab and ideSeqProc; teS2501 lets through nrProcTrab,
  // perApurPgto and ideSeqProc; another type leaves nrProcTrab alone.
  GerarCampos(g, ie.ideProcTrab, kIdeProcTrab, {}, [&](const TDescricaoCampo<PT> &c) {
    if (c.Tag == "cpfTrab") return s2500;
    if (c.Tag == "perApurPgto") return s2501;
    if (c.Tag == "ideSeqProc") return (s2500 || s2501) && VersaoDF >= TVersaoeSocial::veS01_03_00;
    return true;
  });
  g.GerarGrupo("/ideProcTrab");
  g.GerarGrupo("/infoExclusao");
}

void TEvtExcProcTrab::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "infoExclusao", infoExclusao, kInfoExclusao);
  LerCamposIni(AIni, "ideProcTrab", infoExclusao.ideProcTrab, kIdeProcTrabIni);
}

}  // namespace vero::documents::esocial::s3500
