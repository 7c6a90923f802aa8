// The eSocial batch: identification records from the settings, the batch
// text written literally, every loaded event in container order, judged by
// xmllint against the published batch schema, and the batch's own check
// with ExibirErroSchema on and off. Also the event list's passes and loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialLote.h"
#include "documents/tests/esocial/ComponenteeSocialDeTeste.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

namespace ec = vkesConversaoeSocial;
using ec::TEmpregador;
using loteeventos::TLoteEventos;

// The trailing slash matters: XmllintLote appends the schema's file name straight to this string,
// while Preparar gives the same folder to the component, so both judges read the same schemas.
const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/";

// The three ids differ only in their last digit, so an expected text that names them in order also
// shows which event came first.
const std::string kId1 = "ID1112223330000002024010112000000001";
const std::string kId2 = "ID1112223330000002024010112000000002";
const std::string kId3 = "ID1112223330000002024010112000000003";

// The schema folder of the batch and a validating back-end, as the monitor
// configures them.
void Preparar(TZarpeSocial& c) {
  c.Configuracoes().Arquivos().SetPathSchemas(kEsquemas);
  c.Configuracoes().Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  // This pair is only a starting point. IdentificacaoPorTipoDeEmpregador overwrites both ids after
  // calling Preparar, while the other batch tests rely on them in their expected text.
  c.Configuracoes().Geral().SetIdEmpregador("11222333000181");
  c.Configuracoes().Geral().SetIdTransmissor("11222333000181");
}

// Runs the call and turns its outcome into text: the message of a vero exception, or an empty
// string when nothing was thrown. Other exception types are not caught and fail the test that
// called.
template <typename F>
std::string Erro(F&& chamada) {
  try {
    chamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "";
}

// Gives a verdict independent of the component's own check: the text goes to a file in a sandbox
// and xmllint's exit code comes back, 0 meaning valid. The error text is put in saida so that a
// failing expectation can print why.
int XmllintLote(const std::string& xml, std::string& saida) {
  vero::testsupport::TToolSandbox pasta("esocial-lote");
  pasta.Write("lote.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + kEsquemas + "EnvioLoteEventos-v1_1_1.xsd' lote.xml");
  saida = pasta.Read("tool-err.txt");
  return r.exitCode;
}

// One row of the identification table: the two ids and the employer type go into the settings, and
// the two fragments are what the batch must then contain.
struct CasoIde {
  const char* idEmpregador;
  TEmpregador tipo;
  const char* idTransmissor;
  const char* ideEmpregador;
  const char* ideTransmissor;
};

// The employer's tpInsc and the length of its number follow the configured type, while the
// transmitter's tpInsc follows the length of its id, which is written whole.
TEST(LoteEventoseSocial, IdentificacaoPorTipoDeEmpregador) {
  // With tePessoaJuridica, 11222333000181 is cut to 11222333; the federal executive and autonomous
  // federal types keep all 14 digits, and teOrgaoPublico cuts again. The fourth row shows that the
  // type decides and not the length: an 11-digit id under tePessoaJuridica becomes tpInsc 1 with
  // 12345678.
  const CasoIde casos[] = {
      {"11222333000181", TEmpregador::tePessoaJuridica, "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"},
      {"11222333000181", TEmpregador::teOrgaoPublicoExecutivoFederal, "12345678909",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideTransmissor>"},
      {"12345678909", TEmpregador::tePessoaFisica, "12345678909",
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideTransmissor>"},
      {"12345678909", TEmpregador::tePessoaJuridica, "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"},
      {"11222333000181", TEmpregador::teOrgaoPublico, "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"},
      {"11222333000181", TEmpregador::teOrgaoPublicoAutonomoFederal, "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideEmpregador>",
       "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"},
  };
  for (const auto& caso : casos) {
    TZarpeSocial c;
    Preparar(c);
    c.Configuracoes().Geral().SetIdEmpregador(caso.idEmpregador);
    c.Configuracoes().Geral().SetTipoEmpregador(caso.tipo);
    c.Configuracoes().Geral().SetIdTransmissor(caso.idTransmissor);
    teste::TContainersDeTeste cs(c);
    // The batch needs at least one event here. An empty one is refused by the schema, and GerarXML
    // would then throw, as LoteInvalidoComESemExibirErroSchema shows.
    cs.Iniciais->Eventos.push_back(teste::EventoDeTeste("evtInfoEmpregador", kId1));
    TLoteEventos lote(c);
    // The identification has to be filled in before GerarXML, which writes it into the text.
    lote.PreencherIdentificacao(c.Configuracoes().Geral());
    lote.GerarXML(1);
    // Searching for the pieces joined, from the group to the opening of eventos, also proves their
    // order and that nothing stands between them.
    const std::string esperado = std::string("<envioLoteEventos grupo=\"1\">") + caso.ideEmpregador +
                                 caso.ideTransmissor + "<eventos>";
    EXPECT_NE(lote.XML().find(esperado), std::string::npos) << caso.idEmpregador << " " << lote.XML();
    std::string saida;
    EXPECT_EQ(XmllintLote(lote.XML(), saida), 0) << saida;
  }
}

// The comparison is of the whole text, so a changed space, attribute order or namespace fails it
// even where the schema would still accept the batch.
TEST(LoteEventoseSocial, TextoDoLoteEOrdemDosContainers) {
  TZarpeSocial c;
  Preparar(c);
  teste::TContainersDeTeste cs(c);
  // Added last-group first: the batch keeps the containers' order.
  cs.Periodicos->Eventos.push_back(teste::EventoDeTeste("evtRemun", kId3));
  cs.Tabelas->Eventos.push_back(teste::EventoDeTeste("evtTabRubrica", kId2));
  cs.Iniciais->Eventos.push_back(teste::EventoDeTeste("evtInfoEmpregador", kId1));
  TLoteEventos lote(c);
  lote.PreencherIdentificacao(c.Configuracoes().Geral());
  lote.GerarXML(2);
  ASSERT_EQ(lote.Count(), 3);
  // The batch embeds each event without its XML declaration, since a declaration may only open a
  // document. The lambda cuts by length and does not look at what it cuts, so it depends on
  // EventoDeTeste starting with exactly this declaration.
  auto sem = [](const std::string& e, const std::string& id) {
    return teste::EventoDeTeste(e, id).substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").size());
  };
  // Note the single space after each evento tag, which is part of the expected text. The Id
  // attribute repeats the id found inside the event.
  const std::string esperado =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"2\">"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
      "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor><eventos>"
      "<evento Id=\"" + kId1 + "\"> " + sem("evtInfoEmpregador", kId1) + "</evento>"
      "<evento Id=\"" + kId2 + "\"> " + sem("evtTabRubrica", kId2) + "</evento>"
      "<evento Id=\"" + kId3 + "\"> " + sem("evtRemun", kId3) + "</evento>"
      "</eventos></envioLoteEventos></eSocial>";
  EXPECT_EQ(lote.XML(), esperado);
  EXPECT_TRUE(lote.Validar());
  std::string saida;
  EXPECT_EQ(XmllintLote(lote.XML(), saida), 0) << saida;
  // Never signed as a whole: the only signatures are the events' own.
  size_t assinaturas = 0;
  // The search restarts one character further on to get past the last match. The prefix would also
  // match longer names such as SignatureValue, so the total of three holds only while each test
  // event has a single tag that begins this way.
  for (size_t p = lote.XML().find("<Signature"); p != std::string::npos; p = lote.XML().find("<Signature", p + 1))
    ++assinaturas;
  EXPECT_EQ(assinaturas, 3u);
}

// The group is written as given; the batch takes every event whatever it.
TEST(LoteEventoseSocial, GrupoEscritoComoDado) {
  // 0 and 255 are the ends of uint8_t. There is no Erro around GerarXML here, so a schema refusal
  // of one of these groups would end the test with an exception.
  for (uint8_t grupo : {0, 9, 255}) {
    TZarpeSocial c;
    Preparar(c);
    teste::TContainersDeTeste cs(c);
    cs.Periodicos->Eventos.push_back(teste::EventoDeTeste("evtRemun", kId3));
    cs.Iniciais->Eventos.push_back(teste::EventoDeTeste("evtInfoEmpregador", kId1));
    TLoteEventos lote(c);
    lote.PreencherIdentificacao(c.Configuracoes().Geral());
    lote.GerarXML(grupo);
    EXPECT_NE(lote.XML().find("<envioLoteEventos grupo=\"" + std::to_string(grupo) + "\">"), std::string::npos);
    EXPECT_EQ(lote.Count(), 2);
  }
}

// The ids expected from a text, in order. Their number is also the expected item count, and an
// empty list means that LoadFromString must return false.
struct CasoItens {
  std::string texto;
  std::vector<std::string> ids;
};

// Blanks between documents and loose text after the last one are skipped. The id is found only
// under the exact spelling "Id": a lower-case "id" still gives an item, but with an empty
// IDEvento.
TEST(LoteEventoseSocial, DocumentosDeUmTextoEIdDoEvento) {
  const std::string a = teste::EventoDeTeste("evtTabRubrica", kId1);
  const std::string b = teste::EventoDeTeste("evtTabRubrica", kId2);
  const CasoItens casos[] = {
      {a, {kId1}},
      {a + "\r\n  " + b + "\r\nresto", {kId1, kId2}},
      {"<eSocial><evtTabRubrica id=\"x\"/></eSocial>", {""}},
      {"<eSocial><evtTabRubrica Id=\"ID12\"/></eSocial>", {"ID12"}},
      {"sem documento", {}},
  };
  TZarpeSocial c;
  for (const auto& caso : casos) {
    // A new batch for each text, so that the count starts from zero although the component is
    // shared.
    TLoteEventos lote(c);
    EXPECT_EQ(lote.LoadFromString(caso.texto), !caso.ids.empty());
    ASSERT_EQ(lote.Count(), static_cast<int>(caso.ids.size())) << caso.texto;
    for (size_t i = 0; i < caso.ids.size(); ++i) EXPECT_EQ(lote.GetItem(static_cast<int>(i))->IDEvento(), caso.ids[i]);
  }
}

// No event, or an event without "Id=": the text is built all the same and
// the schema refuses it.
TEST(LoteEventoseSocial, LoteInvalidoComESemExibirErroSchema) {
  for (bool semId : {false, true}) {
    TZarpeSocial c;
    Preparar(c);
    teste::TContainersDeTeste cs(c);
    if (semId) cs.Tabelas->Eventos.push_back("<eSocial><evtTabRubrica/></eSocial>");
    TLoteEventos lote(c);
    lote.PreencherIdentificacao(c.Configuracoes().Geral());
    // The batch's text can still be read after the exception, because GerarXML builds it before
    // checking it; the expectations below depend on that order.
    const std::string erro = Erro([&] { lote.GerarXML(1); });
    // rfind with position 0 tests for a prefix. The size check that follows requires something
    // after the prefix, so a message without a reason would fail.
    EXPECT_EQ(erro.rfind("Houve erro na validação do Lote: ", 0), 0u) << erro;
    EXPECT_GT(erro.size(), std::string("Houve erro na validação do Lote: ").size());
    const std::string eventos = semId ? "<eventos><evento Id=\"\"> <eSocial><evtTabRubrica/></eSocial></evento></eventos>"
                                      : "<eventos></eventos>";
    EXPECT_NE(lote.XML().find("</ideTransmissor>" + eventos + "</envioLoteEventos>"), std::string::npos) << lote.XML();
    std::string saida;
    EXPECT_NE(XmllintLote(lote.XML(), saida), 0);

    // The same invalid batch is generated again with the setting off: GerarXML now stays silent,
    // and only the false from Validar tells the caller that the schema refused it.
    c.Configuracoes().Geral().SetExibirErroSchema(false);
    EXPECT_EQ(Erro([&] { lote.GerarXML(1); }), "");
    EXPECT_FALSE(lote.Validar());
  }
}

// ---- the event list ----

TEST(EventoseSocial, PassagensNaOrdemDosContainers) {
  // The contents here are not XML at all, as Count and Clear only deal with how many events there
  // are. The containers share one journal, Diario, which is what makes the order of the calls
  // visible.
  TZarpeSocial c;
  teste::TContainersDeTeste cs(c);
  cs.Tabelas->Eventos = {"a", "b"};
  cs.Periodicos->Eventos = {"c"};
  EXPECT_EQ(c.Eventos().Count(), 3);
  c.Eventos().Gerados().New()->PathNome = "x";
  c.Eventos().Clear();
  EXPECT_EQ(c.Eventos().Count(), 0);
  EXPECT_EQ(c.Eventos().Gerados().Count(), 0);
  const std::vector<std::string> esperado = {"Iniciais.Clear", "Tabelas.Clear", "NaoPeriodicos.Clear",
                                             "Periodicos.Clear"};
  EXPECT_EQ(cs.Diario, esperado);

  // After ValidarXMLs the list has to report the employer type held by the settings.
  c.Configuracoes().Geral().SetTipoEmpregador(TEmpregador::teUniao);
  c.Eventos().ValidarXMLs();
  EXPECT_EQ(c.Eventos().TipoEmpregador(), TEmpregador::teUniao);
}

// A text to load, the result expected from the list, and how many events each of the three
// containers must hold afterwards.
struct CasoCarga {
  std::string texto;
  bool resultado;
  size_t iniciais, tabelas, periodicos;
};

TEST(EventoseSocial, LoadFromString) {
  const std::string emp = teste::EventoDeTeste("evtInfoEmpregador", kId1);
  const std::string rub = teste::EventoDeTeste("evtTabRubrica", kId2);
  const std::string rem = teste::EventoDeTeste("evtRemun", kId3);
  // 38 is the length of the XML declaration removed from each event. The line breaks and blanks
  // around the evento tags vary on purpose, since the load must not depend on them.
  const std::string lote =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"1\">"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
      "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor><eventos>\r\n  "
      "<evento Id=\"" + kId1 + "\"> " + emp.substr(38) + "</evento>\r\n\r\n"
      "<evento Id=\"" + kId2 + "\">\n" + rub.substr(38) + "</evento>\n"
      "</eventos></envioLoteEventos></eSocial>";
  // The second row has the events in another order than the containers', and each one must still
  // reach its own. An unknown event name gives false and leaves the containers empty.
  const CasoCarga casos[] = {
      {lote, true, 1, 1, 0},
      {emp + "\n" + rem + "\n" + rub + "\n texto final", true, 1, 1, 1},
      {"<eSocial><evtDesconhecido Id=\"ID1\"/></eSocial>", false, 0, 0, 0},
      {"nada", false, 0, 0, 0},
  };
  for (const auto& caso : casos) {
    TZarpeSocial c;
    c.Configuracoes().Arquivos().SetSalvar(false);
    teste::TContainersDeTeste cs(c);
    EXPECT_EQ(c.Eventos().LoadFromString(caso.texto), caso.resultado) << caso.texto;
    EXPECT_EQ(cs.Iniciais->Eventos.size(), caso.iniciais);
    EXPECT_EQ(cs.Tabelas->Eventos.size(), caso.tabelas);
    EXPECT_EQ(cs.Periodicos->Eventos.size(), caso.periodicos);
  }
  // A batch's events arrive as whole eSocial documents, without the wrapper.
  TZarpeSocial c;
  c.Configuracoes().Arquivos().SetSalvar(false);
  teste::TContainersDeTeste cs(c);
  c.Eventos().LoadFromString(lote);
  ASSERT_EQ(cs.Tabelas->Eventos.size(), 1u);
  EXPECT_EQ(cs.Tabelas->Eventos[0], rub.substr(38));
}

// A later event no container takes keeps the result of the list: true once
// any container holds an event.
TEST(EventoseSocial, OfertaSemContainerESalvarAposCadaEvento) {
  TZarpeSocial c;
  teste::TContainersDeTeste cs(c);
  // Four documents stand back to back with no separator. The first three start with an XML
  // declaration, and the last has an event name that no container takes.
  const std::string texto = teste::EventoDeTeste("evtInfoEmpregador", kId1) +
                            teste::EventoDeTeste("evtTabRubrica", kId2) +
                            teste::EventoDeTeste("evtRemun", kId3) + "<eSocial><evtOutro/></eSocial>";
  EXPECT_TRUE(c.Eventos().LoadFromString(texto));
  // Counting the saves of a single container counts the rounds of saving. Four rounds for four
  // documents means that the unclaimed one is followed by a save as well.
  size_t salvos = 0;
  for (const auto& d : cs.Diario)
    if (d == "Iniciais.SaveToFiles") ++salvos;
  EXPECT_EQ(salvos, 4u);
}

TEST(EventoseSocial, LoadFromIniEArquivos) {
  vero::testsupport::TToolSandbox caixa{"vero-esocial-eventos"};
  // The section name selects the container: evtTabRubrica goes to Tabelas, even though its Id is
  // left empty.
  const std::string ini = "[evtTabRubrica]\r\nId=\r\nSequencial=1\r\n";
  TZarpeSocial c;
  c.Configuracoes().Arquivos().SetSalvar(false);
  teste::TContainersDeTeste cs(c);
  EXPECT_TRUE(c.Eventos().LoadFromIniFile(caixa.Write("evento.ini", ini)));
  EXPECT_EQ(cs.Tabelas->Eventos.size(), 1u);
  EXPECT_FALSE(cs.Iniciais->Eventos.size());
  // Windows-1252 text reaches the containers as UTF-8.
  const std::string xml = "<eSocial><evtRemun Id=\"ID1\"><nm>Jos\xe9</nm></evtRemun></eSocial>";
  EXPECT_TRUE(c.Eventos().LoadFromFile(caixa.Write("evento.xml", xml), true));
  ASSERT_EQ(cs.Periodicos->Eventos.size(), 1u);
  // The single byte E9 is é in Windows-1252, and the pair C3 A9 is the same letter in UTF-8.
  EXPECT_NE(cs.Periodicos->Eventos[0].find("Jos\xc3\xa9"), std::string::npos) << cs.Periodicos->Eventos[0];
}

}  // namespace
}  // namespace vero::documents::esocial
