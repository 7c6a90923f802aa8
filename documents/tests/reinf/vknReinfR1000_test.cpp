// R-1000 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the frame's and the event's
// own rules, each against a variation of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR1000.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Drives the R-1000 event through the shared teste::TEventoTeste harness: a test edits the INI
// text with Trocar, Ler turns it into an event whose XML is ready to read, and the assertions look
// at that XML, the fields read or the alerts. The configuration reached through c shapes what is
// written, so version and contributor type are set before Ler. Many rules show up as a difference
// between what is read and what is written, which is why several tests check both. A value that is
// merely missing gives an alert, while broken text raises, and teste::Erro returns that message,
// or an empty string when nothing was raised.
const std::string kFixture = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r1000-inclusao.ini";

std::string Fixture() { return vero::testsupport::ReadWholeFile(kFixture); }

using teste::Trocar;

using ReinfR1000 = teste::TEventoTeste<r1000::TR1000Collection, &r1000::TR1000CollectionItem::evtInfoContri>;

// Runs nine combinations, three layouts by three modes, because both the version and the mode
// change which groups are written. An empty string from JulgarEvento means the event was accepted,
// so a failure prints the reason itself.
TEST_F(ReinfR1000, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtInfoContribuinte-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtInfoContribuinte-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtInfoContribuinte-v1_05_01.xsd"}};
  const char* modos[] = {"inclusao", "alteracao", "exclusao"};
  for (const auto& l : layouts)
    for (const char* modo : modos) {
      c.Configuracoes().Geral().SetVersaoDF(l.versao);
      const std::string ini = Trocar(Fixture(), "ModoLancamento=inclusao", std::string("ModoLancamento=") + modo);
      r1000::TevtInfoContri& e = Ler(ini);
      EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtInfoContri", l.schema), "") << l.schema << " " << modo;
      EXPECT_EQ(e.Id.size(), 36u);
      // The frame's validation of the signed text agrees.
      EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtInfoContribuinte); }), "") << l.schema;
      // The mode names the element that wraps the validity, so this shows that the replaced text
      // reached the writer and the schema did not just accept an inclusion three times.
      EXPECT_NE(e.XML().find("<" + std::string(modo) + "><idePeriodo><iniValid>2024-01</iniValid>"), std::string::npos);
    }
}

// For a public body nrInsc carries all 14 digits and infoEFR closes infoCadastro. The contributor
// type comes from the configuration, not from the INI, so it has to be set before the read.
TEST_F(ReinfR1000, PublicBodyWritesInfoEFRAndPassesTheSchema) {
  c.Configuracoes().Geral().SetTipoContribuinte(TContribuinte::tcOrgaoPublico);
  r1000::TevtInfoContri& e = Ler(Fixture());
  EXPECT_TRUE(e.ideContri.OrgaoPublico);
  EXPECT_NE(e.XML().find("<nrInsc>06157250000116</nrInsc>"), std::string::npos);
  EXPECT_NE(e.XML().find("<infoEFR><ideEFR>N</ideEFR><cnpjEFR>00394460000141</cnpjEFR></infoEFR></infoCadastro>"),
            std::string::npos)
      << e.XML();
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtInfoContri", "evtInfoContribuinte-v2_01_02.xsd"), "");
}

// Compares the whole group as one string, so a swapped, extra or lost element fails. It also pins
// what is left out without an alert: the empty dtObito, and telefone and email of the second
// softHouse.
TEST_F(ReinfR1000, InclusionWritesTheGroupsInOrder) {
  r1000::TevtInfoContri& e = Ler(Fixture());
  EXPECT_EQ(teste::Entre(e.XML(), "<infoContri>", "</infoContri>"),
            "<infoContri><inclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
            "<infoCadastro><classTrib>99</classTrib><indEscrituracao>1</indEscrituracao>"
            "<indDesoneracao>0</indDesoneracao><indAcordoIsenMulta>0</indAcordoIsenMulta><indSitPJ>0</indSitPJ>"
            "<indUniao>0</indUniao><dtTransfFinsLucr>2024-03-15</dtTransfFinsLucr>"
            "<contato><nmCtt>Maria da Silva</nmCtt><cpfCtt>12345678909</cpfCtt><foneFixo>1133334444</foneFixo>"
            "<foneCel>11999998888</foneCel><email>maria@exemplo.com.br</email></contato>"
            "<softHouse><cnpjSoftHouse>11222333000181</cnpjSoftHouse><nmRazao>Software Ltda</nmRazao>"
            "<nmCont>Joao Souza</nmCont><telefone>1155556666</telefone><email>contato@software.com.br</email>"
            "</softHouse><softHouse><cnpjSoftHouse>44555666000190</cnpjSoftHouse><nmRazao>Outra Software SA"
            "</nmRazao><nmCont>Ana Lima</nmCont></softHouse></infoCadastro></inclusao></infoContri>");
  EXPECT_EQ(Alertas(e), "");
}

// The same text is read under each version, so only the layout can explain a missing field. At
// 1.05.01 the four fields are dropped although the INI has them; from 2.01.01 on they are written.
TEST_F(ReinfR1000, LayoutGatesTheFieldsOf201) {
  // Fills dtObito and adds indPertIRRF beside indSitPJ, so that all four gated fields have a value
  // to write. The date is day first: 01/02/2024 must come out as 2024-02-01.
  const std::string ini = Trocar(Trocar(Fixture(), "dtObito=", "dtObito=01/02/2024"), "indSitPJ=0",
                                 "indSitPJ=0\nindPertIRRF=S");
  struct {
    TVersaoReinf versao;
    bool escreve;
  } casos[] = {{TVersaoReinf::v1_05_01, false}, {TVersaoReinf::v2_01_01, true}, {TVersaoReinf::v2_01_02, true}};
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    const std::string& xml = Ler(ini).XML();
    for (const char* campo : {"<indUniao>0</indUniao>", "<dtTransfFinsLucr>2024-03-15</dtTransfFinsLucr>",
                              "<dtObito>2024-02-01</dtObito>", "<indPertIRRF>S</indPertIRRF>"})
      EXPECT_EQ(xml.find(campo) != std::string::npos, caso.escreve) << campo;
  }
}

TEST_F(ReinfR1000, ExclusionWritesOnlyTheValidityAndSkipsTheData) {
  // The upper-case value also shows that the mode is matched without regard to case.
  r1000::TevtInfoContri& e = Ler(Trocar(Fixture(), "ModoLancamento=inclusao", "ModoLancamento=EXCLUSAO"));
  EXPECT_EQ(e.ModoLancamento, TModoLancamentoReinf::mlExclusao);
  EXPECT_EQ(teste::Entre(e.XML(), "<infoContri>", "</infoContri>"),
            "<infoContri><exclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
            "</exclusao></infoContri>");
  // The text still holds both sections, so these stay absent because the reader skips them in an
  // exclusion, not because the writer hides them.
  EXPECT_FALSE(e.infoContri.infoCadastro.Existe());
  EXPECT_FALSE(e.infoContri.novaValidade.Existe());
}

// The mode must match a whole known word in any case. Other text falls back to inclusion, even a
// near miss such as "excluir", and so does an empty value; neither raises.
TEST_F(ReinfR1000, OperationModeText) {
  struct {
    const char* texto;
    TModoLancamentoReinf modo;
  } casos[] = {{"alteracao", TModoLancamentoReinf::mlAlteracao}, {"Alteracao", TModoLancamentoReinf::mlAlteracao},
               {"excluir", TModoLancamentoReinf::mlInclusao},    {"", TModoLancamentoReinf::mlInclusao}};
  for (const auto& caso : casos) {
    r1000::TevtInfoContri& e =
        Ler(Trocar(Fixture(), "ModoLancamento=inclusao", std::string("ModoLancamento=") + caso.texto));
    EXPECT_EQ(e.ModoLancamento, caso.modo) << caso.texto;
  }
}

// In an alteration the group exists because of the mode, not because its section was found.
// Without the section, iniValid is written empty with an alert, while the empty fimValid is left
// out.
TEST_F(ReinfR1000, AlterationWritesTheNewValidityEvenWithoutItsSection) {
  const std::string alteracao = Trocar(Fixture(), "ModoLancamento=inclusao", "ModoLancamento=alteracao");
  r1000::TevtInfoContri& com = Ler(alteracao);
  EXPECT_NE(com.XML().find("</infoCadastro><novaValidade><iniValid>2025-01</iniValid><fimValid>2025-12</fimValid>"
                           "</novaValidade></alteracao>"),
            std::string::npos);
  // Renaming the header keeps the keys in the text but puts them under a section the reader does
  // not look for.
  r1000::TevtInfoContri& sem = Ler(Trocar(alteracao, "[novaValidade]", "[outraSecao]"));
  EXPECT_TRUE(sem.infoContri.novaValidade.Existe());
  EXPECT_NE(sem.XML().find("</infoCadastro><novaValidade><iniValid></iniValid></novaValidade></alteracao>"),
            std::string::npos)
      << sem.XML();
  EXPECT_NE(Alertas(sem).find("iniValid: Nenhum valor informado"), std::string::npos) << Alertas(sem);
  // An inclusion reads no new validity.
  EXPECT_FALSE(Ler(Fixture()).infoContri.novaValidade.Existe());
}

// Separates conditions applied when reading from those applied when writing. infoEFR of a company
// is filtered by the writer, so Informado is true while the tag is absent; an empty ideEFR is
// filtered by the reader, so Informado itself is false.
TEST_F(ReinfR1000, ConditionsOfTheRegistration) {
  // A CPF contributor leaves indSitPJ out; an individual taxpayer writes it whole.
  r1000::TevtInfoContri& cpf = Ler(Trocar(Trocar(Fixture(), "tpInsc=1", "tpInsc=2"), "nrInsc=06157250000116",
                                          "nrInsc=12345678909"));
  EXPECT_EQ(cpf.XML().find("<indSitPJ>"), std::string::npos);
  EXPECT_NE(cpf.XML().find("<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>"), std::string::npos);
  // infoEFR is read but written only for a public body.
  r1000::TevtInfoContri& pj = Ler(Fixture());
  EXPECT_TRUE(pj.infoContri.infoCadastro.Get().infoEFR.Informado);
  EXPECT_EQ(pj.XML().find("<infoEFR>"), std::string::npos);
  // An empty ideEFR reads no group at all.
  EXPECT_FALSE(Ler(Trocar(Fixture(), "ideEFR=N", "ideEFR=")).infoContri.infoCadastro.Get().infoEFR.Informado);
}

// A code outside the known list neither raises nor passes through as typed: classTrib 05 becomes
// 00 and indSitPJ 9 becomes 0. A mistyped code therefore yields a well-formed but different value.
TEST_F(ReinfR1000, UnknownCodesReadAsTheFirstValue) {
  r1000::TevtInfoContri& e = Ler(Trocar(Trocar(Fixture(), "classTrib=99", "classTrib=05"), "indSitPJ=0", "indSitPJ=9"));
  EXPECT_NE(e.XML().find("<classTrib>00</classTrib>"), std::string::npos);
  EXPECT_NE(e.XML().find("<indSitPJ>0</indSitPJ>"), std::string::npos);
}

// The element is kept with no content, and the alert list is what tells the caller about it;
// nothing is raised.
TEST_F(ReinfR1000, EmptyRequiredFieldIsWrittenEmptyWithAnAlert) {
  r1000::TevtInfoContri& e = Ler(Trocar(Fixture(), "cpfCtt=12345678909", "cpfCtt="));
  EXPECT_NE(e.XML().find("<cpfCtt></cpfCtt>"), std::string::npos);
  EXPECT_NE(Alertas(e).find("cpfCtt: Nenhum valor informado"), std::string::npos) << Alertas(e);
}

TEST_F(ReinfR1000, SoftwareHouseList) {
  // Sections are read by consecutive number, so with 01 and 03 the reader stops at the missing 02
  // and the count is 1.
  const std::string base = Trocar(Fixture(), "[softHouse02]", "[softHouse03]");
  EXPECT_EQ(Ler(base).infoContri.infoCadastro.Get().softHouse.Count(), 1);
  // The value FIM in the list's key field ends the list too, so the second section is not added.
  EXPECT_EQ(Ler(Trocar(Fixture(), "cnpjSoftHouse=44555666000190", "cnpjSoftHouse=FIM"))
                .infoContri.infoCadastro.Get()
                .softHouse.Count(),
            1);
  // 100 sections: the width gives 99, and the writer of a longer list
  // alerts with the limit.
  std::string muitas = Trocar(Fixture(), "[softHouse01]", "[antes01]");
  // Numbers below 10 get a leading zero to match the two-digit section names; the hundredth
  // becomes softHouse100, which the reader does not reach. The fixture's own softHouse02 remains
  // as a duplicate, which does not matter because only counts are checked.
  for (int i = 1; i <= 100; ++i)
    muitas += "\n[softHouse" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
              "]\ncnpjSoftHouse=11222333000181\nnmRazao=R\nnmCont=C\n";
  r1000::TevtInfoContri& e = Ler(muitas);
  EXPECT_EQ(e.infoContri.infoCadastro.Get().softHouse.Count(), 99);
  // This local hides the harness member of the same name for the rest of the test.
  r1000::TSoftwareHouseCollection& lista = e.infoContri.infoCadastro.Get().softHouse;
  lista.New()->cnpjSoftHouse = "11222333000181";
  // Drops the alerts left by Ler, so the single limit alert counted below comes from the new
  // generation.
  e.Gerador().ListaDeAlertas().Clear();
  // An item added after Ler is not in the text already generated, so the XML must be built again.
  // All 100 items are written; the limit of 99 only alerts.
  e.GerarXML();
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<softHouse>"), 100);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 99"), 1)
      << Alertas(e);
}

// An Id has 36 characters: "ID", the registration type, 14 digits for the number, 14 for date and
// time, and 5 for the sequence. A given Id of that form is kept; the one cut to 35 characters is
// replaced by a generated one. Sequencial=7 ends up as 00007 from position 31.
TEST_F(ReinfR1000, IdAndSequenceFromTheEventSection) {
  const std::string dado = "ID1061572500000002024010112000000042";
  EXPECT_EQ(Ler(Trocar(Fixture(), "Sequencial=1", "Id=" + dado)).Id, dado);
  EXPECT_NE(Ler(Trocar(Fixture(), "Sequencial=1", "Id=" + dado.substr(1))).Id, dado.substr(1));
  EXPECT_EQ(Ler(Trocar(Fixture(), "Sequencial=1", "Sequencial=7")).Id.substr(31), "00007");
  const std::string& gerado = Ler(Fixture()).Id;
  // The fixture's 06157250000116 contributes only its first eight digits, 06157250, followed by
  // six zeros.
  EXPECT_EQ(gerado.substr(0, 17), "ID106157250000000");
}

// Unlike an unknown code, text that cannot be read as a date stops the read. A plain 0 is
// accepted, as is the empty value in the fixture.
TEST_F(ReinfR1000, TextsThatAreNoDateRaise) {
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtObito=", "dtObito=amanha")); }), "");
  EXPECT_EQ(teste::Erro([&] { Ler(Trocar(Fixture(), "dtObito=", "dtObito=0")); }), "");
}

TEST_F(ReinfR1000, BrokenIniTextAndMissingFileRaise) {
  // Ler takes either INI text or a file name, and each has its own error: text that is neither
  // gives the invalid-string message, a path that does not exist gives the file message.
  EXPECT_EQ(teste::Erro([&] { Ler("<Reinf/>"); }), "String INI informada não é válida.");
  EXPECT_EQ(teste::Erro([&] { Ler("/nao/existe/r1000.ini"); }), "Arquivo: /nao/existe/r1000.ini não encontrado.");
  // A file name reads like its text.
  EXPECT_EQ(Ler(kFixture).infoContri.idePeriodo.iniValid, "2024-01");
}

}  // namespace
