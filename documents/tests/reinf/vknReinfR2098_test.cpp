// R-2098 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; its ideEvento has no indRetif.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2098.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Gives a fresh copy of the INI text on each call, so a test may edit its own copy without
// touching the next one's.
std::string Fixture() { return teste::FixtureIni("r2098-reabertura.ini"); }

using ReinfR2098 = teste::TEventoTeste<r2098::TR2098Collection, &r2098::TR2098CollectionItem::evtReabreEvPer>;

// The layout has to be set before Ler, because the XML that Ler leaves behind already carries that
// layout's namespace. The same l.texto builds the schema name and the expected namespace, so a
// mismatch between the two shows here.
TEST_F(ReinfR2098, FixtureSignedPassesEachLayoutsSchema) {
  for (const auto& l : teste::kLayoutsComSchema) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2098::TevtReabreEvPer& e = Ler(Fixture());
    const std::string schema = std::string("evtReabreEvPer-v") + l.texto + ".xsd";
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtReabreEvPer", schema), "") << schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtReabreEvPer); }), "") << schema;
    EXPECT_NE(e.XML().find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtReabreEvPer/v" +
                           std::string(l.texto) + "\"><evtReabreEvPer id=\"" + e.Id + "\">"),
              std::string::npos)
        << e.XML();
  }
}

// Covers both ways into the event: from the INI the rectification fields keep their defaults,
// while values set in code reach the XML.
TEST_F(ReinfR2098, IniGivesNoRectificationSoNoReceipt) {
  r2098::TevtReabreEvPer& e = Ler(Fixture());
  // indRetif and nrRecibo of the section are not keys of this event.
  EXPECT_EQ(e.ideEvento.indRetif, TindRetifReinf::c1);
  EXPECT_EQ(e.ideEvento.nrRecibo, "");
  // ideEvento opens straight with perApur, and the contributor's number is cut to its first 8
  // digits.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideContri>"),
            "<ideEvento><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideContri>");
  // Position 31 starts the last five characters of the Id, where Sequencial=3 appears padded as
  // 00003.
  EXPECT_EQ(e.Id.substr(31), "00003");
  // Set by program, a rectification writes its receipt.
  e.ideEvento.indRetif = TindRetifReinf::c2;
  e.ideEvento.nrRecibo = "1-2-3";
  // The fields changed after Ler, so the XML must be built again before it is searched. The
  // receipt then comes first in ideEvento, still without an indRetif element.
  e.GerarXML();
  EXPECT_NE(e.XML().find("<ideEvento><nrRecibo>1-2-3</nrRecibo><perApur>"), std::string::npos);
}

TEST_F(ReinfR2098, PresetIdAndPublicBody) {
  const std::string dado = "ID1061572500000002024010112000000042";
  std::string ini = Fixture();
  // 12 is the length of "Sequencial=3", so the whole key gives way to a ready Id. If the fixture
  // lost that key, find would return npos and replace would throw.
  ini.replace(ini.find("Sequencial=3"), 12, "Id=" + dado);
  c.Configuracoes().Geral().SetTipoContribuinte(TContribuinte::tcOrgaoPublico);
  r2098::TevtReabreEvPer& e = Ler(ini);
  EXPECT_EQ(e.Id, dado);
  EXPECT_NE(e.XML().find("<evtReabreEvPer id=\"" + dado + "\">"), std::string::npos);
  // For a public body nrInsc keeps all 14 digits, 06157250000116, where the other tests expect
  // only 06157250.
  EXPECT_TRUE(e.ideContri.OrgaoPublico);
  EXPECT_NE(e.XML().find("<nrInsc>06157250000116</nrInsc>"), std::string::npos);
}

}  // namespace
