// The eSocial component joined to its calls and answer readers, end to end
// against the authority's stand-in: a batch sent and queried, the three
// identifier queries and the download. The stand-in checks the envelope and
// action against the service descriptions, validates each request with
// xmllint against its schema and verifies its signature with xmlsec1.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "documents/tests/esocial_ws/ServicosComStandIn.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial {
namespace {

namespace fs = std::filesystem;
using vkesConversaoeSocial::TTipoEvento;
using testes::Campo;
using testes::Evento;
using testes::Xmllint;

// The events a container holds as they were signed.
class TContainerDeTeste : public IContainereSocial {
 public:
  // The strings are kept exactly as given. Gerar, Assinar and Validar do nothing, so the text
  // handed to the batch is the text that was signed.
  explicit TContainerDeTeste(std::vector<std::string> AXMLs) : fXMLs(std::move(AXMLs)) {}
  void Clear() override { fXMLs.clear(); }
  int Count() const override { return static_cast<int>(fXMLs.size()); }
  void Gerar() override {}
  void Assinar() override {}
  void Validar() override {}
  void SaveToFiles() override {}
  // The argument is ignored: the result only says whether the container holds events.
  bool LoadFromString(const std::string&) override { return !fXMLs.empty(); }
  bool LoadFromIni(const std::string&) override { return !fXMLs.empty(); }
  // Appends to the caller's list and leaves what it already holds in place.
  void XMLsEventos(std::vector<std::string>& AXMLs) const override {
    AXMLs.insert(AXMLs.end(), fXMLs.begin(), fXMLs.end());
  }

 private:
  std::vector<std::string> fXMLs;
};

class ComponenteServicos : public testes::TServicosComStandIn {
 protected:
  ComponenteServicos() : TServicosComStandIn("vero-esocial-comp") {}

  void SetUp() override {
    PrepararComponente(esocial);
    auto& conf = esocial.Configuracoes();
    conf.Geral().SetIdEmpregador("06157250000116");
    conf.Geral().SetIdTransmissor("06157250000116");
    conf.Arquivos().SetPathSchemas(testes::cSchemasComunicacao);
    const std::string base = URLBase();
    conf.Arquivos().SetIniServicos(pasta.Write(
        "ZarpeSocialServicos.ini",
        "[eSocial_H]\r\nEnviarLoteEventos=" + base + "enviarloteeventos/WsEnviarLoteEventos.svc\r\n" +
            "ConsultarLoteEventos=" + base + "consultarloteeventos/WsConsultarLoteEventos.svc\r\n" +
            "ConsultarIdentificadoresEventos=" + base + "dwlcirurgico/WsConsultarIdentificadoresEventos.svc\r\n" +
            "DownloadEventos=" + base + "dwlcirurgico/WsSolicitarDownloadEventos.svc\r\n"));
    // Stages are kept as integers in the order they arrive, so one comparison checks both the
    // values and their sequence. A call leaves two of them, such as 4 and 5 for an identifier
    // query.
    esocial.OnTransmissaoEventos = [this](const std::string&, vkesConversaoeSocial::TeSocialEventos ATipo) {
      transmitidos.push_back(static_cast<int>(ATipo));
    };
    // The event brings no status of its own, so the handler reads the component's at that moment.
    // A completed call leaves its working status followed by 0, the idle one.
    esocial.OnStatusChange = [this](vero::rtl::TComponent*) { estados.push_back(static_cast<int>(esocial.Status())); };
    servicos = &WebServicesDoComponente(esocial);
    // An empty wait lets the calls go on at once instead of pausing the tests.
    servicos->Aguardar = [](uint32_t) {};
  }

  // Searches the subfolders too, so a test needs only the file name and not the folder layout. The
  // existence check comes first because the iterator throws on a missing folder, which here simply
  // means that nothing was saved.
  bool Salvo(const std::string& ANome) const {
    if (!fs::exists(pasta.Path("salvos"))) return false;
    for (const auto& e : fs::recursive_directory_iterator(pasta.Path("salvos")))
      if (e.path().filename() == ANome) return true;
    return false;
  }

  TZarpeSocial esocial;
  // Points to services reached through the component and is not owned here. It stays null until
  // SetUp fills it.
  webservices::TWebServices* servicos = nullptr;
  std::vector<int> transmitidos;
  std::vector<int> estados;
};

// Asking again must give the object SetUp received, otherwise the answers read through servicos
// could belong to other services than those the component calls.
TEST_F(ComponenteServicos, ContainerIsHandedOnceAndIsTheComponentsServices) {
  EXPECT_EQ(&WebServicesDoComponente(esocial), servicos);
  EXPECT_NE(dynamic_cast<IeSocialServicos*>(&esocial.WebServices()), nullptr);
}

// Signs two events, sends them as one batch and feeds the protocol of that answer to the query, so
// the second call depends on a value that the first one really read.
TEST_F(ComponenteServicos, BatchOfLoadedEventsIsSentAndQueriedThroughTheJoinedParts) {
  std::vector<std::string> eventos;
  // The events are signed by the component's own SSL before they enter the container. The sequence
  // ends the Id: "00001" gives the Id ending in 00001 in the list expected below.
  for (const char* seq : {"00001", "00002"})
    eventos.push_back(esocial.SSL().Assinar(Evento(seq), "eSocial", "evtInfoEmpregador", "", "", "", "Id"));
  // The container moves into the component, which owns it from here on.
  esocial.Eventos().SetContainer(TGrupoContainereSocial::gcTabelas, std::make_unique<TContainerDeTeste>(eventos));

  ASSERT_TRUE(esocial.Enviar(1));
  const auto envios = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_TRUE(envios[0].value("valido", false)) << envios[0].value("erro", "");
  // One verdict for each of the two event signatures, so a batch that broke either one would show
  // a false.
  EXPECT_EQ(envios[0]["assinaturas"], nlohmann::json::array({true, true}));
  EXPECT_EQ(envios[0]["eventos"],
            nlohmann::json::array({"ID1061572500000002025013110203000001", "ID1061572500000002025013110203000002"}));
  // Taken only after the send, because a send makes a new answer object and an earlier reference
  // would not see it.
  const auto& envio = *servicos->EnvioLote->RetEnvioLote;
  EXPECT_EQ(envio.cdResposta(), 201);
  EXPECT_EQ(envio.descResposta(), "Lote Recebido com Sucesso.");
  EXPECT_EQ(envio.versaoAplicativoRecepcao(), "1.0.0-STANDIN");
  EXPECT_NE(envio.dhRecepcao(), 0);
  const std::string protocolo = envio.protocoloEnvio();
  // The shape is fixed but the digits are not: 1.2, six digits and nineteen digits, as in
  // 1.2.202401.0000000000000000001.
  EXPECT_TRUE(std::regex_match(protocolo, std::regex(R"(1\.2\.\d{6}\.\d{19})"))) << protocolo;

  ASSERT_TRUE(esocial.Consultar(protocolo));
  const auto& consulta = *servicos->ConsultaLote->RetConsultaLote;
  EXPECT_EQ(consulta.cdResposta(), 201);
  EXPECT_EQ(consulta.descResposta(), "Lote processado com sucesso.");
  EXPECT_EQ(consulta.protocoloEnvio(), protocolo);
  // One status, the component's: each call moves it and brings it back.
  EXPECT_EQ(estados, (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(esocial.Status(), TStatuseSocial::stIdle);
  // The send reports 0 and 1, the query 2 and 3.
  EXPECT_EQ(transmitidos, (std::vector<int>{0, 1, 2, 3}));
}

// Runs the three queries on one component, checking the request that arrived, the answer read and
// the files saved. The order of the rows matters: the later ones expect values that the earlier
// ones left in the call, so a row cannot be moved or run alone unchanged.
TEST_F(ComponenteServicos, IdentifierQueriesAreSignedValidAndTheirAnswersRead) {
  using vero::rtl::EncodeDate;
  // The part of the action common to the three queries. The row's operacao completes it, as in
  // "...EventosEmpregador".
  const std::string acao =
      "http://www.esocial.gov.br/servicos/empregador/consulta/"
      "identificadores-eventos/v1_0_0/"
      "ServicoConsultarIdentificadoresEventos/ConsultarIdentificadoresEventos";
  // The fields from operacao to campos describe the request, while salvoComo is the tail of the
  // saved file's name.
  const struct {
    std::function<bool()> chamada;
    std::string operacao, ns, tpInsc, nrInsc;
    std::vector<std::pair<std::string, std::string>> campos;
    std::string salvoComo;  // after each identifier
  } casos[] = {
      {[&] {
         // The 14-digit number goes out as tpInsc 1 with its first eight digits, 06157250, and 15
         // January becomes perApur 2025-01. The file name keeps all 14 digits: S-1200, then
         // 06157250000116, then 01-2025.
         return esocial.ConsultaIdentificadoresEventosEmpregador("06157250000116", TTipoEvento::teS1200,
                                                                 EncodeDate(2025, 1, 15));
       },
       "Empregador",
       "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/"
       "empregador/v1_0_0",
       "1",
       "06157250",
       {{"tpEvt", "S-1200"}, {"perApur", "2025-01"}},
       "-S-12000615725000011601-2025.xml"},
      {[&] {
         // Here the dates travel as a range, written as midnight timestamps, and not as a month.
         return esocial.ConsultaIdentificadoresEventosTabela("06157250000116", TTipoEvento::teS1010, "R001",
                                                             EncodeDate(2025, 1, 1), EncodeDate(2025, 2, 1));
       },
       "Tabela",
       "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/"
       "tabela/v1_0_0",
       "1",
       "06157250",
       {{"tpEvt", "S-1010"},
        {"chEvt", "R001"},
        {"dtIni", "2025-01-01T00:00:00"},
        {"dtFim", "2025-02-01T00:00:00"}},  // the call keeps the period of the
                                            // query before
       "-S-10100615725000011601-2025.xml"},
      {[&] {
         // An 11-digit number goes out whole with tpInsc 2.
         return esocial.ConsultaIdentificadoresEventosTrabalhador("12345678909", "98765432100", EncodeDate(2025, 1, 1),
                                                                  EncodeDate(2025, 3, 1));
       },
       "Trabalhador",
       "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/"
       "trabalhador/v1_0_0",
       "2",
       "12345678909",
       {{"cpfTrab", "98765432100"}, {"dtIni", "2025-01-01T00:00:00"}, {"dtFim", "2025-03-01T00:00:00"}},
       // and keeps the event type as well
       "-S-10101234567890901-2025.xml"},
  };
  size_t n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    ASSERT_TRUE(c.chamada());
    const auto pedidos = Pedidos("wsconsultaridentificadoreseventos.svc");
    ASSERT_EQ(pedidos.size(), ++n);
    const auto& p = pedidos.back();
    EXPECT_EQ(p.value("acao", ""), acao + c.operacao);
    EXPECT_EQ(p.value("operacao", ""), "ConsultarIdentificadoresEventos" + c.operacao);
    EXPECT_EQ(p.value("nsPedido", ""), c.ns);
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true}));
    const std::string xml = p.value("xml", "");
    EXPECT_EQ(Campo(xml, "tpInsc"), c.tpInsc);
    EXPECT_EQ(Campo(xml, "nrInsc"), c.nrInsc);
    // Only the fields named in the row are looked at; others in the request are left to its schema
    // check.
    for (const auto& [tag, valor] : c.campos) EXPECT_EQ(Campo(xml, tag), valor) << tag;

    // Empty output means xmllint had no complaint. It shows that the reader is being tried on an
    // answer that follows the authority's schema.
    EXPECT_EQ(Xmllint(pasta, p.value("resposta", ""), "RetornoConsultaIdentificadoresEventos-v1_0_0.xsd"), "");
    const auto& ret = *servicos->ConsultaIdentEventos->RetConsultaIdentEvt;
    EXPECT_EQ(ret.Status.cdResposta, 200);
    EXPECT_EQ(ret.RetIdentEvts.qtdeTotEvtsConsulta, 3);
    // Stops the test on a wrong count, since the loop below asks for items 0 to 2.
    ASSERT_EQ(ret.RetIdentEvts.Count(), 3);
    const std::string resposta = p.value("resposta", "");
    for (int i = 0; i < 3; ++i) {
      const std::string id = ret.RetIdentEvts.GetItem(i)->Id;
      // Looking for the identifier and its receipt side by side proves that they were paired
      // correctly, which two separate searches would not.
      EXPECT_NE(resposta.find("<id>" + id + "</id><nrRec>" + ret.RetIdentEvts.GetItem(i)->nrRec + "</nrRec>"),
                std::string::npos);
      // The whole answer is kept once per identifier it returned.
      EXPECT_TRUE(Salvo(id + c.salvoComo)) << id + c.salvoComo;
    }
  }
  // The same pair of stages, 4 and 5, comes once for each of the three rows.
  EXPECT_EQ(transmitidos, (std::vector<int>{4, 5, 4, 5, 4, 5}));
  EXPECT_EQ(estados, (std::vector<int>{3, 0, 3, 0, 3, 0}));
}

// Covers an identifier with blanks around it, a receipt with a leading blank, and an identifier
// made of blanks only. The expected values use the bare texts, so a blank left in the request
// would fail the search for the whole element.
TEST_F(ComponenteServicos, DownloadAsksByTrimmedIdOrReceiptAndSavesTheFile) {
  const std::string acao =
      "http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0/ServicoSolicitarDownloadEventos/"
      "SolicitarDownloadEventos";
  const std::string id = "ID1061572500000002025013110203000001";
  const std::string recibo = "1.1.0000000000000000042";
  // The first three fields go to the call. The others are what must come out of it, with tipo
  // choosing both the end of the operation name and the branch that checks the answer.
  const struct {
    std::string idEmpregador, id, recibo;
    std::string tipo, ns, tpInsc, nrInsc, pedido, salvo;
  } casos[] = {
      {"06157250000116", " " + id + " ", "", "PorId", "http://www.esocial.gov.br/schema/download/solicitacao/id/v1_0_0",
       "1", "06157250", "<id>" + id + "</id>", id + "-down.xml"},
      {"12345678909", "", " " + recibo, "PorNrRecibo",
       "http://www.esocial.gov.br/schema/download/solicitacao/nrRecibo/v1_0_0", "2", "12345678909",
       "<nrRec>" + recibo + "</nrRec>", recibo + "-down.xml"},
      // An id of blanks asks by receipt, operation and body alike.
      {"06157250000116", "   ", recibo, "PorNrRecibo",
       "http://www.esocial.gov.br/schema/download/solicitacao/nrRecibo/v1_0_0", "1", "06157250",
       "<nrRec>" + recibo + "</nrRec>", recibo + "-down.xml"},
  };
  size_t n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo + " [" + c.id + "]");
    // The last two rows expect the same file name, so a file left by the second would let the
    // third pass without saving anything.
    fs::remove_all(pasta.Path("salvos"));
    ASSERT_TRUE(esocial.DownloadEventos(c.idEmpregador, c.id, c.recibo));
    const auto pedidos = Pedidos("wssolicitardownloadeventos.svc");
    ASSERT_EQ(pedidos.size(), ++n);
    const auto& p = pedidos.back();
    EXPECT_EQ(p.value("acao", ""), acao + c.tipo);
    EXPECT_EQ(p.value("operacao", ""), "SolicitarDownloadEventos" + c.tipo);
    EXPECT_EQ(p.value("nsPedido", ""), c.ns);
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true}));
    const std::string xml = p.value("xml", "");
    EXPECT_EQ(Campo(xml, "tpInsc"), c.tpInsc);
    EXPECT_EQ(Campo(xml, "nrInsc"), c.nrInsc);
    EXPECT_NE(xml.find(c.pedido), std::string::npos) << xml;

    EXPECT_EQ(Xmllint(pasta, p.value("resposta", ""), "RetornoSolicitacaoDownloadEventos-v1_0_0.xsd"), "");
    const auto& d = *servicos->DownloadEvt;
    EXPECT_EQ(d.TipoDownload, c.tipo);
    // The call holds the number as it was sent, 06157250 for the 14-digit employer, and not as it
    // was given.
    EXPECT_EQ(d.IdEmpregador, c.nrInsc);
    const auto& ret = *d.RetDownloadEvt;
    EXPECT_EQ(ret.Status.cdResposta, 200);
    ASSERT_EQ(ret.Arquivos.Count(), 1);
    const auto& arquivo = *ret.Arquivos.GetItem(0);
    EXPECT_EQ(arquivo.Status.cdResposta, 200);
    // The fields checked follow the way of asking: by identifier, the file's Id and event text; by
    // receipt, the receipt and the processing result.
    if (c.tipo == "PorId") {
      EXPECT_EQ(arquivo.Id, id);
      // Searching back from position 0 can match only at the start, so 0 means that the text
      // begins with this root. The namespace is cut before its version, which is left open.
      EXPECT_EQ(arquivo.XML.rfind("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/", 0), 0u);
    } else {
      EXPECT_EQ(arquivo.nrRec, recibo);
      EXPECT_EQ(arquivo.Processamento.cdResposta, 201);
      EXPECT_EQ(arquivo.Processamento.descResposta, "Sucesso.");
    }
    EXPECT_TRUE(Salvo(c.salvo)) << c.salvo;
  }
  // Stages 6 and 7 come for each row whichever way it asks, so the choice between identifier and
  // receipt does not change what is reported.
  EXPECT_EQ(transmitidos, (std::vector<int>{6, 7, 6, 7, 6, 7}));
  EXPECT_EQ(estados, (std::vector<int>{4, 0, 4, 0, 4, 0}));
}

// Two failures at opposite ends of a call: one before anything leaves, one after the answer
// arrives. Both must raise and still bring the component back to idle.
TEST_F(ComponenteServicos, InvalidRequestIsNeverSentAndAnswerWithoutRootRaises) {
  // Outside its schema (a CPF of three digits): refused before sending.
  const std::string invalido = Erro([&] {
    esocial.ConsultaIdentificadoresEventosTrabalhador("12345678909", "123", vero::rtl::EncodeDate(2025, 1, 1),
                                                      vero::rtl::EncodeDate(2025, 2, 1));
  });
  EXPECT_NE(invalido.find("cpfTrab"), std::string::npos) << invalido;
  // This has to be checked before the second half, which does send requests to the same service.
  EXPECT_TRUE(Pedidos("wsconsultaridentificadoreseventos.svc").empty());
  EXPECT_EQ(esocial.Status(), TStatuseSocial::stIdle);

  // From here on both services answer without the root element their readers look for.
  servidor.DefinirFalhas({{"wsconsultaridentificadoreseventos.svc", {{"semRaiz", true}}},
                          {"wssolicitardownloadeventos.svc", {{"semRaiz", true}}}});
  // Each row pairs a call with the element name that its error message must carry.
  const struct {
    std::function<void()> chamada;
    std::string raiz;
  } casos[] = {
      {[&] {
         esocial.ConsultaIdentificadoresEventosEmpregador("06157250000116", TTipoEvento::teS1200,
                                                          vero::rtl::EncodeDate(2025, 1, 1));
       },
       "retornoConsultaIdentificadoresEvts"},
      {[&] { esocial.DownloadEventos("06157250000116", "ID1061572500000002025013110203000001", ""); }, "download"},
  };
  for (const auto& c : casos) {
    const std::string erro = Erro(c.chamada);
    EXPECT_NE(erro.find("Resposta do webservice sem o elemento " + c.raiz), std::string::npos) << erro;
    // The status is checked after each failure, so the second call starts from idle too.
    EXPECT_EQ(esocial.Status(), TStatuseSocial::stIdle);
  }
}

}  // namespace
}  // namespace vero::documents::esocial
