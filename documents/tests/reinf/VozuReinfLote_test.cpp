// The event list's loading from texts and files, and the batch in its SOAP
// and REST forms: judged by the official batch schemas and held, element by
// element, against two published batches.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/VozuReinfEventos.h"
#include "documents/reinf/VozuReinfLoteEventos.h"
#include "documents/reinf/events/vknReinfR1000.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Both fixtures and the helper below read this one INI text. The tests vary its sequence number to
// get events that differ in their Ids.
const std::string kFixture = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r1000-inclusao.ini";
const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/amostras/";

// Swaps the first "Sequencial=1" of the text, which is 12 characters long, for the sequence asked.
// If the key is missing, find gives npos and replace throws std::out_of_range, so a changed
// fixture fails loudly instead of yielding events with equal sequences.
std::string Fixture(const std::string& sequencial) {
  std::string ini = vero::testsupport::ReadWholeFile(kFixture);
  ini.replace(ini.find("Sequencial=1"), 12, "Sequencial=" + sequencial);
  return ini;
}

// The skeleton the independent walker prints of a batch.
std::string Esqueleto(const std::string& arquivo) {
  vero::testsupport::TToolSandbox pasta("reinf-esqueleto");
  return pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) + "/testsupport/reinf/esqueleto_lote.py' '" +
                    arquivo + "'");
}

struct ReinfLote : ::testing::Test {
  void SetUp() override {
    teste::Preparar(c);
    c.Configuracoes().Arquivos().SetPathSalvar(pasta.DirWithSlash());
  }
  // An R-1000 signed by a stand-alone event.
  std::string R1000Assinado(const std::string& sequencial) {
    // The collection hangs on the component but is not part of c.Eventos(), so building a text
    // here adds nothing to the list that the tests count afterwards.
    r1000::TR1000Collection avulsa(&c);
    r1000::TevtInfoContri& e = avulsa.New().evtInfoContri();
    e.LerArqIni(Fixture(sequencial));
    return e.XML();
  }
  // Builds a fresh batch over the component. The form follows the version configured at the moment
  // of the call, and the events come from c.Eventos(), so a test changes the configuration first
  // and then calls this.
  std::string Lote() {
    TLoteEventos lote(&c);
    lote.GerarXML();
    return lote.XML;
  }
  vero::testsupport::TToolSandbox pasta{"reinf-lote"};
  TVozuReinf c;
};

TEST_F(ReinfLote, EmptyBatchOfEachForm) {
  // The 1.05.01 form holds just the event list. The 2.01.02 form also names the contributor, whose
  // 14 digits 06157250000116 are cut to the root 06157250.
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_01);
  EXPECT_EQ(Lote(), "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventos/v1_05_01\"><loteEventos>"
                    "</loteEventos></Reinf>");
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
  EXPECT_EQ(Lote(),
            "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00\">"
            "<envioLoteEventos><ideContribuinte><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideContribuinte>"
            "<eventos></eventos></envioLoteEventos></Reinf>");
}

TEST_F(ReinfLote, ContributorOfTheRestForm) {
  // The cut depends on the kind of contributor. A company's 14 digits become the first 8, while a
  // public body keeps its 14 and a person keeps the 11 of the CPF.
  struct {
    TContribuinte tipo;
    const char* id;
    const char* esperado;
  } casos[] = {
      {TContribuinte::tcPessoaJuridica, "06157250000116", "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"},
      {TContribuinte::tcPessoaFisica, "12345678909", "<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>"},
      {TContribuinte::tcOrgaoPublico, "06157250000116", "<tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"},
  };
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_01);
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetTipoContribuinte(caso.tipo);
    c.Configuracoes().Geral().SetIdContribuinte(caso.id);
    EXPECT_EQ(teste::Entre(Lote(), "<tpInsc>", "</nrInsc>"), caso.esperado);
  }
}

TEST_F(ReinfLote, BatchesPassTheirSchemasAndHaveThePublishedShape) {
  // Both events are signed and loaded once, while 2.01.02 is still configured. The loop below then
  // changes the version for the batch around them.
  ASSERT_TRUE(c.Eventos().LoadFromString(R1000Assinado("1") + R1000Assinado("2")));
  ASSERT_EQ(c.Eventos().Count(), 2);
  const std::string id1 = c.Eventos().ReinfEventos().R1000().GetItem(0).evtInfoContri().Id;
  struct {
    TVersaoReinf versao;
    const char* schema;
    const char* amostra;
    const char* atributo;
  } formas[] = {
      {TVersaoReinf::v1_05_01, "envioLoteEventos-v1_05_01.xsd", "fake_envLoteEventos.xml", "<evento id=\""},
      {TVersaoReinf::v2_01_02, "envioLoteEventosAssincrono-v1_00_00.xsd", "loteEventosAssincrono-Reinf-loteevt.xml",
       "<evento Id=\""},
  };
  // The two forms spell the attribute of the evento element differently, "id" in the SOAP one and
  // "Id" in the REST one, so each row carries its own text to look for.
  for (const auto& f : formas) {
    c.Configuracoes().Geral().SetVersaoDF(f.versao);
    const std::string lote = Lote();
    // Two separate batch objects over the same component must give the same text, so building one
    // may not alter the loaded events.
    EXPECT_EQ(lote, Lote()) << "a second build differs";
    EXPECT_EQ(teste::JulgarSchema(lote, f.schema), "") << f.schema;
    // An XML declaration is allowed only at the very start of a document, so those of the embedded
    // events must be gone from the batch.
    EXPECT_EQ(lote.find("<?xml"), std::string::npos);
    EXPECT_NE(lote.find(std::string(f.atributo) + id1 + "\"> <Reinf xmlns="), std::string::npos) << lote;
    const std::string escrito = pasta.Write("lote.xml", lote);
    std::string esperado = Esqueleto(kAmostras + f.amostra);
    // The SOAP sample holds one event, ours two.
    if (f.versao == TVersaoReinf::v1_05_01) {
      // Repeating everything from the first "2\t" to the end turns the skeleton of one event into
      // that of two. This works because nothing but the event follows that point in the skeleton.
      const size_t evento = esperado.find("2\t");
      esperado += esperado.substr(evento);
    }
    EXPECT_EQ(Esqueleto(escrito), esperado) << f.amostra;
  }
}

TEST_F(ReinfLote, EventsInsideTheBatchKeepTheirSignatures) {
  ASSERT_TRUE(c.Eventos().LoadFromString(R1000Assinado("1")));
  const std::string lote = Lote();
  // The batch root is also called Reinf, so the search includes the start of the event's own
  // namespace. The first closing tag after it belongs to the embedded event, since the inner
  // element closes before the outer one.
  const size_t inicio = lote.find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte");
  const size_t fim = lote.find("</Reinf>", inicio);
  ASSERT_NE(inicio, std::string::npos);
  // The added 8 is the length of "</Reinf>", which keeps the closing tag in the piece. Cut out
  // this way, the event must still verify and validate as a document of its own.
  EXPECT_EQ(teste::JulgarEvento(lote.substr(inicio, fim + 8 - inicio), "evtInfoContri",
                                "evtInfoContribuinte-v2_01_02.xsd"),
            "");
}

TEST_F(ReinfLote, SplittingTextsIntoEvents) {
  TLoteEventos lote(&c);
  // Without a closing </Reinf> there is no piece to take. The call gives false and adds nothing,
  // as the count of 2 after the next call confirms.
  EXPECT_FALSE(lote.AdicionarXML("<Reinf><evtInfoContri id=\"ID1\"/>"));
  EXPECT_TRUE(lote.AdicionarXML(" \r\n<Reinf><a id=\"ID1x2y3\"/></Reinf>\n\t<Reinf><b/></Reinf>  resto"));
  ASSERT_EQ(lote.Count(), 2);
  // Only what follows a piece is trimmed.
  EXPECT_EQ(lote.GetItem(0).XML, " \r\n<Reinf><a id=\"ID1x2y3\"/></Reinf>");
  EXPECT_EQ(lote.GetItem(1).XML, "<Reinf><b/></Reinf>");
  // The letters between the digits drop out of the id, so "ID1x2y3" gives "ID123". A piece without
  // an id gives an empty text.
  EXPECT_EQ(lote.GetItem(0).IDEvento(), "ID123");
  EXPECT_EQ(lote.GetItem(1).IDEvento(), "");
  EXPECT_EQ(lote.GetItem(1).Owner(), &c);
}

TEST_F(ReinfLote, ListLoadsEveryDocumentOfAText) {
  // The separators vary on purpose: a line break, nothing at all, and a tail that is no document.
  // The tail must neither count nor make the load fail.
  const std::string tres = R1000Assinado("1") + "\r\n" + R1000Assinado("2") + R1000Assinado("3") + "\r\nlixo";
  EXPECT_TRUE(c.Eventos().LoadFromString(tres));
  EXPECT_EQ(c.Eventos().Count(), 3);
  // Loading through the list also records each event in Gerados, so both counts agree.
  EXPECT_EQ(c.Eventos().Gerados().Count(), 3);
  EXPECT_FALSE(TVozuReinf().Eventos().LoadFromString("sem documento algum"));
}

TEST_F(ReinfLote, ListLoadsFiles) {
  const std::string xml = pasta.Write("evento.xml", R1000Assinado("1"));
  const std::string ini = pasta.Write("evento.ini", Fixture("2"));
  EXPECT_TRUE(c.Eventos().LoadFromFile(xml));
  EXPECT_TRUE(c.Eventos().LoadFromIniFile(ini));
  // The second load adds to the list instead of replacing what the first one put there.
  EXPECT_EQ(c.Eventos().Count(), 2);
  EXPECT_EQ(teste::JulgarEvento(c.Eventos().ReinfEventos().R1000().GetItem(0).evtInfoContri().XML(), "evtInfoContri",
                                "evtInfoContribuinte-v2_01_02.xsd"),
            "");
  // A missing file raises instead of returning false, and the two events already loaded stay.
  EXPECT_NE(teste::Erro([&] { c.Eventos().LoadFromFile(pasta.Path("nao-existe.xml")); }), "");
  EXPECT_EQ(c.Eventos().Count(), 2);
}

}  // namespace
