// R-2040 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the event's own rules, each
// against a variation of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2040.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

std::string Fixture() { return teste::FixtureIni("r2040.ini"); }

using teste::Trocar;

using ReinfR2040 = teste::TEventoTeste<r2040::TR2040Collection, &r2040::TR2040CollectionItem::evtAssocDespRep>;

// The version is set before each reading, as the XML is built by Ler itself. Each pass is judged
// against the schema file of its own layout.
TEST_F(ReinfR2040, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtRecursoRepassadoAssociacao-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtRecursoRepassadoAssociacao-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtRecursoRepassadoAssociacao-v1_05_01.xsd"}};
  for (const auto& l : layouts) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2040::TevtAssocDespRep& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAssocDespRep", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtRecursoRepassadoAssociacao); }), "") << l.schema;
    EXPECT_EQ(e.Id.size(), 36u);
  }
}

// The layout mirrors R-2030's, with recursosRep and cnpjAssocDesp in place of the received
// resource's tags, so a change to the structure of one is worth checking in the other.
TEST_F(ReinfR2040, WritesTheEstablishmentInsideTheContributor) {
  r2040::TevtAssocDespRep& e = Ler(Fixture());
  EXPECT_NE(e.XML().find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtRecursoRepassadoAssociacao/"
                         "v2_01_02\"><evtAssocDespRep id=\"" + e.Id + "\"><ideEvento><indRetif>1</indRetif>"),
            std::string::npos);
  // Whole text is compared, which also proves what is absent: the second resource has no
  // vlrTotalNRet and no infoProc, but keeps its vlrTotalRet of 0,00.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideContri>", "</evtAssocDespRep>"),
            "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc><ideEstab><tpInscEstab>1</tpInscEstab>"
            "<nrInscEstab>06157250000116</nrInscEstab>"
            "<recursosRep><cnpjAssocDesp>11222333000181</cnpjAssocDesp><vlrTotalRep>1500,50</vlrTotalRep>"
            "<vlrTotalRet>75,03</vlrTotalRet><vlrTotalNRet>10,00</vlrTotalNRet>"
            "<infoRecurso><tpRepasse>1</tpRepasse><descRecurso>Patrocinio</descRecurso><vlrBruto>1000,00</vlrBruto>"
            "<vlrRetApur>50,00</vlrRetApur></infoRecurso>"
            "<infoRecurso><tpRepasse>3</tpRepasse><descRecurso>Bilheteria</descRecurso><vlrBruto>500,50</vlrBruto>"
            "<vlrRetApur>25,03</vlrRetApur></infoRecurso>"
            "<infoProc><tpProc>1</tpProc><nrProc>12345678901234567890</nrProc><codSusp>01</codSusp>"
            "<vlrNRet>10,00</vlrNRet></infoProc></recursosRep>"
            "<recursosRep><cnpjAssocDesp>44555666000190</cnpjAssocDesp><vlrTotalRep>200,00</vlrTotalRep>"
            "<vlrTotalRet>0,00</vlrTotalRet>"
            "<infoRecurso><tpRepasse>5</tpRepasse><descRecurso>Licenciamento</descRecurso><vlrBruto>200,00</vlrBruto>"
            "<vlrRetApur>0,00</vlrRetApur></infoRecurso></recursosRep>"
            "</ideEstab></ideContri></evtAssocDespRep>");
  EXPECT_EQ(Alertas(e), "");
}

// An empty CNPJ is treated differently on each side. The reader takes it as the end of the list
// and drops the section, while the writer keeps the resource and reports it.
TEST_F(ReinfR2040, EmptyAssociationCnpj) {
  // Read from INI, it ends the list.
  EXPECT_EQ(Ler(Trocar(Fixture(), "cnpjAssocDesp=44555666000190", "cnpjAssocDesp=")).ideEstab.recursosRep.Count(), 1);
  // Set in the model, it is written empty with its alert.
  r2040::TevtAssocDespRep& e = Ler(Fixture());
  e.ideEstab.recursosRep.GetItem(1)->cnpjAssocDesp.clear();
  // Without this, alerts from the generation done inside Ler could mix with those of the GerarXML
  // below.
  e.Gerador().ListaDeAlertas().Clear();
  e.GerarXML();
  // The tag is required, so it is written in its short empty form instead of being left out, and
  // the rest of the resource follows as usual.
  EXPECT_NE(e.XML().find("<recursosRep><cnpjAssocDesp/><vlrTotalRep>200,00"), std::string::npos)
      << e.XML();
  EXPECT_NE(Alertas(e).find("cnpjAssocDesp: Nenhum valor informado"), std::string::npos) << Alertas(e);
}

TEST_F(ReinfR2040, NestedSectionsBelongToTheirResource) {
  // The two nested lists number their sections differently. infoProc00201 is resource 002 with a
  // two-digit process number, while infoRecurso002003 is the same resource with a three-digit
  // detail number.
  const std::string ini = Fixture() + "\n[infoProc00201]\ntpProc=3\nnrProc=999\nvlrNRet=1\n[infoRecurso002003]\n"
                                      "tpRepasse=2\ndescRecurso=x\nvlrBruto=1\nvlrRetApur=1\n";
  r2040::TevtAssocDespRep& e = Ler(ini);
  ASSERT_EQ(e.ideEstab.recursosRep.Count(), 2);
  const r2040::TrecursosRepCollectionItem& segundo = *e.ideEstab.recursosRep.GetItem(1);
  // infoRecurso002002 is missing: the gap ends the details.
  EXPECT_EQ(segundo.infoRecurso.Count(), 1);
  ASSERT_EQ(segundo.infoProc.Count(), 1);
  EXPECT_EQ(segundo.infoProc.GetItem(0)->tpProc, TtpProcReinf::c3);
  // The first resource's processes are unchanged, so the added section went to resource 002 alone.
  EXPECT_EQ(e.ideEstab.recursosRep.GetItem(0)->infoProc.Count(), 1);
}

TEST_F(ReinfR2040, LongListsAreWrittenWholeWithOneAlert) {
  r2040::TevtAssocDespRep& e = Ler(Fixture());
  // The fixture's two resources plus 998 give 1000, one above the limit of 999.
  for (int i = 2; i < 1000; ++i) e.ideEstab.recursosRep.New()->cnpjAssocDesp = "11222333000181";
  // One process from the fixture plus 50 give 51, also one above its limit. Both lists are
  // exceeded in the same event, to show that the alerts don't hide one another.
  for (int i = 1; i < 51; ++i) e.ideEstab.recursosRep.GetItem(0)->infoProc.New()->nrProc = "1";
  e.Gerador().ListaDeAlertas().Clear();
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<recursosRep>"), 1000);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProc>"), 51);
  const std::string alertas = Alertas(e);
  EXPECT_NE(alertas.find("recursosRep: Número de ocorrências maior que o máximo permitido - Máximo 999"),
            std::string::npos)
      << alertas;
  EXPECT_NE(alertas.find("infoProc: Número de ocorrências maior que o máximo permitido - Máximo 50"),
            std::string::npos);
  // Just two such alerts in all: one for each list, and not one for each item in excess.
  EXPECT_EQ(teste::Ocorrencias(alertas, "Número de ocorrências"), 2);
}

// Here the setting reaches the generator, so the accent in Patrocínio survives, whereas the other
// tests of this event get Patrocinio. It has to be set before Ler, which writes the XML.
TEST_F(ReinfR2040, TakesTheGeneratorOptionsFromTheSettings) {
  c.Configuracoes().Geral().SetRetirarAcentos(false);
  r2040::TevtAssocDespRep& e = Ler(Fixture());
  EXPECT_NE(e.XML().find("<descRecurso>Patrocínio</descRecurso>"), std::string::npos);
  // The accented text must still pass the signature and the schema, since it changes the bytes
  // being signed.
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAssocDespRep", "evtRecursoRepassadoAssociacao-v2_01_02.xsd"), "");
}

TEST_F(ReinfR2040, UnknownCodesReadAsTheFirstValue) {
  // 9 and 0 are outside the known codes of their fields, and reading them raises nothing.
  r2040::TevtAssocDespRep& e = Ler(Trocar(Trocar(Fixture(), "tpRepasse=3", "tpRepasse=9"), "tpInscEstab=1",
                                          "tpInscEstab=0"));
  // The model itself already holds the first value, so the fallback happens on reading and not
  // only when the XML is written.
  EXPECT_EQ(e.ideEstab.recursosRep.GetItem(0)->infoRecurso.GetItem(1)->tpRepasse, TtpRepasseReinf::c1);
  EXPECT_NE(e.XML().find("<infoRecurso><tpRepasse>1</tpRepasse><descRecurso>Bilheteria"), std::string::npos);
  EXPECT_NE(e.XML().find("<tpInscEstab>1</tpInscEstab>"), std::string::npos);
}

}  // namespace
