#include "documents/reinf/events/vknReinfR9000.h"

#include <memory>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf::r9000 {

namespace {

using namespace campos;

inline constexpr TDescricaoCampo<TinfoExclusao> kInfoExclusao[] = {
    Linha<TinfoExclusao>("tpEvento", F::fcTexto, 6, 6, M, Membro<&TinfoExclusao::tpEvento>()),
    Linha<TinfoExclusao>("nrRecEvt", F::fcTexto, 1, 52, M, Membro<&TinfoExclusao::nrRecEvt>()),
    // A period or a date.
    Linha<TinfoExclusao>("perApur", F::fcTexto, 7, 10, M, Membro<&TinfoExclusao::perApur>()),
};

// The frame puts the Id in front of what it caught; this event reports the
// caught message alone.
std::string SemId(const std::string& AMensagem, const std::string& AId) {
  const std::string prefixo = AId + "\r\n ";
  return AMensagem.starts_with(prefixo) ? AMensagem.substr(prefixo.size()) : AMensagem;
}

}  // namespace

bool TevtExclusao::GerarXML() {
  try {
    GerarEvento(
        "evtExclusao", "evtExclusao", ideContri,
        [this] {
          GerarIdeEvento(static_cast<const TIdeEvento&>(ideEvento));
          GerarIdeContri(ideContri);
          Gerador().GerarGrupo("infoExclusao");
          GerarCampos(Gerador(), infoExclusao, kInfoExclusao);
          Gerador().GerarGrupo("/infoExclusao");
        },
        false);
  } catch (const std::exception& e) {
    throw vero::rtl::Exception(SemId(e.what(), Id));
  }
  const bool gerado = !Gerador().ArquivoFormatoXML().empty();
  try {
    SetXML(vero::foundation::ConverteXMLtoUTF8(XML()));
  } catch (const std::exception& e) {
    throw vero::rtl::Exception(e.what());
  }
  return gerado;
}

bool TevtExclusao::LerArqIni(const std::string& AIniString) {
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerSecaoEventoIni(*ini, "evtExclusao", *this);
  LerIdeEventoIni(*ini, static_cast<TIdeEvento&>(ideEvento));
  LerIdeContriIni(*ini, ideContri, TipoContribuinteDe(*this));
  // The excluded event's period comes from here; ideEvento has none.
  LerCamposIni(*ini, "infoExclusao", infoExclusao, kInfoExclusao);
  // Signed already: no separate assignment follows.
  GerarXML();
  return true;
}

}  // namespace vero::documents::reinf::r9000
