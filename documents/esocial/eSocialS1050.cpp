/*
 * Writes and reads one working-hours entry through two field tables, one for the schedule code and
 * one for its times. The period helpers add the validity around the code, and the plain group
 * helpers handle the data. XML group names and INI section names are the same.
 */
#include "documents/esocial/eSocialS1050.h"

#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1050 {

using namespace grupos;
using namespace tabela;

namespace {

inline constexpr TDescricaoCampo<TideHorContratual> kIdeHorContratual[] = {
    ComIni(Linha<TideHorContratual>("codHorContrat", F::fcTexto, 1, 30, M,
                                    Membro<&TideHorContratual::codHorContrat>()),
           kTxt),
};

using DH = TDadosHorContratual;
// Times are text of exactly four characters: "0800" fits, "08:00" has five and does not.
// durJornada is a number of up to four digits taken from the model as it stands; nothing here
// derives it from the entry and exit times, so the caller must keep the three consistent.
inline constexpr TDescricaoCampo<DH> kDadosHorContratual[] = {
    ComIni(Linha<DH>("hrEntr", F::fcTexto, 4, 4, M, Membro<&DH::hrEntr>()), kTxt),
    ComIni(Linha<DH>("hrSaida", F::fcTexto, 4, 4, M, Membro<&DH::hrSaida>()), kTxt),
    ComIni(Linha<DH>("durJornada", F::fcInteiro, 1, 4, M, Membro<&DH::durJornada>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<DH>("perHorFlexivel", F::fcTexto, 1, 1, M, Cod<&DH::perHorFlexivel, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
};

}  // namespace

void TEvtTabHorTur::GerarIdeHorContratual(TGruposeSocial& AGrupos) {
  GerarIdentificacaoPeriodo(AGrupos, "ideHorContratual", infoHorContratual.ideHorContratual, kIdeHorContratual);
}

// The getter runs on the non-const model before as_const is applied, so the data part exists by
// the time the group is written.
void TEvtTabHorTur::GerarDadosHorContratual(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "dadosHorContratual", std::as_const(infoHorContratual.dadosHorContratual()),
                   kDadosHorContratual);
}

void TEvtTabHorTur::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdentificacaoPeriodoIni(AIni, "ideHorContratual", infoHorContratual.ideHorContratual, kIdeHorContratual);
}

void TEvtTabHorTur::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "dadosHorContratual", infoHorContratual.dadosHorContratual(), kDadosHorContratual);
}

}  // namespace vero::documents::esocial::s1050
