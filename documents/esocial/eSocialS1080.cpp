/*
 * Writes and reads one port-operator entry through two field tables shared by the XML writer and
 * the INI reader. The identification carries its validity as ordinary fields, so the plain group
 * helpers serve for both groups. The data part is reached through its getter in both directions.
 */
#include "documents/esocial/eSocialS1080.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1080 {

using namespace grupos;
using namespace tabela;

namespace {

using IO = TIdeOperPortuario;
// The CNPJ must be exactly 14 characters, so it goes in without punctuation; the usual form with
// dots, slash and dash has 18.
inline constexpr TDescricaoCampo<IO> kIdeOperPortuario[] = {
    ComIni(Linha<IO>("cnpjOpPortuario", F::fcTexto, 14, 14, M, Membro<&IO::cnpjOpPortuario>()), kTxt),
    ComIni(Linha<IO>("iniValid", F::fcTexto, 7, 7, M, Membro<&IO::iniValid>()), kTxt),
    ComIni(Linha<IO>("fimValid", F::fcTexto, 7, 7, O, Membro<&IO::fimValid>()), kTxt),
};

using DO = TDadosOperPortuario;
// The adjusted rate is a field of its own, not computed here from aliqRat and fap, so whoever
// fills the model must keep the three consistent. Missing numbers in the INI file become 0.
inline constexpr TDescricaoCampo<DO> kDadosOperPortuario[] = {
    ComIni(Linha<DO>("aliqRat", F::fcTexto, 1, 1, M, Cod<&DO::aliqRat, AliqRatToStr, StrToAliqRat>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<DO>("fap", F::fcDecimal4, 1, 5, M, Membro<&DO::fap>()), TTipoIni::Numero, "0"),
    ComIni(Linha<DO>("aliqRatAjust", F::fcDecimal4, 1, 5, M, Membro<&DO::aliqRatAjust>()), TTipoIni::Numero, "0"),
};

}  // namespace

void TEvtTabOperPort::GerarIdeOperPortuario(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideOperPortuario", infoOperPortuario.ideOperPortuario, kIdeOperPortuario);
}

void TEvtTabOperPort::GerarDadosOperPortuario(TGruposeSocial& AGrupos) {
  // Through the getter: an event with no data still writes the group.
  GerarGrupoCampos(AGrupos, "dadosOperPortuario", infoOperPortuario.dadosOperPortuario(), kDadosOperPortuario);
}

void TEvtTabOperPort::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideOperPortuario", infoOperPortuario.ideOperPortuario, kIdeOperPortuario);
}

// Asking the getter creates the data part if needed, so it exists after an INI read even when the
// section is empty.
void TEvtTabOperPort::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "dadosOperPortuario", infoOperPortuario.dadosOperPortuario(), kDadosOperPortuario);
}

}  // namespace vero::documents::esocial::s1080
