// R-2055 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the event's own rules (INI
// names apart from the XML, the process type never written, the lists).

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2055.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Gives the acquisition fixture as text. A test passes it to Ler as it is or with one piece
// swapped by Trocar, then checks the XML, the alerts and the model. The model matters more here
// than for the other events, because some of what is read is never written.
std::string Fixture() { return teste::FixtureIni("r2055-aquisicao.ini"); }

using teste::Trocar;

using ReinfR2055 = teste::TEventoTesteDescrito<r2055::TR2055Collection, &r2055::TR2055CollectionItem::evtAqProd>;

// Each entry of the layout table holds the version as a value, for the configuration, and as text,
// for building the schema's file name and the namespace.
TEST_F(ReinfR2055, FixtureSignedPassesEachLayoutsSchema) {
  for (const auto& l : teste::kLayoutsComSchema) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2055::TevtAqProd& e = Ler(Fixture());
    const std::string schema = std::string("evtAquisicaoProdRural-v") + l.texto + ".xsd";
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAqProd", schema), "") << schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtAquisicaoProdRural); }), "") << schema;
    // The namespace says evt2055AquisicaoProdRural, while the schema file is called
    // evtAquisicaoProdRural. The two names differ, so neither can be derived from the other.
    EXPECT_NE(e.XML().find("/schemas/evt2055AquisicaoProdRural/v" + std::string(l.texto) + "\""), std::string::npos);
    EXPECT_EQ(e.Id.size(), 36u);
  }
}

// The second acquisition has only zero amounts and shows that its four amounts are required. In
// the processes a zero amount is left out instead: the second one has only vlrCPNRet.
TEST_F(ReinfR2055, WritesTheAcquirerTheProducerAndItsAcquisitions) {
  r2055::TevtAqProd& e = Ler(Fixture());
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideContri>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideContri>");
  // indCom fills indAquis, nrProc fills nrProcJud, tpProc is never written.
  EXPECT_EQ(teste::Entre(e.XML(), "<infoAquisProd>", "</infoAquisProd>"),
            "<infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq><nrInscAdq>06157250000116</nrInscAdq>"
            "<ideProdutor><tpInscProd>2</tpInscProd><nrInscProd>12345678909</nrInscProd><indOpcCP>S</indOpcCP>"
            "<detAquis><indAquis>1</indAquis><vlrBruto>15000,50</vlrBruto><vlrCPDescPR>180,01</vlrCPDescPR>"
            "<vlrRatDescPR>15,00</vlrRatDescPR><vlrSenarDesc>30,00</vlrSenarDesc>"
            "<infoProcJud><nrProcJud>00012345620244036100</nrProcJud><codSusp>1234</codSusp>"
            "<vlrCPNRet>10,50</vlrCPNRet><vlrRatNRet>1,25</vlrRatNRet><vlrSenarNRet>2,00</vlrSenarNRet></infoProcJud>"
            "<infoProcJud><nrProcJud>00098765420244036100</nrProcJud><vlrCPNRet>20,00</vlrCPNRet></infoProcJud>"
            "</detAquis><detAquis><indAquis>6</indAquis><vlrBruto>0,00</vlrBruto><vlrCPDescPR>0,00</vlrCPDescPR>"
            "<vlrRatDescPR>0,00</vlrRatDescPR><vlrSenarDesc>0,00</vlrSenarDesc></detAquis>"
            "</ideProdutor></ideEstabAdquir></infoAquisProd>");
  EXPECT_EQ(Alertas(e), "");
  // The value is read into the model but has no element in the XML, so the next check makes sure
  // that the name is absent.
  EXPECT_EQ(e.RetifS1250, "S");
  EXPECT_EQ(e.XML().find("retifS1250"), std::string::npos);
  const r2055::TinfoProcCollection& procs = e.infoAquisProd.ideEstab.detAquis.GetItem(0)->infoProcJud;
  ASSERT_EQ(procs.Count(), 2);
  // The process type can be checked only in the model, since the XML never carries it. It still
  // matters when reading, because a section without it ends the list.
  EXPECT_EQ(procs.GetItem(0)->tpProc, TtpProcReinf::c2);
}

// The producer's number is followed at once by detAquis, so the empty option leaves no empty
// element behind. The absence of alerts shows that the writer takes it as optional.
TEST_F(ReinfR2055, EmptyContributionOptionIsLeftOutWithoutAlert) {
  r2055::TevtAqProd& e = Ler(Trocar(Fixture(), "indOpcCP=S", "indOpcCP="));
  EXPECT_NE(e.XML().find("<nrInscProd>12345678909</nrInscProd><detAquis>"), std::string::npos) << e.XML();
  EXPECT_EQ(Alertas(e), "");
}

TEST_F(ReinfR2055, UnknownCodesReadAsTheFirstValue) {
  // The three bad values are 8, 9 and the letter x, so a code that is not even a number falls back
  // in the same way.
  const std::string ini =
      Trocar(Trocar(Trocar(Fixture(), "indCom=6", "indCom=8"), "tpInscAdq=1", "tpInscAdq=9"), "tpProc=2", "tpProc=x");
  r2055::TevtAqProd& e = Ler(ini);
  EXPECT_NE(e.XML().find("</detAquis><detAquis><indAquis>1</indAquis>"), std::string::npos);
  EXPECT_NE(e.XML().find("<tpInscAdq>1</tpInscAdq>"), std::string::npos);
  // Checked in the model because tpProc does not reach the XML.
  EXPECT_EQ(e.infoAquisProd.ideEstab.detAquis.GetItem(0)->infoProcJud.GetItem(0)->tpProc, TtpProcReinf::c1);
}

TEST_F(ReinfR2055, ListSectionsEndAtTheirEndKey) {
  struct {
    std::string ini;
    // Number of acquisitions expected in the whole event.
    int tipos;
    // Number of processes expected in the first acquisition only. It is not looked at when there
    // are no acquisitions.
    int processos;
  } casos[] = {
      {Fixture(), 2, 2},
      // A process without tpProc ends its list, nrProc or not.
      {Trocar(Fixture(), "tpProc=2\nnrProc=00098765420244036100", "nrProc=00098765420244036100"), 2, 1},
      {Trocar(Fixture(), "[infoProcJud101]", "[infoProcJud103]"), 2, 0},
      {Trocar(Fixture(), "indCom=1", "indCom=FIM"), 0, 0},
      // The processes belong to the type their number names.
      {Trocar(Fixture(), "[infoProcJud102]", "[infoProcJud201]"), 2, 1},
  };
  // In the third case section 101 is missing, so the list ends before it starts and 102 is not
  // reached. In the fourth, indCom=FIM in the first type ends the outer list at once.
  for (const auto& caso : casos) {
    r2055::TevtAqProd& e = Ler(caso.ini);
    const r2055::TtipoComCollection& tipos = e.infoAquisProd.ideEstab.detAquis;
    // An assertion and not an expectation, because GetItem(0) below needs the item to exist.
    ASSERT_EQ(tipos.Count(), caso.tipos);
    if (caso.tipos > 0) {
      EXPECT_EQ(tipos.GetItem(0)->infoProcJud.Count(), caso.processos);
    }
  }
  // The loop looks only at the first acquisition. This reads the last case again to show that
  // process 201 went to the second one and was not just lost.
  r2055::TevtAqProd& e = Ler(Trocar(Fixture(), "[infoProcJud102]", "[infoProcJud201]"));
  EXPECT_EQ(e.infoAquisProd.ideEstab.detAquis.GetItem(1)->infoProcJud.Count(), 1);
}

TEST_F(ReinfR2055, ListsAboveTheirLimitsAreWrittenWithOneAlert) {
  r2055::TevtAqProd& e = Ler(Fixture());
  r2055::TtipoComCollection& tipos = e.infoAquisProd.ideEstab.detAquis;
  // Three more than the fixture's two make 5 acquisitions, one above the limit of 4.
  for (int i = 0; i < 3; ++i) tipos.New()->vlrBruto = 1;
  // Added to the fixture's two they make 51 processes in the first acquisition, one above the
  // limit of 50.
  for (int i = 0; i < 49; ++i) tipos.GetItem(0)->infoProcJud.New()->nrProcJud = "1";
  // Clear, then write: the comparison below takes the whole alert text, so anything left from an
  // earlier writing would break it.
  e.Gerador().ListaDeAlertas().Clear();
  e.GerarXML();
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<detAquis>"), 5);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProcJud>"), 51);
  // The alert of the inner list comes first, because the processes are written inside an
  // acquisition before the outer list is finished. The exact text also shows that the nearly empty
  // new items raise no alerts of their own.
  EXPECT_EQ(Alertas(e),
            "infoProcJud|Lista de Informações de Processos|Número de ocorrências maior que o máximo permitido - "
            "Máximo 50\r\n"
            "detAquis|Lista de Tipos de Comercialização|Número de ocorrências maior que o máximo permitido - Máximo 4"
            "\r\n");
}

TEST_F(ReinfR2055, AmountThatIsNoNumberRaises) {
  // Unlike an unknown code, which becomes the first value, an amount that cannot be converted
  // stops the reading with an exception.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrBruto=15000.50", "vlrBruto=muito")); }), "");
}

}  // namespace
