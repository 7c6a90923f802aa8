// R-4099 from the INI form to the signed event, judged by the official
// schemas of the layouts that have it and by xmlsec1.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR4099.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// The tests rely on its fechRet=1, on the named person in charge and on an evtFech section with
// Sequencial=5.
std::string Fixture() { return teste::FixtureIni("r4099-fechamento.ini"); }

using teste::Trocar;

using ReinfR4099 = teste::TEventoTeste<r4099::TR4099Collection, &r4099::TR4099CollectionItem::evtFech>;

TEST_F(ReinfR4099, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    // The version as it stands in names: 2_01_02 builds both the schema's file name and the end of
    // the namespace, so the two cannot differ within a case.
    const char* texto;
  } layouts[] = {{TVersaoReinf::v2_01_02, "2_01_02"}, {TVersaoReinf::v2_01_01, "2_01_01"}};
  for (const auto& l : layouts) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r4099::TevtFech& e = Ler(Fixture());
    const std::string schema = std::string("evt4099FechamentoDirf-v") + l.texto + ".xsd";
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtFech", schema), "") << schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt4099FechamentoDirf); }), "") << schema;
    // Spans the end of the namespace and the start of evtFech, which proves that the event comes
    // directly after the root tag and carries its id.
    EXPECT_NE(e.XML().find("/schemas/evt4099FechamentoDirf/v" + std::string(l.texto) + "\"><evtFech id=\""),
              std::string::npos);
  }
}

TEST_F(ReinfR4099, WritesTheResponsibleAndTheIndicator) {
  r4099::TevtFech& e = Ler(Fixture());
  // Runs to the end of evtFech, so a group written after infoFech would fail as well. nrInsc has
  // the first eight digits of 06157250000116, the short form used when the contributor is not a
  // public body.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</evtFech>"),
            "<ideEvento><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideContri><ideRespInf><nmResp>Maria da Silva</nmResp><cpfResp>12345678909</cpfResp>"
            "<telefone>1133334444</telefone></ideRespInf><infoFech><fechRet>1</fechRet></infoFech></evtFech>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(), "");
}

// Just 1 is written as 1. A missing line and an unknown value such as 7 both become 0, without an
// error.
TEST_F(ReinfR4099, IndicatorText) {
  struct {
    const char* linha;
    const char* escrito;
  } casos[] = {{"fechRet=1", "1"}, {"fechRet=0", "0"}, {"", "0"}, {"fechRet=7", "0"}};
  // The closing bracket after the value makes the match exact, so a longer value that starts with
  // the same digit would not pass.
  for (const auto& caso : casos)
    EXPECT_NE(Ler(Trocar(Fixture(), "fechRet=1", caso.linha)).XML().find(std::string("<fechRet>") + caso.escrito + "<"),
              std::string::npos)
        << caso.linha;
}

// The name is the key of the group: the CPF is still in the INI, but it is not read once nmResp is
// empty. The search uses the bare group name, so it would find an opening or a closing tag.
TEST_F(ReinfR4099, ResponsibleWithoutNameIsNeitherReadNorWritten) {
  r4099::TevtFech& e = Ler(Trocar(Fixture(), "nmResp=Maria da Silva", "nmResp="));
  EXPECT_EQ(e.ideRespInf.cpfResp, "");
  EXPECT_EQ(e.XML().find("ideRespInf"), std::string::npos);
}

TEST_F(ReinfR4099, ReadingLeavesThePublicBodyFlagAlone) {
  c.Configuracoes().Geral().SetTipoContribuinte(TContribuinte::tcOrgaoPublico);
  r4099::TevtFech& e = Ler(Fixture());
  // The flag stays false here, whereas the R-9000 reader sets it under the same configuration. The
  // full 14 digits in the XML therefore cannot come from this flag.
  EXPECT_FALSE(e.ideContri.OrgaoPublico);
  // The writer still follows the configured kind.
  EXPECT_NE(e.XML().find("<nrInsc>06157250000116</nrInsc>"), std::string::npos);
}

// Renames the section after the schema. The reader does not take that as another name for evtFech,
// so the 5 is ignored and Sequencial keeps its zero.
TEST_F(ReinfR4099, OnlyTheEventSectionNamesTheEvent) {
  r4099::TevtFech& e = Ler(Trocar(Fixture(), "[evtFech]\nSequencial=5", "[evt4099FechamentoDirf]\nSequencial=5"));
  EXPECT_EQ(e.Sequencial, 0);
}

}  // namespace
