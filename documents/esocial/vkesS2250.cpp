/*
 * Writes the evtAvPrevio event and reads it from INI sections. The notice and its withdrawal are
 * independent branches under one parent group, each with a field table used for both directions
 * and a date that marks it as present. The reader tests the same dates as the writer, so a branch
 * without its date is neither read nor written.
 */
#include "documents/esocial/vkesS2250.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2250 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kDat = TTipoIni::Data;

// codCateg is not read: it stays 0 and is left out.
inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoIni[] = {
    CampoIni<TIdeVinculo>("cpfTrab", kTxt, Membro<&TIdeVinculo::cpfTrab>()),
    CampoIni<TIdeVinculo>("nisTrab", kTxt, Membro<&TIdeVinculo::nisTrab>()),
    CampoIni<TIdeVinculo>("matricula", kTxt, Membro<&TIdeVinculo::matricula>()),
};

using DA = TDetAvPrevio;
// Only dtAvPrv decides about the group. dtPrevDeslig can be missing, in which case it falls back
// to 0 and its row is still processed with the others.
inline constexpr TDescricaoCampo<DA> kDetAvPrevio[] = {
    ComIni(Linha<DA>("dtAvPrv", F::fcData, 10, 10, M, Data<&DA::dtAvPrv>()), kDat, "0"),
    ComIni(Linha<DA>("dtPrevDeslig", F::fcData, 10, 10, M, Data<&DA::dtPrevDeslig>()), kDat, "0"),
    ComIni(Linha<DA>("observacao", F::fcTexto, 1, 255, O, Membro<&DA::observacao>()), kTxt),
};

using CA = TCancAvPrevio;
// observacao is also a key of the notice; the two do not clash because each table is read from its
// own section.
inline constexpr TDescricaoCampo<CA> kCancAvPrevio[] = {
    ComIni(Linha<CA>("dtCancAvPrv", F::fcData, 10, 10, M, Data<&CA::dtCancAvPrv>()), kDat, "0"),
    ComIni(Linha<CA>("observacao", F::fcTexto, 1, 255, O, Membro<&CA::observacao>()), kTxt),
};

}  // namespace

void TEvtAvPrevio::GerarDados(TGruposeSocial &AGrupos) {
  // The flag asks for matricula whatever the category, which matters here because the INI reader
  // leaves codCateg at 0.
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  GerarInfoAvPrevio(AGrupos);
}

// Written in every case; each sub-group by its own date, so both may be.
void TEvtAvPrevio::GerarInfoAvPrevio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoAvPrevio");
  // With only dtCancAvPrv set, the parent holds cancAvPrevio alone; with both dates set, the
  // notice comes first and the withdrawal second.
  if (infoAvPrevio.detAvPrevio.dtAvPrv > 0) GerarDetAvPrevio(AGrupos);
  if (infoAvPrevio.cancAvPrevio.dtCancAvPrv > 0) GerarCancAvPrevio(AGrupos);
  g.GerarGrupo("/infoAvPrevio");
}

// Does not test the date itself. The check lies in GerarInfoAvPrevio, so a direct call writes the
// group even for date 0.
void TEvtAvPrevio::GerarDetAvPrevio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("detAvPrevio");
  GerarCampos(g, infoAvPrevio.detAvPrevio, kDetAvPrevio);
  g.GerarGrupo("/detAvPrevio");
}

void TEvtAvPrevio::GerarCancAvPrevio(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("cancAvPrevio");
  GerarCampos(g, infoAvPrevio.cancAvPrevio, kCancAvPrevio);
  g.GerarGrupo("/cancAvPrevio");
}

void TEvtAvPrevio::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  // A section that has observacao but no dtAvPrv is skipped whole, so its text does not reach the
  // event.
  if (SecaoIniPresente(AIni, "detAvPrevio", "dtAvPrv"))
    LerCamposIni(AIni, "detAvPrevio", infoAvPrevio.detAvPrevio, kDetAvPrevio);
  if (SecaoIniPresente(AIni, "cancAvPrevio", "dtCancAvPrv"))
    LerCamposIni(AIni, "cancAvPrevio", infoAvPrevio.cancAvPrevio, kCancAvPrevio);
}

}  // namespace vero::documents::esocial::s2250
