/*
 * Writes the exclusion group and fills it from an INI file. When writing, the excluded type
 * decides which subgroups follow the type and receipt: the worker, the period with its kind, the
 * period alone, or none. When reading, the keys found in the file decide instead, and the type
 * matters just for S-1210.
 */
#include "documents/esocial/vkesS3000.h"

#include <algorithm>
#include <initializer_list>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s3000 {

using namespace grupos;

namespace {

using IE = TInfoExclusao;
inline constexpr TDescricaoCampo<IE> kInfoExclusao[] = {
    ComIni(Linha<IE>("tpEvento", F::fcTexto, 1, 6, M,
                     Cod<&IE::tpEvento, TipoEventoESocialToStr, StrToTipoEventoESocial>()),
           TTipoIni::Codigo),
    ComIni(Linha<IE>("nrRecEvt", F::fcTexto, 1, 40, M, Membro<&IE::nrRecEvt>()), TTipoIni::Texto),
};

using TT = TideTrabalhador2;
inline constexpr TDescricaoCampo<TT> kIdeTrabalhadorIni[] = {
    CampoIni<TT>("cpfTrab", TTipoIni::Texto, DaBase<TT, &TideTrabalhador::cpfTrab>()),
    CampoIni<TT>("nisTrab", TTipoIni::Texto, Membro<&TT::nisTrab>()),
};

using FP = TIdeFolhaPagto;
inline constexpr TDescricaoCampo<FP> kIdeFolhaPagtoIni[] = {
    CampoIni<FP>("indApuracao", TTipoIni::Codigo, Codigo<&FP::indApuracao, IndApuracaoToStr, StrToIndApuracao>(), "1"),
    CampoIni<FP>("perApur", TTipoIni::Texto, Membro<&FP::perApur>()),
};
// Taken by position: the row at index 1 must stay perApur, or the S-1210 step of LerDadosIni reads
// another field.
constexpr const TDescricaoCampo<FP> &kPerApurIni = kIdeFolhaPagtoIni[1];

using enum TTipoEvento;

bool Em(TTipoEvento AValor, std::initializer_list<TTipoEvento> ALista) {
  return std::find(ALista.begin(), ALista.end(), AValor) != ALista.end();
}

// The excluded types that name a worker: the payroll ones and every type
// from S-2190 to S-2420 in the enumeration's order.
bool IdentificaTrabalhador(TTipoEvento ATipo) {
  // The range compares positions in the enumeration, so a type inserted between teS2190 and
  // teS2420 counts as naming a worker with no change here. The types in the list match wherever
  // they stand.
  return Em(ATipo, {teS1200, teS1202, teS1207, teS1210, teS8299}) ||
         (static_cast<int>(ATipo) >= static_cast<int>(teS2190) && static_cast<int>(ATipo) <= static_cast<int>(teS2420));
}

}  // namespace

void TEvtExclusao::GerarInfoExclusao(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInfoExclusao &ie = infoExclusao;
  g.GerarGrupo("infoExclusao");
  GerarCampos(g, ie, kInfoExclusao);
  // This test is independent of the period tests below: teS1200 gets the worker and the period
  // with its kind, teS1210 the worker and perApur alone.
  if (IdentificaTrabalhador(ie.tpEvento)) AGrupos.GerarIdeTrabalhador(ie.ideTrabalhador);
  // The periods with their kind come first: a type in both sets takes it.
  if (Em(ie.tpEvento, {teS1200, teS1202, teS1207, teS1280, teS1300}))
    AGrupos.GerarIdeFolhaPagto(ie.ideFolhaPagto);
  else if (Em(ie.tpEvento, {teS1210, teS1220, teS1250, teS1260, teS1270}))
    AGrupos.GerarIdeFolhaPagtoPerApur(ie.ideFolhaPagto);
  g.GerarGrupo("/infoExclusao");
}

void TEvtExclusao::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  TInfoExclusao &ie = infoExclusao;
  // Has to run first, since the last step looks at the tpEvento read here.
  LerCamposIni(AIni, "infoExclusao", ie, kInfoExclusao);
  if (SecaoIniPresente(AIni, "ideTrabalhador", "cpfTrab"))
    LerCamposIni(AIni, "ideTrabalhador", ie.ideTrabalhador, kIdeTrabalhadorIni);
  // The test is on indApuracao, so a section with perApur alone is passed over here; for S-1210
  // the last step still picks it up.
  if (SecaoIniPresente(AIni, "ideFolhaPagto", "indApuracao"))
    LerCamposIni(AIni, "ideFolhaPagto", ie.ideFolhaPagto, kIdeFolhaPagtoIni);
  // A payment exclusion needs only the period.
  if (TipoEventoESocialToStr(ie.tpEvento) == "S-1210")
    LerCampoIni(AIni, "ideFolhaPagto", ie.ideFolhaPagto, kPerApurIni);
}

}  // namespace vero::documents::esocial::s3000
