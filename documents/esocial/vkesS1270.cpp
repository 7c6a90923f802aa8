/*
 * Writes a flat list of remuneration items to XML and reads it back from numbered INI sections. A
 * single table gives each field its element name, limits, accessors and INI type, so a row added
 * there takes effect in both directions. The items have no child lists, so no counters are passed
 * on.
 */
#include "documents/esocial/vkesS1270.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1270 {

using namespace grupos;

namespace {

using I = TTipoIni;
using R = TRemunAvNPItem;
constexpr F D2 = F::fcDecimal2;

// The XML elements of one item, each also its INI key.
inline constexpr TDescricaoCampo<R> kRemunAvNP[] = {
    ComIni(Linha<R>("tpInsc", F::fcInteiro, 1, 1, M, Cod<&R::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo),
    ComIni(Linha<R>("nrInsc", F::fcTexto, 1, 15, M, Membro<&R::nrInsc>()), I::Texto),
    ComIni(Linha<R>("codLotacao", F::fcTexto, 1, 30, M, Membro<&R::codLotacao>()), I::Texto),
    ComIni(Linha<R>("vrBcCp00", D2, 1, 14, M, Membro<&R::vrBcCp00>()), I::Numero),
    ComIni(Linha<R>("vrBcCp15", D2, 1, 14, M, Membro<&R::vrBcCp15>()), I::Numero),
    ComIni(Linha<R>("vrBcCp20", D2, 1, 14, M, Membro<&R::vrBcCp20>()), I::Numero),
    ComIni(Linha<R>("vrBcCp25", D2, 1, 14, M, Membro<&R::vrBcCp25>()), I::Numero),
    ComIni(Linha<R>("vrBcCp13", D2, 1, 14, M, Membro<&R::vrBcCp13>()), I::Numero),
    ComIni(Linha<R>("vrBcFgts", D2, 1, 14, M, Membro<&R::vrBcFgts>()), I::Numero),
    ComIni(Linha<R>("vrDescCP", D2, 1, 14, M, Membro<&R::vrDescCP>()), I::Numero),
};

}  // namespace

// The items get no enclosing list group: each one is its own remunAvNP element, and an empty list
// writes none.
void TEvtContratAvNP::GerarRemunAvNP(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TRemunAvNPItem &r : remunAvNP) {
    g.GerarGrupo("remunAvNP");
    GerarCampos(g, r, kRemunAvNP);
    g.GerarGrupo("/remunAvNP");
  }
  // The limit of 999 matches the three-digit counter used for the INI sections. Items beyond it
  // are still written, since the check follows the loop.
  AGrupos.AlertaLimite(remunAvNP.Count(), 999, "remunAvNP", "Lista de Remuneração");
}

void TEvtContratAvNP::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  // Sections run "remunAvNP001", "remunAvNP002" and so on, with tpInsc as the stop key. Each adds
  // an item to the list, which is not emptied first.
  LerSecoesNumeradasIni(AIni, "remunAvNP", 3, "tpInsc", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, remunAvNP.New(), kRemunAvNP);
  });
}

}  // namespace vero::documents::esocial::s1270
