// R-2060 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the event's own rules: the
// two lists inside each activity code, their sections and limits.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2060.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Gives the fixture with two activity codes: the first has two adjustments and one process, the
// second a single adjustment. The counts in the tests below build on these numbers, so a change to
// the INI file has to be followed there.
std::string Fixture() { return teste::FixtureIni("r2060-cprb.ini"); }

using teste::Trocar;

using ReinfR2060 = teste::TEventoTesteDescrito<r2060::TR2060Collection, &r2060::TR2060CollectionItem::evtCPRB>;

// The layout is chosen before each reading, and every pass reads the fixture again, so the
// signature, the schema and the namespace are checked on text written for that version.
TEST_F(ReinfR2060, FixtureSignedPassesEachLayoutsSchema) {
  for (const auto& l : teste::kLayoutsComSchema) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2060::TevtCPRB& e = Ler(Fixture());
    const std::string schema = std::string("evtInfoCPRB-v") + l.texto + ".xsd";
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtCPRB", schema), "") << schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtInfoCPRB); }), "") << schema;
    // The closing quote is part of the searched text, so the namespace must end right after the
    // version.
    EXPECT_NE(e.XML().find("/schemas/evtInfoCPRB/v" + std::string(l.texto) + "\""), std::string::npos);
  }
}

// Within a code all adjustments come before the processes. The two codes show both treatments of
// zero: the second has no vlrCPRBapur at all, while its vlrExcRecBruta, vlrAdicRecBruta and
// vlrBcCPRB are written as 0,00.
TEST_F(ReinfR2060, WritesEachCodeWithItsAdjustmentsThenItsProcesses) {
  r2060::TevtCPRB& e = Ler(Fixture());
  // A missing codAjuste reads as the first code; a zero optional amount is
  // left out, a zero required one written.
  EXPECT_EQ(teste::Entre(e.XML(), "<infoCPRB>", "</infoCPRB>"),
            "<infoCPRB><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab>"
            "<vlrRecBrutaTotal>100000,00</vlrRecBrutaTotal><vlrCPApurTotal>4500,00</vlrCPApurTotal>"
            "<tipoCod><codAtivEcon>20110000</codAtivEcon><vlrRecBrutaAtiv>100000,00</vlrRecBrutaAtiv>"
            "<vlrExcRecBruta>500,00</vlrExcRecBruta><vlrAdicRecBruta>0,00</vlrAdicRecBruta>"
            "<vlrBcCPRB>99500,00</vlrBcCPRB><vlrCPRBapur>4477,50</vlrCPRBapur>"
            "<tipoAjuste><tpAjuste>1</tpAjuste><codAjuste>11</codAjuste><vlrAjuste>22,50</vlrAjuste>"
            "<descAjuste>Ajuste de teste</descAjuste><dtAjuste>2024-04</dtAjuste></tipoAjuste>"
            "<tipoAjuste><tpAjuste>0</tpAjuste><codAjuste>1</codAjuste><vlrAjuste>1,00</vlrAjuste>"
            "<descAjuste>Outro ajuste</descAjuste><dtAjuste>2024-03</dtAjuste></tipoAjuste>"
            "<infoProc><tpProc>1</tpProc><nrProc>00012345620244036100</nrProc><codSusp>77</codSusp>"
            "<vlrCPRBSusp>0,00</vlrCPRBSusp></infoProc></tipoCod>"
            "<tipoCod><codAtivEcon>20120000</codAtivEcon><vlrRecBrutaAtiv>0,00</vlrRecBrutaAtiv>"
            "<vlrExcRecBruta>0,00</vlrExcRecBruta><vlrAdicRecBruta>0,00</vlrAdicRecBruta><vlrBcCPRB>0,00</vlrBcCPRB>"
            "<tipoAjuste><tpAjuste>0</tpAjuste><codAjuste>3</codAjuste><vlrAjuste>5,00</vlrAjuste>"
            "<descAjuste>Do segundo</descAjuste><dtAjuste>2024-05</dtAjuste></tipoAjuste></tipoCod>"
            "</ideEstab></infoCPRB>");
  // Neither the omitted optional amount nor the missing codAjuste counts as an error for the
  // writer.
  EXPECT_EQ(Alertas(e), "");
}

// Section numbers start with the code they belong to: infoProc00101 is process 01 of code 001, and
// tipoAjuste001002 is adjustment 002 of code 001. A list ends at the first number not found or
// whose key field is empty or FIM.
TEST_F(ReinfR2060, SectionsBelongToTheCodeTheirNumberNames) {
  struct {
    std::string ini;
    // Adjustments and processes of the first code, then adjustments of the second. The value -1
    // marks the case with no second code, where the last count is not checked.
    int codigos, ajustes1, processos1, ajustes2;
  } casos[] = {
      {Fixture(), 2, 2, 1, 1},
      {Trocar(Fixture(), "[infoProc00101]", "[infoProc00201]"), 2, 2, 0, 1},
      {Trocar(Fixture(), "[tipoAjuste001002]", "[tipoAjuste001003]"), 2, 1, 1, 1},
      {Trocar(Fixture(), "codAtivEcon=20120000", "codAtivEcon=FIM"), 1, 2, 1, -1},
      {Trocar(Fixture(), "tpAjuste=1", "tpAjuste="), 2, 0, 1, 1},
  };
  // Two cases show that later sections are not looked for: renaming adjustment 002 to 003 leaves
  // one, and emptying tpAjuste in the first leaves none, although the second is still there.
  for (const auto& caso : casos) {
    r2060::TevtCPRB& e = Ler(caso.ini);
    const r2060::TtipoCodCollection& cods = e.infoCPRB.ideEstab.tipoCod;
    // Stops the test if the count is wrong, so the GetItem calls below do not ask for a code that
    // was not read.
    ASSERT_EQ(cods.Count(), caso.codigos);
    EXPECT_EQ(cods.GetItem(0)->tipoAjuste.Count(), caso.ajustes1);
    EXPECT_EQ(cods.GetItem(0)->infoProc.Count(), caso.processos1);
    if (caso.codigos > 1) {
      EXPECT_EQ(cods.GetItem(1)->tipoAjuste.Count(), caso.ajustes2);
    }
  }
}

// The first value is not the same for all: tpAjuste falls back to 0, while codAjuste and tpProc
// fall back to 1. The amount 22,50 in the searched text ties the check to the adjustment that was
// changed.
TEST_F(ReinfR2060, UnknownCodesReadAsTheFirstValue) {
  r2060::TevtCPRB& e = Ler(Trocar(Trocar(Trocar(Fixture(), "tpAjuste=1", "tpAjuste=7"), "codAjuste=11", "codAjuste=12"),
                                  "tpProc=1", "tpProc=4"));
  EXPECT_NE(e.XML().find("<tipoAjuste><tpAjuste>0</tpAjuste><codAjuste>1</codAjuste><vlrAjuste>22,50"),
            std::string::npos);
  EXPECT_NE(e.XML().find("<infoProc><tpProc>1</tpProc>"), std::string::npos);
}

// The period has ten characters instead of the seven of 2024-04. It is written whole, not cut, and
// only the alert tells of the excess.
TEST_F(ReinfR2060, LongAdjustmentPeriodIsWrittenWithAnAlert) {
  r2060::TevtCPRB& e = Ler(Trocar(Fixture(), "dtAjuste=2024-04", "dtAjuste=2024-04-30"));
  EXPECT_NE(e.XML().find("<dtAjuste>2024-04-30</dtAjuste>"), std::string::npos);
  // The two bars with nothing between them are the empty description of this field, in the form
  // tag, description and message.
  EXPECT_NE(Alertas(e).find("dtAjuste||Tamanho maior que o máximo permitido"), std::string::npos) << Alertas(e);
}

TEST_F(ReinfR2060, ListsAboveTheirLimitsAreWrittenWithOneAlert) {
  r2060::TevtCPRB& e = Ler(Fixture());
  // The loop below starts from the fixture's two codes and adds 998, ending one above the limit of
  // 999.
  r2060::TtipoCodCollection& cods = e.infoCPRB.ideEstab.tipoCod;
  while (cods.Count() < 1000) cods.New()->codAtivEcon = "20110000";
  // With the fixture's own process the first code now has 51, one above its limit of 50.
  for (int i = 0; i < 50; ++i) cods.GetItem(0)->infoProc.New()->nrProc = "1";
  // Drops the alerts of the reading, so that each count of one below belongs to the writing that
  // follows.
  e.Gerador().ListaDeAlertas().Clear();
  e.GerarXML();
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<tipoCod>"), 1000);
  // All 51 are in the first code, since neither the fixture's second code nor the added ones have
  // processes.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProc>"), 51);
  const std::string alertas = Alertas(e);
  EXPECT_EQ(teste::Ocorrencias(alertas, "infoProc|Lista de Informações de Processos|Número de ocorrências maior que o "
                                        "máximo permitido - Máximo 50\r\n"),
            1)
      << alertas;
  EXPECT_EQ(teste::Ocorrencias(alertas, "tipoCod|Lista de Tipos de Códigos de Atividade|Número de ocorrências maior "
                                        "que o máximo permitido - Máximo 999\r\n"),
            1);
  // The adjustments were not touched and stay within their limit, so exceeding the other two lists
  // must not raise an alert for this one.
  EXPECT_EQ(teste::Ocorrencias(alertas, "Lista de Tipos de Ajustes"), 0);
}

TEST_F(ReinfR2060, AmountThatIsNoNumberRaises) {
  // The bad amount sits in a nested adjustment section, which shows that a conversion error there
  // also reaches the caller.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrAjuste=22.5", "vlrAjuste=x")); }), "");
}

}  // namespace
