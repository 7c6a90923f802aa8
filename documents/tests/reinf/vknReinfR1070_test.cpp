// R-1070 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then its own rules: the
// suspension code, the court's width by layout, the judicial data and the
// exclusion.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR1070.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;


// Exercises the R-1070 event, whose process identity carries a list of suspensions and one group
// of judicial data. Each test edits the INI text, reads it with Ler under the version set in c,
// and compares the fields read with the XML written. The two often differ on purpose: the fields
// keep what was read, while the writer pads, cuts or leaves out according to process type, mode
// and layout.
std::string Fixture() { return teste::FixtureIni("r1070-inclusao.ini"); }

using teste::Trocar;

// Derives each mode from the same text, so differences between modes come from the event's rules
// and not from the input.
std::string Modo(const std::string& modo) {
  return Trocar(Fixture(), "ModoLancamento=inclusao", "ModoLancamento=" + modo);
}

using ReinfR1070 = teste::TEventoTeste<r1070::TR1070Collection, &r1070::TR1070CollectionItem::evtTabProcesso>;

// Nine combinations run, since the version and the mode both change the content. The harness keeps
// the events in reading order, so item 0 checked at the end is the first inclusion.
TEST_F(ReinfR1070, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtTabProcesso-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtTabProcesso-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtTabProcesso-v1_05_01.xsd"}};
  for (const auto& l : layouts)
    for (const char* modo : {"inclusao", "alteracao", "exclusao"}) {
      c.Configuracoes().Geral().SetVersaoDF(l.versao);
      r1070::TevtTabProcesso& e = Ler(Modo(modo));
      EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtTabProcesso", l.schema), "") << l.schema << " " << modo;
      EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtTabProcesso); }), "") << l.schema;
      EXPECT_EQ(Alertas(e), "") << modo;
    }
  EXPECT_EQ(lista.GetItem(0).TipoEvento, TTipoEventoReinf::teR1070);
}

// Pins both order and formatting: codSusp 123 is padded to 14 digits, idVara 7 to 0007, and dates
// turn from day first to year first. The judicial data comes after the whole suspension list.
TEST_F(ReinfR1070, InclusionWritesTheProcessInOrder) {
  r1070::TevtTabProcesso& e = Ler(Fixture());
  EXPECT_EQ(teste::Entre(e.XML(), "<infoProcesso>", "</infoProcesso>"),
            "<infoProcesso><inclusao><ideProcesso><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid><indAutoria>2</indAutoria>"
            "<infoSusp><codSusp>00000000000123</codSusp><indSusp>90</indSusp><dtDecisao>2024-01-10</dtDecisao>"
            "<indDeposito>N</indDeposito></infoSusp>"
            "<infoSusp><codSusp>00000000045678</codSusp><indSusp>92</indSusp><dtDecisao>2024-02-20</dtDecisao>"
            "<indDeposito>S</indDeposito></infoSusp>"
            "<dadosProcJud><ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>0007</idVara></dadosProcJud>"
            "</ideProcesso></inclusao></infoProcesso>");
  EXPECT_FALSE(e.infoProcesso.novaValidade.Existe());
}

// The exclusion stops after the validity. indAutoria is still read from the text but not written,
// so the model and the XML differ for that field.
TEST_F(ReinfR1070, AlterationAddsTheNewValidityAndExclusionOnlyTheIdentity) {
  EXPECT_NE(Ler(Modo("alteracao"))
                .XML()
                .find("</ideProcesso><novaValidade><iniValid>2025-01</iniValid><fimValid>2025-12</fimValid>"
                      "</novaValidade></alteracao>"),
            std::string::npos);
  r1070::TevtTabProcesso& e = Ler(Modo("exclusao"));
  EXPECT_EQ(teste::Entre(e.XML(), "<infoProcesso>", "</infoProcesso>"),
            "<infoProcesso><exclusao><ideProcesso><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideProcesso></exclusao></infoProcesso>");
  // The identity is read in every mode, the data sections not in an exclusion.
  EXPECT_EQ(e.infoProcesso.ideProcesso.indAutoria, TindAutoriaReinf::c2);
  // The text still has two suspension sections and a state, so the zero count and the empty ufVara
  // show that the reader skipped them.
  EXPECT_EQ(e.infoProcesso.ideProcesso.infoSusp.Count(), 0);
  EXPECT_EQ(e.infoProcesso.ideProcesso.dadosProcJud.ufVara, "");
}

// The code is kept as typed in the model and judged as a number only when written. 123 becomes
// 00000000000123 and a 14-digit code is unchanged; ABC, 0 and -5 lose the codSusp tag, but their
// infoSusp group remains.
TEST_F(ReinfR1070, SuspensionCodeWrittenOnlyWhenAPositiveNumber) {
  struct {
    const char* codigo;
    const char* escrito;
  } casos[] = {{"123", "<infoSusp><codSusp>00000000000123</codSusp><indSusp>"},
               {"12345678901234", "<infoSusp><codSusp>12345678901234</codSusp><indSusp>"},
               {"ABC", "<infoSusp><indSusp>"},
               {"0", "<infoSusp><indSusp>"},
               {"-5", "<infoSusp><indSusp>"}};
  for (const auto& caso : casos) {
    r1070::TevtTabProcesso& e = Ler(Trocar(Fixture(), "codSusp=123", std::string("codSusp=") + caso.codigo));
    EXPECT_NE(e.XML().find(caso.escrito), std::string::npos) << caso.codigo;
    // Both groups must survive, so an unusable code does not remove its suspension from the list.
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoSusp>"), 2) << caso.codigo;
    EXPECT_EQ(e.infoProcesso.ideProcesso.infoSusp.GetItem(0)->codSusp, caso.codigo);
  }
}

// Layouts before 1.04.00 have no schema here: the court's width is held
// against the table of the layouts.
TEST_F(ReinfR1070, CourtWidthFollowsTheLayout) {
  // The rows sit on both sides of the change: 1.03.02 still writes two digits and 1.04.00 already
  // writes four, so the fixture's 7 becomes 07 or 0007.
  struct {
    TVersaoReinf versao;
    const char* idVara;
  } casos[] = {{TVersaoReinf::v1_03_00, "07"}, {TVersaoReinf::v1_03_02, "07"}, {TVersaoReinf::v1_04_00, "0007"},
               {TVersaoReinf::v1_05_00, "0007"}, {TVersaoReinf::v2_01_02, "0007"}};
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    r1070::TevtTabProcesso& e = Ler(Fixture());
    EXPECT_NE(e.XML().find(std::string("<idVara>") + caso.idVara + "</idVara></dadosProcJud>"), std::string::npos)
        << static_cast<int>(caso.versao);
    EXPECT_EQ(Alertas(e), "");
  }
  // A longer court is cut to the layout's width.
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_03_02);
  // The cut keeps the leading digits: 1234 is written as 12 in the two-digit layout.
  r1070::TevtTabProcesso& e = Ler(Trocar(Fixture(), "idVara=7", "idVara=1234"));
  EXPECT_NE(e.XML().find("<idVara>12</idVara>"), std::string::npos);
}

TEST_F(ReinfR1070, JudicialDataOnlyForAJudicialProcessAndOnlyWithItsState) {
  // An administrative process reads the section but does not write it.
  r1070::TevtTabProcesso& adm = Ler(Trocar(Fixture(), "tpProc=2", "tpProc=1"));
  // The reader does not look at tpProc, so the municipality is present in the model and only the
  // writer drops the group.
  EXPECT_EQ(adm.infoProcesso.ideProcesso.dadosProcJud.codMunic, 3550308);
  EXPECT_EQ(adm.XML().find("<dadosProcJud>"), std::string::npos);
  // Without UfVara (missing or empty) nothing of the section is read.
  for (const char* uf : {"", "UfVara="}) {
    // An empty replacement removes the key, while "UfVara=" leaves it without a value; both must
    // behave alike.
    r1070::TevtTabProcesso& e = Ler(Trocar(Fixture(), "UfVara=SP", uf));
    // The text still gives a municipality and a court, so 0 and the empty string show that the
    // state gates the whole section. The process is still judicial, which is why the group is
    // written anyway, with an empty ufVara and an alert.
    EXPECT_EQ(e.infoProcesso.ideProcesso.dadosProcJud.codMunic, 0) << uf;
    EXPECT_EQ(e.infoProcesso.ideProcesso.dadosProcJud.idVara, "") << uf;
    EXPECT_NE(e.XML().find("<dadosProcJud><ufVara></ufVara>"), std::string::npos) << uf;
    EXPECT_NE(Alertas(e).find("ufVara: Nenhum valor informado"), std::string::npos) << Alertas(e);
  }
}

// First the defaults: without their keys indSusp becomes 01 and indDeposito becomes S, while
// dtDecisao has no default to fall back on and is written empty with an alert. Then the limit: 51
// suspensions are all written, with one alert about the maximum of 50.
TEST_F(ReinfR1070, SuspensionListDefaultsAndLimit) {
  // The keys after the list key take their defaults; an empty indAutoria
  // reads as the first code.
  const std::string semChaves = Trocar(Trocar(Trocar(Trocar(Fixture(), "indSusp=90\n", ""), "indDeposito=N\n", ""),
                                              "dtDecisao=10/01/2024\n", ""),
                                       "indAutoria=2", "indAutoria=");
  r1070::TevtTabProcesso& d = Ler(semChaves);
  EXPECT_NE(d.XML().find("<indAutoria>1</indAutoria><infoSusp><codSusp>00000000000123</codSusp><indSusp>01</indSusp>"
                         "<dtDecisao></dtDecisao><indDeposito>S</indDeposito></infoSusp>"),
            std::string::npos)
      << d.XML();
  EXPECT_NE(Alertas(d).find("dtDecisao: Nenhum valor informado"), std::string::npos) << Alertas(d);

  // Both fixture sections are renamed so that the generated ones start at 01 without duplicates,
  // which makes the total exactly 51, one over the limit.
  std::string muitas = Trocar(Trocar(Fixture(), "[infoSusp01]", "[antes01]"), "[infoSusp02]", "[antes02]");
  for (int i = 1; i <= 51; ++i)
    muitas += "\n[infoSusp" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
              "]\ncodSusp=" + std::to_string(i) + "\nindSusp=01\ndtDecisao=10/01/2024\nindDeposito=N\n";
  // Must be set before Ler, because the alerts are worded during that read. Tag and description
  // come first in this format, which lets the last check look for them at position 0.
  c.Configuracoes().Geral().SetFormatoAlerta("%TAG% (%DESCRICAO%): %MSG%");
  r1070::TevtTabProcesso& e = Ler(muitas);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoSusp>"), 51);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 50"), 1)
      << Alertas(e);
  EXPECT_EQ(Alertas(e).find("infoSusp (Lista de Informações de Suspensão): Número"), 0u) << Alertas(e);
}

// A missing decision date only alerts, but text that is not a date stops the read with an error.
TEST_F(ReinfR1070, DecisionDateThatIsNoDateRaises) {
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtDecisao=10/01/2024", "dtDecisao=ontem")); }), "");
}

}  // namespace
