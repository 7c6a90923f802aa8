// R-2099 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; the layouts without a schema
// (1.03.00 to 1.05.00) are checked against the closing flags each one has.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2099.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

std::string Fixture() { return teste::FixtureIni("r2099-fechamento.ini"); }

using teste::Trocar;

using ReinfR2099 = teste::TEventoTeste<r2099::TR2099Collection, &r2099::TR2099CollectionItem::evtFechaEvPer>;

// The opening of infoFech and the six flags with the fixture's values. The group is left unclosed
// on purpose, so each test can append the flags it expects next and then the closing tag.
constexpr const char* kSeisFlags =
    "<infoFech><evtServTm>S</evtServTm><evtServPr>N</evtServPr><evtAssDespRec>N</evtAssDespRec>"
    "<evtAssDespRep>N</evtAssDespRep><evtComProd>S</evtComProd><evtCPRB>S</evtCPRB>";

// Runs two periods per layout. 2018-10 is a period for which layout 1.05.00 still writes the
// payment flags, so the schemas here would show those flags slipping into a layout that has no
// place for them.
TEST_F(ReinfR2099, FixtureSignedPassesEachLayoutsSchema) {
  for (const std::string periodo : {"2024-05", "2018-10"})
    for (const auto& l : teste::kLayoutsComSchema) {
      // Must come before Ler: the layout decides which flags are written as well as the namespace
      // that is checked below.
      c.Configuracoes().Geral().SetVersaoDF(l.versao);
      r2099::TevtFechaEvPer& e = Ler(Trocar(Fixture(), "perApur=2024-05", "perApur=" + periodo));
      const std::string schema = std::string("evtFechamento-v") + l.texto + ".xsd";
      EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtFechaEvPer", schema), "") << schema << " " << periodo;
      EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtFechamento); }), "") << schema;
      // The namespace names the closing, the element the closing of the period.
      EXPECT_NE(e.XML().find("/schemas/evtFechamento/v" + std::string(l.texto) + "\"><evtFechaEvPer id=\""),
                std::string::npos);
    }
}

TEST_F(ReinfR2099, WritesTheResponsibleAndTheFlagsInOrder) {
  r2099::TevtFechaEvPer& e = Ler(Fixture());
  // Entre returns its two markers along with the text between them, so the expected string starts
  // and ends with those tags. Nothing may stand between ideContri and ideRespInf, or after
  // infoFech.
  EXPECT_EQ(teste::Entre(e.XML(), "</ideContri>", "</evtFechaEvPer>"),
            std::string("</ideContri><ideRespInf><nmResp>Maria da Silva</nmResp><cpfResp>12345678909</cpfResp>"
                        "<telefone>1133334444</telefone><email>maria@exemplo.com.br</email></ideRespInf>") +
                kSeisFlags + "<evtAquis>S</evtAquis></infoFech></evtFechaEvPer>");
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
            "<ideEvento><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento>");
  // A complete responsible and valid flags raise no alert at all.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(), "");
}

// What follows the six flags, by layout and period. The period is compared
// as text: "2018-9" comes after "2018-10", an empty one before.
TEST_F(ReinfR2099, LayoutAndPeriodChooseTheLastFlags) {
  // The rows combine two independent pieces: evtAquis, and the payment flag with its month without
  // movement. Layout 1.05.00 writes both up to 2018-10 and only evtAquis after it. The 1.04.00 and
  // 1.03.00 rows expect the payment pair without evtAquis, and 1.05.01 drops the pair even for
  // 2018-10. In the text comparison "2018-9" loses to no zero padding: its sixth character, 9, is
  // greater than the 1 of "2018-10".
  const std::string aquis = "<evtAquis>S</evtAquis>";
  const std::string pgtos = "<evtPgtos>S</evtPgtos><compSemMovto>2018-01</compSemMovto>";
  struct {
    TVersaoReinf versao;
    const char* periodo;
    std::string resto;
  } casos[] = {
      {TVersaoReinf::v1_05_00, "2018-10", aquis + pgtos},
      {TVersaoReinf::v1_05_00, "2018-11", aquis},
      {TVersaoReinf::v1_05_00, "2018-9", aquis},
      {TVersaoReinf::v1_05_00, "", aquis + pgtos},
      {TVersaoReinf::v1_04_00, "2018-05", pgtos},
      {TVersaoReinf::v1_03_00, "2017-12", pgtos},
      {TVersaoReinf::v1_05_01, "2018-10", aquis},
      {TVersaoReinf::v2_01_02, "2018-10", aquis},
  };
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    // Only the period changes from row to row, so a different ending can come only from the layout
    // and the period.
    r2099::TevtFechaEvPer& e = Ler(Trocar(Fixture(), "perApur=2024-05", std::string("perApur=") + caso.periodo));
    EXPECT_EQ(teste::Entre(e.XML(), "<infoFech>", "</infoFech>"), kSeisFlags + caso.resto + "</infoFech>")
        << static_cast<int>(caso.versao) << " " << caso.periodo;
  }
}

// The INI says N because the field starts as S: an ignored key leaves S and a key that was read
// gives N. With S in the INI the two layouts could not be told apart.
TEST_F(ReinfR2099, AcquisitionKeyIsReadOnlyFromLayout10500) {
  const std::string ini = Trocar(Fixture(), "evtAquis=S", "evtAquis=N");
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_04_00);
  EXPECT_EQ(Ler(ini).infoFech.evtAquis, TSimNaoReinf::cS);
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_00);
  EXPECT_EQ(Ler(ini).infoFech.evtAquis, TSimNaoReinf::cN);
}

// Reading and writing have different conditions. Without a CPF the name is still read, but the
// group is not written. Without a name the reader skips the group, so even the CPF present in the
// INI stays empty.
TEST_F(ReinfR2099, ResponsibleNeedsNameToBeReadAndNameAndCpfToBeWritten) {
  r2099::TevtFechaEvPer& semCpf = Ler(Trocar(Fixture(), "cpfResp=12345678909", "cpfResp="));
  EXPECT_EQ(semCpf.ideRespInf.nmResp, "Maria da Silva");
  EXPECT_EQ(semCpf.XML().find("ideRespInf"), std::string::npos);
  r2099::TevtFechaEvPer& semNome = Ler(Trocar(Fixture(), "nmResp=Maria da Silva", "nmResp="));
  EXPECT_EQ(semNome.ideRespInf.cpfResp, "");
  EXPECT_EQ(semNome.XML().find("ideRespInf"), std::string::npos);
}

TEST_F(ReinfR2099, FlagsDefaultToNFromIniAndToSByProgram) {
  // Layout 1.05.00 serves both halves of the test, since it can write evtAquis and, for early
  // periods, evtPgtos as well.
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_00);
  r2099::TevtFechaEvPer& ini =
      Ler(Trocar(Trocar(Fixture(), "[infoFech]", "[outra]"), "perApur=2024-05", "perApur=2018-01"));
  // With the section renamed to [outra], every flag the reader looks up is missing and becomes N.
  // The period 2018-01 brings evtPgtos in, while the empty compSemMovto is left out.
  EXPECT_EQ(teste::Entre(ini.XML(), "<infoFech>", "</infoFech>"),
            "<infoFech><evtServTm>N</evtServTm><evtServPr>N</evtServPr><evtAssDespRec>N</evtAssDespRec>"
            "<evtAssDespRep>N</evtAssDespRep><evtComProd>N</evtComProd><evtCPRB>N</evtCPRB><evtAquis>N</evtAquis>"
            "<evtPgtos>N</evtPgtos></infoFech>");
  // This event never passes through the reader, so its flags keep the S they are created with. Its
  // period, 2024-05, lies after 2018-10, and evtPgtos is therefore absent.
  r2099::TevtFechaEvPer& programa = lista.New().evtFechaEvPer();
  programa.ideEvento.perApur = "2024-05";
  programa.GerarXML();
  EXPECT_EQ(teste::Entre(programa.XML(), "<infoFech>", "</infoFech>"),
            "<infoFech><evtServTm>S</evtServTm><evtServPr>S</evtServPr><evtAssDespRec>S</evtAssDespRec>"
            "<evtAssDespRep>S</evtAssDespRep><evtComProd>S</evtComProd><evtCPRB>S</evtCPRB><evtAquis>S</evtAquis>"
            "</infoFech>");
}

// A CPF of the wrong length does not stop generation: the three digits are written as given, and
// the problem is reported only in the alert list, under the tag's name.
TEST_F(ReinfR2099, ShortCpfIsAnAlertOnly) {
  r2099::TevtFechaEvPer& e = Ler(Trocar(Fixture(), "cpfResp=12345678909", "cpfResp=123"));
  EXPECT_NE(e.XML().find("<cpfResp>123</cpfResp>"), std::string::npos);
  EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find("cpfResp: "), std::string::npos);
}

}  // namespace
