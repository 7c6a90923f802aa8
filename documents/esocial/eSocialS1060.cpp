/*
 * Writes one work-environment entry to XML and reads it back from INI or from the event's own XML.
 * Two field tables drive all three directions, so a changed row affects writing and both readers
 * at once. LerXML also works out the launch mode from the element found around the entry, which
 * the field tables do not cover.
 */
#include "documents/esocial/eSocialS1060.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1060 {

using namespace grupos;
using namespace tabela;

namespace {

using IA = TIdeAmbiente;
// The validity is listed here because TIdeAmbiente holds it directly and does not inherit
// TIdePeriodo. Both ends are seven characters, as in "2018-01", and only the end may be left out.
inline constexpr TDescricaoCampo<IA> kIdeAmbiente[] = {
    ComIni(Linha<IA>("codAmb", F::fcTexto, 1, 30, M, Membro<&IA::codAmb>()), kTxt),
    ComIni(Linha<IA>("iniValid", F::fcTexto, 7, 7, M, Membro<&IA::iniValid>()), kTxt),
    ComIni(Linha<IA>("fimValid", F::fcTexto, 7, 7, O, Membro<&IA::fimValid>()), kTxt),
};

// tpInsc always has a code, so it is always written.
using DA = TDadosAmbiente;
inline constexpr TDescricaoCampo<DA> kDadosAmbiente[] = {
    ComIni(Linha<DA>("nmAmb", F::fcTexto, 1, 100, M, Membro<&DA::nmAmb>()), kTxt),
    ComIni(Linha<DA>("dscAmb", F::fcTexto, 1, 8000, M, Membro<&DA::dscAmb>()), kTxt),
    ComIni(Linha<DA>("localAmb", F::fcTexto, 1, 1, M, Cod<&DA::localAmb, LocalAmbToStr, StrToLocalAmb>()), kCod,
           "1"),
    ComIni(Linha<DA>("tpInsc", F::fcTexto, 1, 1, O, Cod<&DA::tpInsc, TpInscToStr, StrToTpInsc>()), kCod, "1"),
    ComIni(Linha<DA>("nrInsc", F::fcTexto, 1, 15, O, Membro<&DA::nrInsc>()), kTxt),
    ComIni(Linha<DA>("codLotacao", F::fcTexto, 1, 30, O, Membro<&DA::codLotacao>()), kTxt),
};

}  // namespace

void TEvtTabAmbiente::GerarIdeAmbiente(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideAmbiente", infoAmbiente.ideAmbiente, kIdeAmbiente);
}

void TEvtTabAmbiente::GerarDadosAmbiente(TGruposeSocial& AGrupos) {
  // Through the getter: an event with no data still writes the group.
  GerarGrupoCampos(AGrupos, "dadosAmbiente", infoAmbiente.dadosAmbiente(), kDadosAmbiente);
}

void TEvtTabAmbiente::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideAmbiente", infoAmbiente.ideAmbiente, kIdeAmbiente);
}

void TEvtTabAmbiente::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "dadosAmbiente", infoAmbiente.dadosAmbiente(), kDadosAmbiente);
}

bool TEvtTabAmbiente::LerXML() {
  // Each group is the first of its tag anywhere in the text.
  TLeitor L;
  // The reader works on the event's stored XML, so that text must be set before LerXML is called.
  L.SetArquivo(XML());
  LerCabecalhoXML(L, 1);
  // The getter is called only once the group is found, so reading a text without data does not add
  // an empty part.
  if (!L.LerGrupo(1, "dadosAmbiente").empty()) LerCampos(L, infoAmbiente.dadosAmbiente(), kDadosAmbiente);
  if (!L.LerGrupo(1, "ideAmbiente").empty()) LerCampos(L, infoAmbiente.ideAmbiente, kIdeAmbiente);
  // Inclusion is the fallback and overwrites any earlier mode; alteration is tested before
  // exclusion and wins if both are present.
  ModoLancamento = tpModoLancamento::mlInclusao;
  if (!L.LerGrupo(1, "alteracao").empty()) {
    ModoLancamento = tpModoLancamento::mlAlteracao;
    // Looked for only inside an alteration. Without the group the getter is not called, and a new
    // validity from earlier is kept.
    if (!L.LerGrupo(2, "novaValidade").empty()) LerCampos(L, infoAmbiente.novaValidade(), kIdePeriodo);
  } else if (!L.LerGrupo(1, "exclusao").empty()) {
    ModoLancamento = tpModoLancamento::mlExclusao;
  }
  // The result is true whichever groups were found, so it says nothing about how much was filled
  // in.
  return true;
}

}  // namespace vero::documents::esocial::s1060
