/*
 * Writes the closing of a period's events as XML and fills the same model from INI text. Both
 * directions share the table kInfoFech: GerarInfoFech picks rows from it by name and puts the
 * optional ones under conditions of their own, while LerDadosIni hands it over whole. GerarXML
 * wraps the frame's generation so that a failure also names the person responsible, whom
 * LerDadosIni may have filled in.
 */
#include "documents/esocial/vkesS1299.h"

#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::esocial::s1299 {

using namespace grupos;

namespace {

// Must be the same line break the frame puts after the ID, or GerarXML finds no match and adds no
// name.
constexpr std::string_view cQuebra = "\r\n";

using IF = TInfoFech;
constexpr TTipoIni C = TTipoIni::Codigo;
// Row order matters: the writer takes the unbroken run from evtRemun to evtInfoComplPer.
// compSemMovto lies outside that run and is read from the INI without being written.
inline constexpr TDescricaoCampo<IF> kInfoFech[] = {
    ComIni(Linha<IF>("evtRemun", F::fcTexto, 1, 1, M, Cod<&IF::evtRemun, SimNaoToStr, StrToSimNao>()), C, "S"),
    ComIni(Linha<IF>("evtPgtos", F::fcTexto, 1, 1, M, Cod<&IF::evtPgtos, SimNaoToStr, StrToSimNao>()), C, "S"),
    CampoIni<IF>("evtAqProd", C, Cod<&IF::evtAqProd, SimNaoToStr, StrToSimNao>(), "S"),
    ComIni(Linha<IF>("evtComProd", F::fcTexto, 1, 1, M, Cod<&IF::evtComProd, SimNaoToStr, StrToSimNao>()), C, "S"),
    ComIni(Linha<IF>("evtContratAvNP", F::fcTexto, 1, 1, M, Cod<&IF::evtContratAvNP, SimNaoToStr, StrToSimNao>()),
           C, "S"),
    ComIni(Linha<IF>("evtInfoComplPer", F::fcTexto, 1, 1, M, Cod<&IF::evtInfoComplPer, SimNaoToStr, StrToSimNao>()),
           C, "S"),
    CampoIni<IF>("compSemMovto", TTipoIni::Texto, Membro<&IF::compSemMovto>()),
    ComIni(Linha<IF>("indExcApur1250", F::fcTexto, 1, 1, M,
                     Cod<&IF::indExcApur1250, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           C, "S"),
    ComIni(Linha<IF>("transDCTFWeb", F::fcTexto, 1, 1, M,
                     Cod<&IF::transDCTFWeb, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           C, "N"),
    // "S", not "N": a closing is not validated unless the caller says so.
    ComIni(Linha<IF>("naoValid", F::fcTexto, 1, 1, O,
                     Cod<&IF::naoValid, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           C, "S"),
};

// Year and month of "yyyy-mm" side by side, compared as text: the
// exclusion of rural purchases ended with June 2021.
bool AteJunho2021(const std::string &APerApur) {
  std::string anoMes = APerApur.substr(0, 4);
  // Without the size test substr would throw on a text shorter than five characters.
  if (APerApur.size() > 5) anoMes += APerApur.substr(5, 2);
  // "2021-06" gives "202106" and passes, "2021-07" gives "202107" and fails; a bare "2021" sorts
  // before both and passes.
  return anoMes <= "202106";
}

}  // namespace

bool TEvtFechaEvPer::GerarXML() {
  try {
    return GerarUnidade();
  } catch (const std::exception &e) {
    // The frame's message, with the person responsible on a line of its own.
    const std::string inicio = "ID: " + Id + std::string(cQuebra);
    std::string texto = e.what();
    // A message without the ID prefix goes on unchanged, with its original type; the others leave
    // as vero::rtl::Exception.
    if (texto.rfind(inicio, 0) != 0) throw;
    texto.insert(inicio.size(), "Nome Resp.: " + ideRespInf.nmResp + std::string(cQuebra));
    throw vero::rtl::Exception(texto);
  }
}

void TEvtFechaEvPer::GerarInfoFech(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInfoFech &f = infoFech;
  g.GerarGrupo("infoFech");
  GerarCampos(g, f, Trecho(kInfoFech, "evtRemun", "evtInfoComplPer"));
  if (f.indExcApur1250 != tpSimNaoFacultativo::snfNada && ideEvento.indApuracao == tpIndApuracao::iapuMensal &&
      AteJunho2021(ideEvento.perApur))
    GerarCampo(g, CampoDe(kInfoFech, "indExcApur1250"), f);
  // Unlike indExcApur1250, which may go out with either informed value, transDCTFWeb and naoValid
  // are written for snfSim alone.
  if (f.transDCTFWeb == tpSimNaoFacultativo::snfSim) GerarCampo(g, CampoDe(kInfoFech, "transDCTFWeb"), f);
  if (f.naoValid == tpSimNaoFacultativo::snfSim) GerarCampo(g, CampoDe(kInfoFech, "naoValid"), f);
  g.GerarGrupo("/infoFech");
}

void TEvtFechaEvPer::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  if (SecaoIniPresente(AIni, "ideRespInf", "nmResp")) LerCamposIni(AIni, "ideRespInf", ideRespInf, kIdeRespInf);
  LerCamposIni(AIni, "infoFech", infoFech, kInfoFech);
}

}  // namespace vero::documents::esocial::s1299
