/*
 * Writes the evtTreiCap event as nested XML groups and fills the same objects from an INI file.
 * Constant tables describe the fields, and most rows serve both directions, so a tag and its INI
 * key cannot drift apart. GerarDados writes the worker link and then treiCap, which encloses
 * infoComplem, which encloses one group per professional. The training date decides whether the
 * two inner levels appear at all.
 */
#include "documents/esocial/vkesS2245.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2245 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kCod = TTipoIni::Codigo;

// For reading only; the shared group writer puts this data out. A missing codCateg falls back to
// 0, the value that keeps it out of the XML.
inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoIni[] = {
    CampoIni<TIdeVinculo>("cpfTrab", kTxt, Membro<&TIdeVinculo::cpfTrab>()),
    CampoIni<TIdeVinculo>("nisTrab", kTxt, Membro<&TIdeVinculo::nisTrab>()),
    CampoIni<TIdeVinculo>("matricula", kTxt, Membro<&TIdeVinculo::matricula>()),
    CampoIni<TIdeVinculo>("codCateg", TTipoIni::Inteiro, Membro<&TIdeVinculo::codCateg>(), "0"),
};

inline constexpr TDescricaoCampo<TTreiCap> kTreiCap[] = {
    ComIni(Linha<TTreiCap>("codTreiCap", F::fcTexto, 1, 4, M, Membro<&TTreiCap::codTreiCap>()), kTxt),
    ComIni(Linha<TTreiCap>("obsTreiCap", F::fcTexto, 1, 999, O, Membro<&TTreiCap::obsTreiCap>()), kTxt),
};

using IC = TInfoComplem;
// Coded rows name a pair of converters, one for writing and one for reading. The last text of a
// row is the fallback for a missing key: without indTreinAnt the reader gets "N", although a newly
// built object starts at tpSim.
inline constexpr TDescricaoCampo<IC> kInfoComplem[] = {
    ComIni(Linha<IC>("dtTreiCap", F::fcData, 10, 10, M, Data<&IC::dtTreiCap>()), TTipoIni::Data, "0"),
    ComIni(Linha<IC>("durTreiCap", F::fcDecimal2, 1, 6, M, Membro<&IC::durTreiCap>()), TTipoIni::Numero),
    ComIni(Linha<IC>("modTreiCap", F::fcTexto, 1, 1, M, Cod<&IC::modTreiCap, ModTreiCapToStr, StrToModTreiCap>()),
           kCod, "1"),
    ComIni(Linha<IC>("tpTreiCap", F::fcTexto, 1, 1, M, Cod<&IC::tpTreiCap, TpTreiCapToStr, StrToTpTreiCap>()), kCod,
           "1"),
    ComIni(Linha<IC>("indTreinAnt", F::fcTexto, 1, 1, M, Cod<&IC::indTreinAnt, SimNaoToStr, StrToSimNao>()), kCod,
           "N"),
};

// nmProf is the list's stop key: the reader sets it from there. Its
// maximum of 2 is the layout's.
using PR = TIdeProfRespCollectionItem;
inline constexpr TDescricaoCampo<PR> kIdeProfResp[] = {
    ComIni(Linha<PR>("cpfProf", F::fcTexto, 1, 11, O, Membro<&PR::cpfProf>()), kTxt),
    Linha<PR>("nmProf", F::fcTexto, 1, 2, M, Membro<&PR::nmProf>()),
    ComIni(Linha<PR>("tpProf", F::fcTexto, 1, 1, M, Cod<&PR::tpProf, TpProfToStr, StrToTpProf>()), kCod, "1"),
    ComIni(Linha<PR>("formProf", F::fcTexto, 1, 255, M, Membro<&PR::formProf>()), kTxt),
    ComIni(Linha<PR>("codCBO", F::fcTexto, 1, 6, M, Membro<&PR::codCBO>()), kTxt),
    ComIni(Linha<PR>("nacProf", F::fcTexto, 1, 1, M, Cod<&PR::nacProf, NacProfToStr, StrToNacProf>()), kCod, "1"),
};

constexpr std::string_view cDescricaoProfResp =
    "Lista de Informações relativas ao profissional responsável pelo treinamento/capacitação/exercício simulado";
constexpr std::string_view cOcorrenciasProfResp = "Número de ocorrências maior que o máximo permitido - Máximo 999";

}  // namespace

void TEvtTreiCap::GerarDados(TGruposeSocial &AGrupos) {
  // matricula for every category, codCateg when not 0.
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  GerarTreiCap(AGrupos);
}

void TEvtTreiCap::GerarTreiCap(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("treiCap");
  GerarCampos(g, treiCap, kTreiCap);
  // The date stands for the whole group. With dtTreiCap 0, a duration of 8 and two professionals,
  // treiCap holds just its own fields, because the professionals are written from inside
  // GerarInfoComplem.
  if (treiCap.infoComplem.dtTreiCap > 0) GerarInfoComplem(AGrupos);
  // The slash closes the group opened above. Whatever is written between the two calls lands
  // inside it, so an early return here would leave it open.
  g.GerarGrupo("/treiCap");
}

void TEvtTreiCap::GerarInfoComplem(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplem");
  GerarCampos(g, treiCap.infoComplem, kInfoComplem);
  // Must run before infoComplem is closed, since the professionals are nested in it.
  GerarIdeProfResp(AGrupos);
  g.GerarGrupo("/infoComplem");
}

void TEvtTreiCap::GerarIdeProfResp(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TIdeProfRespCollection &lista = treiCap.infoComplem.ideProfResp;
  // An empty list writes nothing. The count is checked after the loop and cuts nothing off: 99
  // entries give no alert, 100 give 100 groups and one alert.
  for (const PR &p : lista) {
    g.GerarGrupo("ideProfResp");
    GerarCampos(g, p, kIdeProfResp);
    g.GerarGrupo("/ideProfResp");
  }
  // The layout counts to 99 and its message names 999.
  if (lista.Count() > 99) g.AdicionarAlerta("", "ideProfResp", cDescricaoProfResp, cOcorrenciasProfResp);
}

void TEvtTreiCap::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  // The INI is flat where the XML is nested: treiCap, infoComplem and the professionals are
  // sections side by side.
  LerCamposIni(AIni, "treiCap", treiCap, kTreiCap);
  TInfoComplem &ic = treiCap.infoComplem;
  // Uses the same key that the writer tests. If the section is skipped, no fallback is applied and
  // infoComplem keeps what it held, which in a new event means date 0 and no group.
  if (SecaoIniPresente(AIni, "infoComplem", "dtTreiCap")) LerCamposIni(AIni, "infoComplem", ic, kInfoComplem);
  // Read with or without infoComplem; without a date they are not written.
  LerSecoesNumeradasIni(AIni, "ideProfResp", 2, "nmProf", [&](const std::string &secao, const std::string &nome) {
    PR &p = ic.ideProfResp.New();
    // Set by hand because the nmProf row has no INI part; the table read that follows leaves it
    // alone.
    p.nmProf = nome;
    LerCamposIni(AIni, secao, p, kIdeProfResp);
  });
}

}  // namespace vero::documents::esocial::s2245
