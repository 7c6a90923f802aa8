/*
 * Generates the reopening and closing events and fills them from an INI text. The steps they share
 * stand here, while the element, the schema name, the extra groups and the extra sections come
 * from the derived event through virtual calls. Reading ends by generating and storing the XML, so
 * LerDadosIni must have filled the model by then.
 */
#include "documents/reinf/events/vknReinfFechamento.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf::fechamento {

namespace {

using namespace campos;

inline constexpr TDescricaoCampo<TideRespInf> kIdeRespInf[] = {
    Linha<TideRespInf>("nmResp", F::fcTexto, 1, 70, M, Membro<&TideRespInf::nmResp>()),
    Linha<TideRespInf>("cpfResp", F::fcTexto, 11, 11, M, Membro<&TideRespInf::cpfResp>()),
    Linha<TideRespInf>("telefone", F::fcTexto, 1, 13, O, Membro<&TideRespInf::telefone>()),
    Linha<TideRespInf>("email", F::fcTexto, 1, 60, O, Membro<&TideRespInf::email>()),
};

}  // namespace

bool TEventoFechamento::GerarXML() {
  return GerarEvento(Elemento(), NomeSchema(), ideContri, [this] {
    // The last argument leaves indRetif out; the group itself is still opened and closed.
    GerarIdeEvento2(ideEvento, true, false);
    GerarIdeContri(ideContri);
    GerarGrupos();
  });
}

bool TEventoFechamento::LerArqIni(const std::string& AIniString) {
  // Keys of some layouts only are read under the configured one.
  VersaoDF = VozuReinf().Configuracoes().Geral().VersaoDF();
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerSecaoEventoIni(*ini, Elemento(), *this);
  // Only the perApur row is taken from the table, so an indRetif or nrRecibo key in the section
  // has no effect.
  LerCampoIni(*ini, "ideEvento", static_cast<TIdeEvento2&>(ideEvento), CampoDe(kIdeEvento2, "perApur"));
  LerIdeEventoIni(*ini, static_cast<TIdeEvento&>(ideEvento));
  if (MarcaOrgaoPublico())
    LerIdeContriIni(*ini, ideContri, TipoContribuinteDe(*this));
  else
    LerCamposIni(*ini, "ideContri", static_cast<TInscricao&>(ideContri), kIdeContri);
  LerDadosIni(*ini);
  GerarXML();
  // XML() returns a reference to the event's own text; the copy keeps the argument independent of
  // that member while SetXML stores its result.
  SetXML(std::string(XML()));
  return true;
}

void TEventoFechamento::GerarIdeRespInf(const TideRespInf& AResp) {
  if (AResp.nmResp.empty() || AResp.cpfResp.empty()) return;
  Gerador().GerarGrupo("ideRespInf");
  GerarCampos(Gerador(), AResp, kIdeRespInf);
  Gerador().GerarGrupo("/ideRespInf");
}

void TEventoFechamento::LerIdeRespInfIni(const vero::rtl::TCustomIniFile& AIni, TideRespInf& AResp) {
  if (SecaoIniPresente(AIni, "ideRespInf", "nmResp")) LerCamposIni(AIni, "ideRespInf", AResp, kIdeRespInf);
}

}  // namespace vero::documents::reinf::fechamento
