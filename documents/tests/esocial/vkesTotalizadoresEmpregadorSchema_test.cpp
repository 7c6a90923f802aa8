// Every field tag the S-5003, S-5011, S-5012, S-5013, S-5501 and S-5503
// readers ask for, in the version the document carries, is an element of
// that version's official schema (listed by the independent schema
// walker): a misspelt tag, or a field read outside its versions, shows up
// here.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/vkesS5003.h"
#include "documents/esocial/vkesS5011.h"
#include "documents/esocial/vkesS5012.h"
#include "documents/esocial/vkesS5013.h"
#include "documents/esocial/vkesS5501.h"
#include "documents/esocial/vkesS5503.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents::esocial;
using vero::documents::esocial::teste::CaminhosDoSchema;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Checks the tags that six readers ask for against the element names of the official schemas.
// FolhasDoSchema lists the schema's last path segments in upper case, and TagsLidas records the
// tags requested during one SetXml call through the process-wide LerCampo hook. The test runs both
// for each event and version and compares the sets in both directions, with a per-case list of the
// tags known to be missing from that schema.
std::set<std::string> FolhasDoSchema(const std::string& evento, const std::string& versao) {
  std::set<std::string> nomes;
  for (const auto& c : CaminhosDoSchema(versao + "/" + evento + "-" + versao + ".xsd", evento)) {
    // Only the segment after the last slash is kept: "a/b/perApur" gives "PERAPUR". A path without
    // a slash is used whole. The set folds equal names from different branches into one.
    const auto barra = c.caminho.rfind('/');
    nomes.insert(vero::rtl::UpperCase(c.caminho.substr(barra == std::string::npos ? 0 : barra + 1)));
  }
  return nomes;
}

// Runs one wrapper over the text with the hook installed and returns the tags it asked for, spelt
// as the reader spells them.
template <class TWrapper>
std::set<std::string> TagsLidas(const std::string& xml) {
  std::set<std::string> tags;
  vero::documents::LeitorLerCampoHook() = [&](vero::documents::TFormatoCampo, const std::string& tag,
                                              const std::string&, vero::documents::TVariant&,
                                              bool&) { tags.insert(tag); };
  TWrapper w;
  const bool lido = w.SetXml(xml);
  // The hook captures the local tags by reference and outlives this call, so it has to be cleared
  // before the function returns; a later read would otherwise write into a dead set.
  vero::documents::LeitorLerCampoHook() = nullptr;
  EXPECT_TRUE(lido);
  return tags;
}

struct TCaso {
  const char* evento;
  const char* fixture;
  const char* versao;
  // Each row stores the TagsLidas instance for its wrapper, which lets one loop drive six
  // unrelated types.
  std::function<std::set<std::string>(const std::string&)> ler;
  // Read in every version although this version's schema lacks them.
  std::set<std::string> semElemento;
};

TEST(vkesTotalizadoresEmpregadorSchema, EveryTagReadIsAnElementOfItsVersion) {
  const TCaso casos[] = {
      {"evtBasesFGTS", "s5003_13.xml", "v_S_01_03_00", TagsLidas<s5003::TS5003>, {}},
      {"evtBasesFGTS", "s5003_13.xml", "v_S_01_02_00", TagsLidas<s5003::TS5003>, {"NOTAFT", "NATRUBR"}},
      {"evtCS", "s5011_13.xml", "v_S_01_03_00", TagsLidas<s5011::TS5011>, {}},
      {"evtCS", "s5011_13.xml", "v_S_01_02_00", TagsLidas<s5011::TS5011>, {}},
      {"evtIrrf", "s5012_13.xml", "v_S_01_03_00", TagsLidas<s5012::TS5012>, {}},
      {"evtIrrf", "s5012_13.xml", "v_S_01_02_00", TagsLidas<s5012::TS5012>, {}},
      {"evtFGTS", "s5013_13.xml", "v_S_01_03_00", TagsLidas<s5013::TS5013>, {}},
      {"evtFGTS", "s5013_13.xml", "v_S_01_02_00", TagsLidas<s5013::TS5013>, {"NOTAFT", "NATRUBR"}},
      {"evtTribProcTrab", "s5501_13.xml", "v_S_01_03_00", TagsLidas<s5501::TS5501>, {}},
      {"evtTribProcTrab", "s5501_13.xml", "v_S_01_02_00", TagsLidas<s5501::TS5501>, {}},
      {"evtFGTSProcTrab", "s5503_13.xml", "v_S_01_03_00", TagsLidas<s5503::TS5503>, {}},
      {"evtFGTSProcTrab", "s5503_13.xml", "v_S_01_02_00", TagsLidas<s5503::TS5503>, {}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.versao);
    // Both versions use the S-1.3 fixture with only the namespace swapped, so optional parts are
    // present and their tags get asked for.
    const std::set<std::string> tags = c.ler(Trocado(Fixture(c.fixture), "v_S_01_03_00", c.versao));
    // Schema names were upper-cased, so the reader's tags are too; the comparison therefore
    // ignores case.
    std::set<std::string> lidas;
    for (const std::string& t : tags) lidas.insert(vero::rtl::UpperCase(t));
    const std::set<std::string> schema = FolhasDoSchema(c.evento, c.versao);
    // Guards against an empty or broken schema listing; the next line does the same for a hook
    // that recorded almost nothing.
    ASSERT_GT(schema.size(), 10u);
    EXPECT_GE(lidas.size(), 8u);
    // The two conditions must differ: a tag is either in the schema or in semElemento. In neither
    // it is misspelt or read outside its version; in both the exception is stale.
    for (const std::string& t : lidas)
      EXPECT_NE(schema.count(t) == 1, c.semElemento.count(t) == 1) << t << ": no schema e na lista, ou em nenhum";
    // The other direction: an exception that the reader no longer asks for fails here, so the list
    // cannot keep dead entries.
    for (const std::string& t : c.semElemento) EXPECT_EQ(lidas.count(t), 1u) << t << " não foi lido";
  }
}

}  // namespace
