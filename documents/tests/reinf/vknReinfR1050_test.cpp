// R-1050 from the INI form to the signed event, judged by the official
// schemas of the layouts that have it and by xmlsec1; then its own rules.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR1050.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;


// Checks the R-1050 event by varying one INI text and reading it through the shared harness. Ler
// adds an event to the harness's lista and returns it, so a test can use the returned reference at
// once or go back to an earlier read by its index. The mode decides which groups are read and
// written, and the tests compare both sides. Wrong sizes and missing values end as alerts, while
// unknown codes silently become the first one.
std::string Fixture() { return teste::FixtureIni("r1050-inclusao.ini"); }

using teste::Trocar;

// Changes only the mode, so the sections for a new validity stay in the text whatever mode is
// asked for.
std::string Modo(const std::string& modo) {
  return Trocar(Fixture(), "ModoLancamento=inclusao", "ModoLancamento=" + modo);
}

using ReinfR1050 = teste::TEventoTeste<r1050::TR1050Collection, &r1050::TR1050CollectionItem::evtTabLig>;

// An accepted event must also leave no alerts, which the schema alone would not show.
TEST_F(ReinfR1050, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evt1050TabLig-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evt1050TabLig-v2_01_01.xsd"}};
  for (const auto& l : layouts)
    for (const char* modo : {"inclusao", "alteracao", "exclusao"}) {
      c.Configuracoes().Geral().SetVersaoDF(l.versao);
      r1050::TevtTabLig& e = Ler(Modo(modo));
      EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtTabLig", l.schema), "") << l.schema << " " << modo;
      EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt1050TabLig); }), "") << l.schema;
      EXPECT_EQ(Alertas(e), "") << modo;
      // The search stops at "/v" so that one check serves both layouts, whose namespaces differ
      // after that point.
      EXPECT_NE(e.XML().find("xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt1050TabLig/v"), std::string::npos);
    }
  EXPECT_EQ(lista.GetItem(0).TipoEvento, TTipoEventoReinf::teR1050);
}

// An exclusion identifies the entry by cnpjLig and validity alone, so tpEntLig is missing there,
// while an alteration adds novaValidade after the old identity.
TEST_F(ReinfR1050, EachModeWritesItsGroups) {
  struct {
    const char* modo;
    const char* info;
  } casos[] = {
      {"inclusao",
       "<infoLig><inclusao><ideEntLig><tpEntLig>3</tpEntLig><cnpjLig>11222333000181</cnpjLig>"
       "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideEntLig></inclusao></infoLig>"},
      {"alteracao",
       "<infoLig><alteracao><ideEntLig><tpEntLig>3</tpEntLig><cnpjLig>11222333000181</cnpjLig>"
       "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideEntLig><novaValidade>"
       "<iniValid>2025-01</iniValid><fimValid>2025-12</fimValid></novaValidade></alteracao></infoLig>"},
      {"exclusao",
       "<infoLig><exclusao><ideEntLig><cnpjLig>11222333000181</cnpjLig><iniValid>2024-01</iniValid>"
       "<fimValid>2024-12</fimValid></ideEntLig></exclusao></infoLig>"},
  };
  for (const auto& caso : casos) {
    r1050::TevtTabLig& e = Ler(Modo(caso.modo));
    EXPECT_EQ(teste::Entre(e.XML(), "<infoLig>", "</infoLig>"), caso.info) << caso.modo;
  }
  // The inclusion read no new validity though the text has the section;
  // the exclusion did not read the type.
  EXPECT_FALSE(lista.GetItem(0).evtTabLig().infoLig.novaValidade.Existe());
  // Index 2 is the third read, the exclusion. The text says 3, so c1 can only be the field's
  // initial value.
  EXPECT_EQ(lista.GetItem(2).evtTabLig().infoLig.ideEntLig.tpEntLig, TtpEntLigReinf::c1);
}

// The size rule only alerts: the 15-digit value is still written whole, not cut. Eight digits pass
// without an alert, so there is no minimum length at this stage.
TEST_F(ReinfR1050, LinkedCnpjSizes) {
  struct {
    const char* cnpj;
    const char* alerta;
  } casos[] = {{"112223330001812", "cnpjLig: Tamanho maior que o máximo permitido"},
               {"11222333", ""},
               {"", "cnpjLig: Nenhum valor informado"}};
  for (const auto& caso : casos) {
    r1050::TevtTabLig& e = Ler(Trocar(Fixture(), "cnpjLig=11222333000181", std::string("cnpjLig=") + caso.cnpj));
    EXPECT_NE(e.XML().find(std::string("<cnpjLig>") + caso.cnpj + "</cnpjLig>"), std::string::npos) << caso.cnpj;
    // An empty expectation needs its own branch, because find of an empty string succeeds at
    // position 0 in any text and would prove nothing.
    if (*caso.alerta)
      EXPECT_NE(Alertas(e).find(caso.alerta), std::string::npos) << Alertas(e);
    else
      EXPECT_EQ(Alertas(e), "") << caso.cnpj;
  }
}

// Covers an unknown code, an empty value and an absent key; all three write 1, and the difference
// cannot be seen in the XML.
TEST_F(ReinfR1050, UnknownTypeReadsAsTheFirstCode) {
  for (const char* tipo : {"tpEntLig=9", "tpEntLig="}) {
    r1050::TevtTabLig& e = Ler(Trocar(Fixture(), "tpEntLig=3", tipo));
    EXPECT_NE(e.XML().find("<tpEntLig>1</tpEntLig>"), std::string::npos) << tipo;
  }
  // A missing key takes the default, the first code too.
  EXPECT_NE(Ler(Trocar(Fixture(), "tpEntLig=3", "")).XML().find("<tpEntLig>1</tpEntLig>"), std::string::npos);
}

}  // namespace
