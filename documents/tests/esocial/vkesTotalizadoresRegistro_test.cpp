// The tipo registry makes each of the six employer, FGTS and labour-process
// totalizers, and a wrapper given a second text reads it into an empty model.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/vkesS5013.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using vero::documents::esocial::teste::Fixture;

TEST(vkesTotalizadoresRegistro, EachTipoMakesItsWrapperReadingItsEvent) {
  struct {
    const char* tipo;
    TTipoEvento esperado;
    const char* fixture;
    const char* id;
  } casos[] = {
      {"S5003", TTipoEvento::teS5003, "s5003_13.xml", "ID1061572500000002026123011000505003"},
      {"S5011", TTipoEvento::teS5011, "s5011_13.xml", "ID1061572500000002026123011000505011"},
      {"S5012", TTipoEvento::teS5012, "s5012_13.xml", "ID1061572500000002026123011000500012"},
      {"S5013", TTipoEvento::teS5013, "s5013_13.xml", "ID1061572500000002026123011000505013"},
      {"S5501", TTipoEvento::teS5501, "s5501_13.xml", "ID1061572500000002026123011000505501"},
      {"S5503", TTipoEvento::teS5503, "s5503_13.xml", "ID1061572500000002026123011000505503"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const std::shared_ptr<IEventoeSocial> w = CriarTotalizador(c.tipo);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetTipoEvento(), c.esperado);
    EXPECT_EQ(&w->GetEvento(), w.get());
    EXPECT_EQ(w->GetXml(), "");
    ASSERT_TRUE(w->SetXml(Fixture(c.fixture)));
    EXPECT_EQ(dynamic_cast<const TTotalizadoreSocial&>(*w).Evento().Id, c.id);
    // S-5501 never looks at the namespace: its version keeps the first value.
    EXPECT_EQ(dynamic_cast<const TTotalizadoreSocial&>(*w).Evento().Versao,
              std::string(c.tipo) == "S5501" ? TVersaoeSocial::ve02_04_01 : TVersaoeSocial::veS01_03_00);
  }
}

// A second, different text empties the model before reading: no items of
// the first are left nor appended to.
TEST(vkesTotalizadoresRegistro, SecondTextReplacesTheFirstReading) {
  s5013::TS5013 w;
  const std::string primeiro = Fixture("s5013_13.xml");
  ASSERT_TRUE(w.SetXml(primeiro));
  const s5013::TEvtFGTS* modelo = &w.EvtFGTS();
  ASSERT_EQ(w.EvtFGTS().infoFGTS.ideEstab().Items(0).ideLotacao().Count(), 2);
  std::string segundo = primeiro;
  const auto de = segundo.find("<ideLotacao>", segundo.find("</ideLotacao>"));
  segundo.erase(de, segundo.rfind("</ideLotacao>") + 13 - de);
  segundo = vero::documents::esocial::teste::Trocado(segundo, "<perApur>2026-08</perApur>", "<perApur>2026-09</perApur>");
  ASSERT_TRUE(w.SetXml(segundo));
  EXPECT_EQ(&w.EvtFGTS(), modelo);
  EXPECT_EQ(w.GetXml(), segundo);
  EXPECT_EQ(w.EvtFGTS().ideEvento.perApur, "2026-09");
  ASSERT_EQ(w.EvtFGTS().infoFGTS.ideEstab().Count(), 1);
  EXPECT_EQ(w.EvtFGTS().infoFGTS.ideEstab().Items(0).ideLotacao().Count(), 1);
  EXPECT_EQ(w.EvtFGTS().infoFGTS.ideEstab().Items(0).ideLotacao().Items(0).infoBaseFGTS().infoBasePerAntE().Count(), 2);
}

}  // namespace
