// R-9000 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; it signs inside its own
// generation and reports errors without the Id.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/VozuReinfException.h"
#include "documents/reinf/events/vknReinfR9000.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Describes the exclusion of an R-2010 of 2024-05; the tests rely on that period and on the
// contributor's full 14 digits.
std::string Fixture() { return teste::FixtureIni("r9000-exclusao.ini"); }

using teste::Trocar;

using ReinfR9000 = teste::TEventoTeste<r9000::TR9000Collection, &r9000::TR9000CollectionItem::evtExclusao>;

TEST_F(ReinfR9000, FixtureSignedPassesEachLayoutsSchema) {
  // Takes the layouts from the shared table, so a layout added there is tried here too and needs
  // an evtExclusao schema of that version.
  for (const auto& l : teste::kLayoutsComSchema) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r9000::TevtExclusao& e = Ler(Fixture());
    const std::string schema = std::string("evtExclusao-v") + l.texto + ".xsd";
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtExclusao", schema), "") << schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtExclusao); }), "") << schema;
    // The id attribute must be the very Id held by the object, directly under the root, since the
    // signature has to refer to it.
    EXPECT_NE(e.XML().find("/schemas/evtExclusao/v" + std::string(l.texto) + "\"><evtExclusao id=\"" + e.Id + "\">"),
              std::string::npos);
  }
}

// The period belongs to the excluded event, so perApur is written in infoExclusao and not in
// ideEvento.
TEST_F(ReinfR9000, WritesTheExcludedEventAfterAnIdeEventoWithoutPeriod) {
  r9000::TevtExclusao& e = Ler(Fixture());
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</infoExclusao>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>VeroRevaruz 1.0</verProc></ideEvento>"
            "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideContri><infoExclusao><tpEvento>R-2010"
            "</tpEvento><nrRecEvt>1234-56-7890-1234-5678</nrRecEvt><perApur>2024-05</perApur></infoExclusao>");
  // The last five characters of the Id are a number padded with zeros. substr raises if the Id has
  // fewer than 31 characters.
  EXPECT_EQ(e.Id.substr(31), "00009");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(), "");
}

// Fills the event by hand instead of reading it, to show that GerarXML alone leaves a signed text
// in XML().
TEST_F(ReinfR9000, GenerationSignsAndALaterAssignmentKeepsTheText) {
  r9000::TevtExclusao& e = lista.New().evtExclusao();
  e.ideContri.nrInsc = "06157250000116";
  // The values go by position: the event's type, its receipt and its period.
  e.infoExclusao = {"R-2010", "1-2", "2024-05"};
  EXPECT_TRUE(e.GerarXML());
  EXPECT_TRUE(e.XML().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << e.XML().substr(0, 60);
  EXPECT_NE(e.XML().find("<Signature"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtExclusao"), "");
  // The copy is the reference for the comparison below. Assigning the signed text back must
  // neither sign it again nor add a second XML declaration.
  const std::string assinado = e.XML();
  e.SetXML(assinado);
  EXPECT_EQ(e.XML(), assinado);
}

// Seven and ten characters pass, while the six of 2024-5 give an alert. In each case the text is
// written as it was read.
TEST_F(ReinfR9000, PeriodLengthsAreAlertsOnly) {
  struct {
    const char* periodo;
    bool alerta;
  } casos[] = {{"2024-05", false}, {"2024-05-31", false}, {"2024-5", true}};
  for (const auto& caso : casos) {
    r9000::TevtExclusao& e = Ler(Trocar(Fixture(), "perApur=2024-05", std::string("perApur=") + caso.periodo));
    EXPECT_NE(e.XML().find(std::string("<perApur>") + caso.periodo + "</perApur>"), std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Text().find("perApur: ") != std::string::npos, caso.alerta)
        << caso.periodo;
  }
}

// With cryNone the signature fails inside GerarXML. The error must come out as it is, not wrapped
// in the family's exception, so that its whole message can be compared.
TEST_F(ReinfR9000, SigningFailureIsAPlainErrorWithoutTheId) {
  c.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryNone);
  r9000::TevtExclusao& e = lista.New().evtExclusao();
  e.ideContri.nrInsc = "06157250000116";
  try {
    e.GerarXML();
    // Reached when GerarXML returns normally, which would mean that it signed without a library.
    FAIL() << "assinou";
  } catch (const EVozuReinfException&) {
    FAIL() << "a exceção da família passou";
  } catch (const vero::rtl::Exception& erro) {
    EXPECT_EQ(erro.Message(),
              "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  }
}

TEST_F(ReinfR9000, ReadingSetsThePublicBodyFlag) {
  // Set before Ler because the reader takes the flag from this configuration. With it the XML has
  // all 14 digits instead of the first eight.
  c.Configuracoes().Geral().SetTipoContribuinte(TContribuinte::tcOrgaoPublico);
  r9000::TevtExclusao& e = Ler(Fixture());
  EXPECT_TRUE(e.ideContri.OrgaoPublico);
  EXPECT_NE(e.XML().find("<nrInsc>06157250000116</nrInsc>"), std::string::npos);
}

}  // namespace
