// The event container: its twenty rows against the published table, the
// kind found in a text, the passes over INI- and XML-loaded events judged
// by xmllint and xmlsec1, the saved files and their record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/reinf/VozuReinfEventos.h"
#include "documents/reinf/events/vknReinfR1000.h"
#include "documents/reinf/vknEventosReinf.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

const std::string kFixture = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r1000-inclusao.ini";
// A schema file is named by the stem of the event's schema, a hyphen and the configured version.
const std::string kSchemaR1000 = "evtInfoContribuinte-v2_01_02.xsd";

std::string Fixture() { return vero::testsupport::ReadWholeFile(kFixture); }

// The rows follow the event codes, not the enumeration: R-1050 has ordinal 16 and R-2099 has 1.
// Ordinals 13 and 14 belong to no row. A loop over the rows therefore cannot use its index as the
// kind of event.
TEST(ReinfEventos, RowsFollowThePublishedOrder) {
  struct {
    const char* propriedade;
    const char* codigo;
    const char* elemento;
    int ordinal;
    const char* schema;
  } esperado[] = {
      {"R1000", "R-1000", "evtInfoContri", 0, "evtInfoContribuinte"},
      {"R1050", "R-1050", "evtTabLig", 16, "evt1050TabLig"},
      {"R1070", "R-1070", "evtTabProcesso", 2, "evtTabProcesso"},
      {"R2010", "R-2010", "evtServTom", 3, "evtTomadorServicos"},
      {"R2020", "R-2020", "evtServPrest", 4, "evtPrestadorServicos"},
      {"R2030", "R-2030", "evtAssocDespRec", 5, "evtRecursoRecebidoAssociacao"},
      {"R2040", "R-2040", "evtAssocDespRep", 6, "evtRecursoRepassadoAssociacao"},
      {"R2050", "R-2050", "evtComProd", 7, "evtInfoProdRural"},
      {"R2055", "R-2055", "evtAqProd", 8, "evtAquisicaoProdRural"},
      {"R2060", "R-2060", "evtCPRB", 9, "evtInfoCPRB"},
      {"R2070", "R-2070", "evtPgtosDivs", 10, "evtPgtosDivs"},
      {"R2098", "R-2098", "evtReabreEvPer", 11, "evtReabreEvPer"},
      {"R2099", "R-2099", "evtFechaEvPer", 1, "evtFechamento"},
      {"R3010", "R-3010", "evtEspDesportivo", 12, "evtEspDesportivo"},
      {"R4010", "R-4010", "evtRetPF", 17, "evt4010PagtoBeneficiarioPF"},
      {"R4020", "R-4020", "evtRetPJ", 18, "evt4020PagtoBeneficiarioPJ"},
      {"R4040", "R-4040", "evtBenefNId", 19, "evt4040PagtoBenefNaoIdentificado"},
      {"R4080", "R-4080", "evtRetRec", 20, "evt4080RetencaoRecebimento"},
      {"R4099", "R-4099", "evtFech", 21, "evt4099FechamentoDirf"},
      {"R9000", "R-9000", "evtExclusao", 15, "evtExclusao"},
  };
  // Must stop the test on a mismatch, since the loop indexes the expected rows by the size of the
  // real table.
  ASSERT_EQ(std::size(esperado), cLinhasReinfEventos.size());
  for (size_t i = 0; i < cLinhasReinfEventos.size(); ++i) {
    const TLinhaReinfEventos& l = cLinhasReinfEventos[i];
    EXPECT_EQ(l.Propriedade, esperado[i].propriedade);
    EXPECT_EQ(TipoEventoReinfToStr(l.TipoEvento), esperado[i].codigo);
    EXPECT_EQ(TipoEventoReinfToTag(l.TipoEvento), esperado[i].elemento);
    EXPECT_EQ(static_cast<int>(l.TipoEvento), esperado[i].ordinal);
    EXPECT_EQ(SchemaReinfToStr(TipoEventoReinfToSchema(l.TipoEvento)), esperado[i].schema);
    // The flag is expected on the R-9000 row alone; the other nineteen must have it off.
    EXPECT_EQ(l.GravaXMLProprio, std::string(esperado[i].propriedade) == "R9000");
  }
  // Every row's event unit is built.
  for (const TLinhaReinfEventos& l : cLinhasReinfEventos) EXPECT_NE(l.Fabrica, nullptr) << l.Propriedade;
}

// The folder is declared before the component, so it is destroyed after it and outlives whatever
// the component may still hold there.
struct ReinfContainer : ::testing::Test {
  void SetUp() override {
    teste::Preparar(c);
    c.Configuracoes().Arquivos().SetPathSalvar(pasta.DirWithSlash());
  }
  // Loading through this container only fills the collections. Loading through c.Eventos() also
  // saves and records each event, so the choice of entry point decides what a test finds in
  // Gerados.
  TReinfEventos& Container() { return c.Eventos().ReinfEventos(); }
  // An R-1000 signed by a stand-alone event, as another program hands it.
  std::string R1000Assinado(const std::string& ini) {
    // A separate collection on the same component: it uses the component's certificate and
    // settings, while its event stays out of the container's counts.
    r1000::TR1000Collection avulsa(&c);
    r1000::TevtInfoContri& e = avulsa.New().evtInfoContri();
    e.LerArqIni(ini);
    return e.XML();
  }
  vero::testsupport::TToolSandbox pasta{"reinf-container"};
  TVozuReinf c;
};

TEST_F(ReinfContainer, AnEmptyContainerDoesNothing) {
  c.Eventos().GerarXMLs();
  c.Eventos().SaveToFiles();
  EXPECT_EQ(c.Eventos().Count(), 0);
  EXPECT_EQ(c.Eventos().Gerados().Count(), 0);
  // An empty list must leave no trace on disk either, neither a file nor a folder.
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Dir()));
}

TEST_F(ReinfContainer, TextsOfNoCollectionAddNothing) {
  // These are proper Reinf documents whose element has no row in the table: a totaliser, a return
  // and an unknown name. They are refused with false and without an exception.
  const char* textos[] = {
      "<Reinf xmlns=\"x\"><evtTotalContrib id=\"ID1\"><ideEvento/></evtTotalContrib></Reinf>",
      "<Reinf xmlns=\"x\"><evtRet id=\"ID1\"/></Reinf>",
      "<Reinf xmlns=\"x\"><evtDesconhecido id=\"ID1\"/></Reinf>",
  };
  for (const char* t : textos) EXPECT_FALSE(Container().LoadFromString(t)) << t;
  EXPECT_FALSE(Container().LoadFromIni("[evtTotalContrib]\nId=1\n"));
  EXPECT_EQ(Container().Count(), 0);
}

TEST_F(ReinfContainer, TheFirstKindOfTheTextDecides) {
  // evtServTom comes later in the kinds' order than evtInfoContri.
  EXPECT_TRUE(Container().LoadFromIni("[evtServTom]\nSequencial=3\n\n" + Fixture()));
  // One item in total means that the evtServTom section was not read as a second event, although
  // it stands first in the text. An INI text therefore gives one event, chosen by the order of the
  // kinds.
  EXPECT_EQ(Container().Count(), 1);
  EXPECT_EQ(Container().R1000().Count(), 1);
}

TEST_F(ReinfContainer, PassesOverIniAndXmlEventsGiveValidSignedEvents) {
  ASSERT_TRUE(Container().LoadFromIni(Fixture()));
  // The signed text is made beforehand from the same INI, so item 0 comes from a filled model and
  // item 1 from finished XML.
  const std::string recebido = R1000Assinado(Fixture());
  ASSERT_TRUE(Container().LoadFromString(recebido));
  ASSERT_EQ(Container().R1000().Count(), 2);
  // The pass handles both origins. It writes item 0 from its model, but must not do so for item 1,
  // which would lose its content.
  c.Eventos().GerarXMLs();
  for (int i = 0; i < 2; ++i) {
    const std::string& xml = Container().R1000().GetItem(i).evtInfoContri().XML();
    // The count guards against a pass that appends a second document to the text the event already
    // had.
    EXPECT_EQ(teste::Ocorrencias(xml, "<evtInfoContri "), 1);
    EXPECT_EQ(teste::JulgarEvento(xml, "evtInfoContri", kSchemaR1000), "") << i;
  }
  // The event that came in as XML keeps its content: its model is empty.
  const std::string& segundo = Container().R1000().GetItem(1).evtInfoContri().XML();
  EXPECT_NE(segundo.find("<nmCtt>Maria da Silva</nmCtt>"), std::string::npos);
  // The opening tag carries the id, so this comparison shows that the received event keeps the Id
  // it was signed with and gets no new one.
  EXPECT_EQ(teste::Entre(segundo, "<evtInfoContri", ">"), teste::Entre(recebido, "<evtInfoContri", ">"));
}

// Each built event's INI form goes into its own row's collection only, and
// the pass before sending regenerates, signs and validates it.
TEST_F(ReinfContainer, EachEventsIniGoesToItsOwnRow) {
  // Each row pairs an INI file with the one kind that must take it. The names of the files play no
  // part in the loading; the sections inside them decide.
  const struct {
    const char* arquivo;
    TTipoEventoReinf tipo;
  } casos[] = {
      {"r1000-inclusao.ini", TTipoEventoReinf::teR1000}, {"r1050-inclusao.ini", TTipoEventoReinf::teR1050},
      {"r1070-inclusao.ini", TTipoEventoReinf::teR1070}, {"r2010.ini", TTipoEventoReinf::teR2010},
      {"r2020.ini", TTipoEventoReinf::teR2020},          {"r2030.ini", TTipoEventoReinf::teR2030},
      {"r2040.ini", TTipoEventoReinf::teR2040},          {"r2050.ini", TTipoEventoReinf::teR2050},
      {"r2055-aquisicao.ini", TTipoEventoReinf::teR2055}, {"r2060-cprb.ini", TTipoEventoReinf::teR2060},
      {"r2098-reabertura.ini", TTipoEventoReinf::teR2098}, {"r2099-fechamento.ini", TTipoEventoReinf::teR2099},
      {"r4099-fechamento.ini", TTipoEventoReinf::teR4099}, {"r9000-exclusao.ini", TTipoEventoReinf::teR9000},
      {"r3010.ini", TTipoEventoReinf::teR3010},          {"r4010-pagamento-pf.ini", TTipoEventoReinf::teR4010},
      {"r4020-pagamento-pj.ini", TTipoEventoReinf::teR4020},
      {"r4040-benef-nao-identificado.ini", TTipoEventoReinf::teR4040},
      {"r4080-retencao-recebimento.ini", TTipoEventoReinf::teR4080},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    // Empties the container so that the total of 1 below speaks for this row alone.
    Container().Clear();
    const std::string ini =
        vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/reinf-ini/" + caso.arquivo);
    ASSERT_TRUE(Container().LoadFromIni(ini));
    EXPECT_EQ(Container().Count(), 1);
    ASSERT_NE(Container().Colecao(caso.tipo), nullptr);
    // Together with the total of 1, this proves that no other collection took the event as well.
    ASSERT_EQ(Container().Colecao(caso.tipo)->Count(), 1);
    TReinfEvento& evento = Container().Colecao(caso.tipo)->Evento(0);
    // The pass raises when a schema check fails, so the absence of an exception means the
    // generated event is valid.
    EXPECT_NO_THROW(c.Eventos().GerarXMLs());
    // The space after the name makes the match end at the whole element name, so a longer name
    // with the same beginning does not count.
    EXPECT_EQ(teste::Ocorrencias(evento.XML(), "<" + std::string(TipoEventoReinfToTag(caso.tipo)) + " "), 1);
    EXPECT_NE(evento.XML().find("<Signature"), std::string::npos);
  }
  // R-2070 left the layouts that have schemas: its row takes it, and the
  // pass stops on the schema it cannot find, naming it.
  Container().Clear();
  ASSERT_TRUE(Container().LoadFromIni(
      vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r2070.ini")));
  ASSERT_EQ(Container().Colecao(TTipoEventoReinf::teR2070)->Count(), 1);
  try {
    c.Eventos().GerarXMLs();
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    // The message holds the full file name, which ties the failure to the missing schema and not
    // to some other error of the pass.
    EXPECT_NE(std::string(e.what()).find("evtPgtosDivs-v2_01_02.xsd"), std::string::npos) << e.what();
  }
}

TEST_F(ReinfContainer, ValidationFailureStopsThePass) {
  const std::string ini = Fixture();
  // The key and its 11 digits take 18 characters, which is the length skipped below. The CPF then
  // becomes 123, too short for the schema but still readable from the INI, so the failure comes
  // from the validation.
  const size_t p = ini.find("cpfCtt=12345678909");
  ASSERT_TRUE(Container().LoadFromIni(ini.substr(0, p) + "cpfCtt=123" + ini.substr(p + 18)));
  const std::string erro = teste::Erro([&] { c.Eventos().GerarXMLs(); });
  // Only the beginning is compared, since the details that the schema validation adds follow the
  // line break.
  EXPECT_EQ(erro.rfind("Falha na validação dos dados do evento: evtInfoContribuinte-v2_01_02\r\n", 0), 0u) << erro;
}

TEST_F(ReinfContainer, AFailedReadingLeavesItsItem) {
  const std::string ini = Fixture();
  // "dtObito=" is 8 characters long. A word is put right behind it, so the date cannot be
  // converted and the reading breaks off in the middle of the event.
  const size_t p = ini.find("dtObito=");
  EXPECT_NE(teste::Erro([&] { Container().LoadFromIni(ini.substr(0, p) + "dtObito=ontem" + ini.substr(p + 8)); }),
            "");
  // The item is added before its fields are read and is not taken back on failure. What was read
  // up to that point, such as iniValid, stays in it, so a caller that catches the error has to
  // clear the list itself.
  EXPECT_EQ(Container().Count(), 1);
  EXPECT_EQ(Container().R1000().GetItem(0).evtInfoContri().infoContri.idePeriodo.iniValid, "2024-01");
}

TEST_F(ReinfContainer, SavedFilesAndTheirRecord) {
  // A fixed Id of 36 characters is kept as given, which makes the file names below predictable.
  // Without it the Id would contain the time of the run.
  const std::string id = "ID1061572500000002024010112000000042";
  std::string ini = Fixture();
  ini.replace(ini.find("Sequencial=1"), 12, "Id=" + id);
  ASSERT_TRUE(c.Eventos().LoadFromIni(ini));
  // The same event may be loaded twice. The index at the end of the name, 0 and 1, keeps the
  // second file from overwriting the first.
  ASSERT_TRUE(c.Eventos().LoadFromIni(ini));
  const TGeradosCollection& gerados = c.Eventos().Gerados();
  ASSERT_EQ(gerados.Count(), 2);
  const std::string digitos = "1061572500000002024010112000000042";
  for (int i = 0; i < 2; ++i) {
    const TGeradosCollectionItem& g = *gerados.GetItem(i);
    EXPECT_EQ(g.TipoEvento, TTipoEventoReinf::teR1000);
    // The recorded path has no extension, so reading the file takes an added ".xml". The name is
    // made of the Id without its "ID", the event code and the index.
    EXPECT_EQ(g.PathNome, pasta.Path(digitos + "-R-1000-" + std::to_string(i)));
    EXPECT_EQ(g.idEvento, digitos);
    EXPECT_EQ(g.XML, Container().R1000().GetItem(i).evtInfoContri().XML());
    // The file ends with a line break that the recorded text does not have, so the two are not
    // equal byte for byte.
    EXPECT_EQ(pasta.Read(digitos + "-R-1000-" + std::to_string(i) + ".xml"), g.XML + "\r\n");
  }
  c.Eventos().Clear();
  EXPECT_EQ(c.Eventos().Count(), 0);
  // The reference was taken before the clearing, so it shows that Clear empties the existing
  // record along with the events.
  EXPECT_EQ(gerados.Count(), 0);
}

TEST_F(ReinfContainer, PreparingSavesOnlyWhenAsked) {
  ASSERT_TRUE(Container().LoadFromIni(Fixture()));
  c.PrepararEventos();
  // With Salvar off, the events are prepared but neither written nor recorded.
  EXPECT_EQ(c.Eventos().Gerados().Count(), 0);
  c.Configuracoes().Geral().SetSalvar(true);
  c.PrepararEventos();
  // The second preparation runs over the same event and gives one record, so preparing again does
  // not double the list.
  ASSERT_EQ(c.Eventos().Gerados().Count(), 1);
  EXPECT_TRUE(std::filesystem::exists(c.Eventos().Gerados().GetItem(0)->PathNome + ".xml"));
}

}  // namespace
