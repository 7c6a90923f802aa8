// R-2050 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the event's own rules, each
// against a variation of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2050.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Tests start from this INI text, whole or with pieces changed by Trocar, and hand it to Ler,
// which fills the event's model and leaves its XML ready to check. The text comes by value, so a
// change made by one test stays in that test.
std::string Fixture() { return teste::FixtureIni("r2050.ini"); }

using teste::Trocar;

using ReinfR2050 = teste::TEventoTeste<r2050::TR2050Collection, &r2050::TR2050CollectionItem::evtComProd>;

// Validation runs twice for each layout: JulgarEvento judges the text from outside, and Validar
// runs the event's own check. Both must end with an empty message.
TEST_F(ReinfR2050, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtInfoProdRural-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtInfoProdRural-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtInfoProdRural-v1_05_01.xsd"}};
  for (const auto& l : layouts) {
    // The version is set before Ler, because the XML is written while reading and takes its layout
    // from this setting.
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2050::TevtComProd& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtComProd", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtInfoProdRural); }), "") << l.schema;
    EXPECT_EQ(e.Id.size(), 36u);
  }
}

// No version is set here, so the namespace also fixes the layout the test class starts with,
// 2_01_02.
TEST_F(ReinfR2050, WritesTheGroupsInOrder) {
  r2050::TevtComProd& e = Ler(Fixture());
  EXPECT_NE(e.XML().find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoProdRural/v2_01_02\">"
                         "<evtComProd id=\"" + e.Id + "\"><ideEvento><indRetif>1</indRetif>"),
            std::string::npos);
  // Both decimal marks are accepted in the INI: vlrRatApur=10.5 and vlrSenarSuspTotal=2,5 come out
  // as 10,50 and 2,50. Processes without codSusp or suspended amounts are written without those
  // elements, and that raises no alert.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideContri>", "</evtComProd>"),
            "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideContri><infoComProd><ideEstab>"
            "<tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab>"
            "<vlrRecBrutaTotal>10000,00</vlrRecBrutaTotal><vlrCPApur>120,00</vlrCPApur><vlrRatApur>10,50</vlrRatApur>"
            "<vlrSenarApur>25,00</vlrSenarApur><vlrCPSuspTotal>12,00</vlrCPSuspTotal>"
            "<vlrSenarSuspTotal>2,50</vlrSenarSuspTotal>"
            "<tipoCom><indCom>1</indCom><vlrRecBruta>8000,00</vlrRecBruta>"
            "<infoProc><tpProc>1</tpProc><nrProc>12345678901234567890</nrProc><codSusp>01</codSusp>"
            "<vlrCPSusp>12,00</vlrCPSusp><vlrSenarSusp>2,50</vlrSenarSusp></infoProc>"
            "<infoProc><tpProc>2</tpProc><nrProc>00011122233344455566</nrProc></infoProc></tipoCom>"
            "<tipoCom><indCom>8</indCom><vlrRecBruta>2000,00</vlrRecBruta>"
            "<infoProc><tpProc>2</tpProc><nrProc>98765432109876543210</nrProc></infoProc></tipoCom>"
            "</ideEstab></infoComProd></evtComProd>");
  EXPECT_EQ(Alertas(e), "");
}

TEST_F(ReinfR2050, ZeroAmounts) {
  std::string ini = Fixture();
  // Each entry is cut just after its equals sign, so "vlrCPApur=120" becomes "vlrCPApur=" and the
  // key stays with an empty value.
  for (const char* de : {"vlrRecBrutaTotal=10000", "vlrCPApur=120", "vlrRatApur=10.5", "vlrSenarApur=25",
                         "vlrCPSuspTotal=12", "vlrSenarSuspTotal=2,5"})
    ini = Trocar(ini, de, std::string(de).substr(0, std::string(de).find('=') + 1));
  r2050::TevtComProd& e = Ler(ini);
  // Empty amounts read as zero. The first four are still written, as 0,00, while the two
  // suspension totals disappear, which is why tipoCom follows vlrSenarApur directly.
  EXPECT_NE(e.XML().find("<nrInscEstab>06157250000116</nrInscEstab><vlrRecBrutaTotal>0,00</vlrRecBrutaTotal>"
                         "<vlrCPApur>0,00</vlrCPApur><vlrRatApur>0,00</vlrRatApur><vlrSenarApur>0,00</vlrSenarApur>"
                         "<tipoCom>"),
            std::string::npos)
      << e.XML();
}

TEST_F(ReinfR2050, SectionNumbering) {
  // tipoCom01 is not a section of the list; infoProc201 belongs to type 2.
  r2050::TevtComProd& e = Ler(Trocar(Fixture(), "[tipoCom2]", "[tipoCom02]"));
  // The reader looks for the number 2 in one digit, so the renamed section is not found and the
  // list ends after the first type. The assertion guards the GetItem(0) below.
  ASSERT_EQ(e.infoComProd.ideEstab.tipoCom.Count(), 1);
  EXPECT_EQ(e.infoComProd.ideEstab.tipoCom.GetItem(0)->infoProc.Count(), 2);
  r2050::TevtComProd& f = Ler(Fixture());
  ASSERT_EQ(f.infoComProd.ideEstab.tipoCom.Count(), 2);
  EXPECT_EQ(f.infoComProd.ideEstab.tipoCom.GetItem(1)->indCom, TindComReinf::c8);
  EXPECT_EQ(f.infoComProd.ideEstab.tipoCom.GetItem(1)->infoProc.Count(), 1);
  EXPECT_EQ(f.infoComProd.ideEstab.tipoCom.GetItem(1)->infoProc.GetItem(0)->nrProc, "98765432109876543210");
}

// Sections 3 to 10 join the fixture's two. The number has one digit, so reading stops at 9 and
// section 10 is ignored. The limit of 4 cuts nothing: all nine are written.
TEST_F(ReinfR2050, TypesOfSaleEndAtTheWidthAndAlertAboveFour) {
  std::string ini = Fixture();
  for (int i = 3; i <= 10; ++i) ini += "\n[tipoCom" + std::to_string(i) + "]\nindCom=7\nvlrRecBruta=1\n";
  r2050::TevtComProd& e = Ler(ini);
  EXPECT_EQ(e.infoComProd.ideEstab.tipoCom.Count(), 9);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<tipoCom>"), 9);
  // Five types too many still give a single alert, raised for the list and not for each item.
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 4"), 1)
      << Alertas(e);
  EXPECT_NE(Alertas(e).find("tipoCom: Número de ocorrências"), std::string::npos) << Alertas(e);
}

TEST_F(ReinfR2050, ProcessListLimit) {
  r2050::TevtComProd& e = Ler(Fixture());
  // The second type has one process in the fixture, so the loop below adds fifty to reach 51, one
  // above the limit.
  r2050::TinfoProcCollection& procs = e.infoComProd.ideEstab.tipoCom.GetItem(1)->infoProc;
  while (procs.Count() < 51) procs.New()->nrProc = "1";
  // The alerts are emptied so that the counts below cover this writing alone. GerarXML is then
  // needed because the items were added after Ler had written the XML.
  e.Gerador().ListaDeAlertas().Clear();
  ASSERT_TRUE(e.GerarXML());
  // The 51 processes of the second type plus the 2 of the first. Only the longer list raises the
  // alert, since the limit applies to each type apart.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProc>"), 53);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "infoProc: Número de ocorrências maior que o máximo permitido - Máximo 50"),
            1)
      << Alertas(e);
}

TEST_F(ReinfR2050, UnknownCodesReadAsTheFirstValue) {
  // The replaced text for tpProc runs on into the next line, nrProc=987, so that it matches the
  // process of the second type and not another one with tpProc=2.
  r2050::TevtComProd& e = Ler(Trocar(Trocar(Trocar(Fixture(), "indCom=8", "indCom=2"), "tpProc=2\nnrProc=987", "tpProc=4\nnrProc=987"),
                                     "tpInscEstab=1", "tpInscEstab=5"));
  // The codes 2, 4 and 5 are refused by their types, and all three fall back to 1 without an
  // exception.
  EXPECT_NE(e.XML().find("<tipoCom><indCom>1</indCom><vlrRecBruta>2000,00</vlrRecBruta><infoProc><tpProc>1</tpProc>"),
            std::string::npos);
  EXPECT_NE(e.XML().find("<tpInscEstab>1</tpInscEstab>"), std::string::npos);
}

TEST_F(ReinfR2050, AmountThatIsNoNumberRaises) {
  // A bad amount is treated more strictly than a bad code: it raises instead of reading as zero.
  // Erro gives the message of the exception, or an empty text if there was none.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrCPApur=120", "vlrCPApur=cento e vinte")); }), "");
}

}  // namespace
