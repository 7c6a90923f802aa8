// Every field tag the S-5001 and S-5002 readers ask for, in the version
// the document carries, is an element of that version's official schema
// (listed by the independent schema walker): a misspelt tag, or a field
// read outside its versions, shows up here.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/vkesS5001.h"
#include "documents/esocial/vkesS5002.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents::esocial;
using vero::documents::esocial::teste::CaminhosDoSchema;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// The upper-cased names of the leaf elements of the schema.
std::set<std::string> FolhasDoSchema(const std::string& evento, const std::string& versao) {
  std::set<std::string> nomes;
  for (const auto& c : CaminhosDoSchema(versao + "/" + evento + "-" + versao + ".xsd", evento)) {
    const auto barra = c.caminho.rfind('/');
    nomes.insert(vero::rtl::UpperCase(c.caminho.substr(barra == std::string::npos ? 0 : barra + 1)));
  }
  return nomes;
}

// The tags the reader asked for while reading the text.
template <class TWrapper>
std::set<std::string> TagsLidas(const std::string& xml) {
  std::set<std::string> tags;
  vero::documents::LeitorLerCampoHook() = [&](vero::documents::TFormatoCampo, const std::string& tag,
                                              const std::string&, vero::documents::TVariant&,
                                              bool&) { tags.insert(tag); };
  TWrapper w;
  const bool lido = w.SetXml(xml);
  vero::documents::LeitorLerCampoHook() = nullptr;
  EXPECT_TRUE(lido);
  return tags;
}

struct TCaso {
  const char* evento;
  const char* fixture;
  const char* versao;
  // Read in every version although this version's schema lacks them: they
  // read as empty there.
  std::set<std::string> semElemento;
};

TEST(vkesTotalizadoresSchema, EveryTagReadIsAnElementOfItsVersion) {
  const TCaso casos[] = {
      {"evtBasesTrab", "s5001_13.xml", "v_S_01_03_00", {}},
      {"evtBasesTrab", "s5001_13.xml", "v_S_01_02_00", {}},
      {"evtIrrfBenef", "s5002_13.xml", "v_S_01_03_00", {}},
      // infoIR's descRendimento and previdCompl's two 13th-salary values.
      {"evtIrrfBenef", "s5002_13.xml", "v_S_01_02_00", {"DESCRENDIMENTO", "VLRDEDPC13", "VLRPATROCFUNP13"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.versao);
    // The fullest text, under the namespace of the version judged.
    const std::string xml = Trocado(Fixture(c.fixture), "v_S_01_03_00", c.versao);
    const std::set<std::string> tags = std::string(c.evento) == "evtBasesTrab"
                                           ? TagsLidas<s5001::TS5001>(xml)
                                           : TagsLidas<s5002::TS5002>(xml);
    const std::set<std::string> schema = FolhasDoSchema(c.evento, c.versao);
    ASSERT_GT(schema.size(), 20u);
    EXPECT_GT(tags.size(), 20u);
    for (const std::string& t : tags)
      EXPECT_NE(schema.count(t) == 1, c.semElemento.count(t) == 1) << t << ": no schema e na lista, ou em nenhum";
    for (const std::string& t : c.semElemento) EXPECT_EQ(tags.count(t), 1u) << t << " não foi lido";
  }
}

}  // namespace
