// Borders of the BP-e calls against the stand-in: answers that are empty or
// lack the result element, reception answers whose status or protocol key
// do not fit the ticket, event answers whose return group says 136 or 155
// or names another key, the generic sender without address, action or SOAP
// body, and a ticket of another environment.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/tests/bpe_ws/ComponenteBPeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using VozuDFeConversao::TVozuTipoEvento;

// Namespace shared by the scripted answers and by the expected texts, so a scripted answer and the
// check on its result cannot drift apart.
constexpr const char* cNS = "http://www.portalfiscal.inf.br/bpe";
// The expected errors compare the whole text. An empty answer gives exactly this sentence, while
// an answer without the result element gives it followed by CRLF and a detail line.
constexpr const char* cSemResposta = "Erro ao obter resposta do webservice.";
// Serves twice: as the component's schema folder, and as the folder of the schema that xmllint
// applies to the saved event file.
const std::string kXsd = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b";

// The stand-in remembers what it authorised for the whole run.
std::string NovaChave() {
  // Seconds modulo ten million, times 100, plus a counter from 0 to 99, which always fits nine
  // digits. With a seconds part of 1234567, the first call gives 123456701. The counter keeps
  // calls within one second apart until it wraps after 100 calls.
  static int n = 0;
  const long numero = (std::time(nullptr) % 10000000L) * 100 + (++n % 100);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%09ld", numero % 1000000000L);
  // 26 fixed digits, 9 of the number and 8 more make 43, and ComDigito completes the key. The
  // fixed part ends in 0020 here and in 0010 in the other fixture's keys, so the two sets never
  // meet in the server's memory.
  return ComDigito(std::string("35260712345678000195630020") + texto + "12345678");
}

// A reception answer of the given status holding a protocol for a key.
std::string RetBPe(int AcStat, const std::string& AChave) {
  // Only the outer cStat varies; the protocol inside always says 100 with the same number. A test
  // can therefore tell which of the two levels a value was taken from.
  return std::string("<retBPe xmlns=\"") + cNS + "\" versao=\"1.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
         "<verAplic>SP_BPE_1.0</verAplic><cStat>" + std::to_string(AcStat) +
         "</cStat><xMotivo>Resposta roteirizada</xMotivo><protBPe versao=\"1.00\"><infProt><tpAmb>2</tpAmb>"
         "<verAplic>SP_BPE_1.0</verAplic><chBPe>" + AChave +
         "</chBPe><dhRecbto>2026-07-06T08:01:00-03:00</dhRecbto><nProt>135260000000777</nProt><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso do BP-e</xMotivo></infProt></protBPe></retBPe>";
}

// An event answer: the batch's status outside, the return group inside.
std::string RetEnvEvento(int AcStatGrupo, const std::string& AChave) {
  // The outer status stays 135 whatever the group says. Event type 110111 and sequence 1 match
  // what Cancelamento builds, so the key and the group's status are the only things a test varies.
  return std::string("<retEnvEvento xmlns=\"") + cNS + "\" versao=\"1.00\"><idLote>3</idLote><tpAmb>2</tpAmb>"
         "<verAplic>SP_BPE_1.0</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Lote de evento processado"
         "</xMotivo><retEventoBPe versao=\"1.00\"><infEvento Id=\"ID135260000000888\"><tpAmb>2</tpAmb>"
         "<verAplic>SP_BPE_1.0</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(AcStatGrupo) +
         "</cStat><xMotivo>Evento registrado</xMotivo><chBPe>" + AChave +
         "</chBPe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
         "<dhRegEvento>2026-07-06T09:00:00-03:00</dhRegEvento><nProt>135260000000888</nProt></infEvento>"
         "</retEventoBPe></retEnvEvento>";
}

// Turns the outcome of a call into text that EXPECT_EQ can compare. A call that raises nothing
// yields "(nada)", which differs from each expected message, so a missing exception fails the
// test. Any boolean the call returns is dropped.
std::string Erro(const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada)";
}

// Runs the real calls over HTTPS against a local server. Each test scripts the server's next
// answer, executes a call through ws, then looks at three places: the call object, the ticket or
// event it worked on, and the server's log of requests.
class BordasWSBPe : public ::testing::Test {
 protected:
  // The server is one instance for the whole process, so its log and scripted answers are reset
  // before each test. The address file has to be written here because it carries the port of the
  // running server.
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    ConfigurarParaStandIn(conf);
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetPathEvento(pasta.Path("eventos"));
    conf.Arquivos().SetPathSchemas(kXsd);
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                             base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                             "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base + "BPeRecepcaoEvento.asmx\n"));
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // Puts a signed ticket in the list that ws.Enviar reads. The environment goes both into the
  // model and into the XML before signing, so the two agree. The list takes ownership; the
  // returned reference is valid until itens is cleared.
  TBilheteTeste& Novo(const std::string& AChave, TVozuTipoAmbiente AAmbiente = TVozuTipoAmbiente::taHomologacao) {
    auto b = std::make_unique<TBilheteTeste>();
    b->modelo.infBPe.versao = 1.0;
    b->modelo.infBPe.Id = "BPe" + AChave;
    b->modelo.ide.cUF = 35;
    b->modelo.ide.tpAmb = AAmbiente;
    b->xml = bpe.SSL().Assinar(Bilhete(AChave, AAmbiente == TVozuTipoAmbiente::taProducao ? "1" : "2", "2"), "BPe",
                               "infBPe");
    bilhetes.itens.push_back(std::move(b));
    return *bilhetes.itens.back();
  }

  // Adds a cancellation to the collection that ws.EnvEvento sends and returns the item, whose
  // RetInfEvento is where a test looks for the result. The reference must not be used after
  // eventos.Evento.Clear().
  TInfEventoCollectionItem& Cancelamento(const std::string& AChave) {
    TInfEventoCollectionItem& item = *eventos.Evento.New();
    TInfEvento& e = item.InfEvento;
    e.tpAmb = TVozuTipoAmbiente::taHomologacao;
    e.CNPJ = "12345678000195";
    e.chBPe = AChave;
    e.dhEvento = vero::rtl::Now();
    e.tpEvento = TVozuTipoEvento::teCancelamento;
    e.nSeqEvento = 1;
    e.detEvento.nProt = "135260000000777";
    e.detEvento.xJust = "Viagem cancelada pelo passageiro";
    return item;
  }

  // Counts the logged requests for one service since the last Reiniciar. Zero proves that a call
  // was refused locally, and one proves that the failure came from the answer.
  size_t Pedidos(const std::string& AServico) const {
    size_t n = 0;
    for (const auto& p : servidor.Pedidos()) n += p.value("servico", "") == AServico ? 1 : 0;
    return n;
  }

  // The text passed here is the bare result XML, without a SOAP envelope. Tests that need control
  // over the envelope itself script "corpo" with a complete one instead.
  void Roteiro(const std::string& AServico, const std::string& AConteudo) {
    servidor.DefinirFalhas({{AServico, {{"modo", "resposta"}, {"conteudo", AConteudo}}}});
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-bordas"};
  TComponenteBPe bpe;
  TBilhetesTeste bilhetes;
  TEventoBPe eventos;
  // Built from the component, the ticket list and the events, so it must stay declared after them:
  // members are constructed in declaration order and destroyed in reverse.
  TWebServices ws{bpe, bilhetes, eventos};
};

// A consultation or an event without an answer must not pass for a status
// the authority gave; the same for an answer that lacks the call's result.
TEST_F(BordasWSBPe, AnswersWithoutTheResultFailWithTheBaseText) {
  const std::string chave = NovaChave();
  const std::string semResultado = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                                               "<outroResult>nada</outroResult></soap:Body></soap:Envelope>");
  // Each service is tried with an empty answer and with a well-formed envelope holding an
  // unrelated element. In the second case the error also names the elements looked for, the HTTP
  // status and the whole body.
  struct Caso {
    const char* servico;
    nlohmann::json falha;
    std::string erro;
  } casos[] = {
      {"bpeconsulta", {{"modo", "vazio"}}, cSemResposta},
      {"bpeconsulta", {{"modo", "resposta"}, {"corpo", semResultado}},
       std::string(cSemResposta) +
           "\r\nA resposta não traz o elemento bpeResultMsg ou bpeConsultaBPResult (HTTP 200): " + semResultado},
      {"bperecepcaoevento", {{"modo", "vazio"}}, cSemResposta},
      {"bperecepcaoevento", {{"modo", "resposta"}, {"corpo", semResultado}},
       std::string(cSemResposta) +
           "\r\nA resposta não traz o elemento bpeResultMsg ou bpeRecepcaoEventoResult (HTTP 200): " + semResultado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.servico) + " " + c.falha.dump());
    servidor.Reiniciar();
    servidor.DefinirFalhas({{c.servico, c.falha}});
    // Drops the states of the previous case, so the last state checked below belongs to this call.
    bpe.Estados.clear();
    if (std::string(c.servico) == "bpeconsulta") {
      ws.Consulta->SetBPeChave(chave);
      EXPECT_EQ(Erro([&] { ws.Consulta->Executar(); }), c.erro);
      EXPECT_EQ(ws.Consulta->cStat, 0);
      EXPECT_EQ(ws.Consulta->Protocolo, "");
    } else {
      // Without this, the event of the previous case would go first and fail, and the checks on
      // the new item would pass without it ever having been sent.
      eventos.Evento.Clear();
      TInfEventoCollectionItem& item = Cancelamento(chave);
      EXPECT_EQ(Erro([&] { ws.EnvEvento->Executar(); }), c.erro);
      EXPECT_EQ(item.RetInfEvento.cStat, 0);
      EXPECT_EQ(item.RetInfEvento.XML, "");
    }
    // The request did go out: the error comes from reading the answer, not from a check made
    // before sending.
    EXPECT_EQ(Pedidos(c.servico), 1u);
    // The call still ends as every call does: the component idle again.
    ASSERT_FALSE(bpe.Estados.empty());
    EXPECT_EQ(bpe.Estados.back(), 0);
  }
}

TEST_F(BordasWSBPe, ReceptionAnswersThatDoNotFitTheTicket) {
  struct Caso {
    int cStatResposta;
    bool outraChave;
    bool resultado;
  } casos[] = {
      {104, false, false},  // not an accepted answer status: the ticket stays as it was
      {100, true, true},    // a protocol for no ticket of the list: accepted, nothing changed
      {104, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.cStatResposta) + (c.outraChave ? " outra chave" : " mesma chave"));
    // The reception call takes one ticket at most, so the ticket of the previous case has to leave
    // the list first.
    bilhetes.itens.clear();
    const std::string chave = NovaChave();
    TBilheteTeste& b = Novo(chave);
    const std::string antes = b.xml;
    // For the other-key cases a second NovaChave call supplies the protocol's key; the counter
    // makes it differ from the ticket's.
    Roteiro("bperecepcao", RetBPe(c.cStatResposta, c.outraChave ? NovaChave() : chave));
    // The result follows the outer status, not the protocol's. With 104 outside and 100 inside,
    // Executar returns false although cStat reads 100 afterwards.
    EXPECT_EQ(ws.Enviar->Executar(), c.resultado);
    // The protocol's status and reason replace the answer's.
    EXPECT_EQ(ws.Enviar->cStat, 100);
    EXPECT_EQ(ws.Enviar->xMotivo, "Autorizado o uso do BP-e");
    EXPECT_EQ(ws.Enviar->Msg, "Autorizado o uso do BP-e");
    EXPECT_EQ(ws.Enviar->Protocolo, "135260000000777");
    // The outer status is still available here after the call's own cStat has been replaced.
    EXPECT_EQ(ws.Enviar->RetornoRecepcao->cStat, c.cStatResposta);
    EXPECT_EQ(b.xml, antes);
    EXPECT_EQ(b.modelo.procBPe.nProt, "");
    EXPECT_EQ(b.modelo.procBPe.cStat, 0);
  }
}

// The processed event of a group that says 136 or 155 is built and saved
// as for 135, and passes the processed-event schema.
TEST_F(BordasWSBPe, EventReturnGroupsOf136And155AreProcessed) {
  for (const int grupo : {136, 155}) {
    SCOPED_TRACE(grupo);
    eventos.Evento.Clear();
    const std::string chave = NovaChave();
    TInfEventoCollectionItem& item = Cancelamento(chave);
    Roteiro("bperecepcaoevento", RetEnvEvento(grupo, chave));
    ASSERT_TRUE(ws.EnvEvento->Executar()) << ws.EnvEvento->Msg;
    // The call keeps the batch's status; 136 or 155 appears only in the event's own return group.
    EXPECT_EQ(ws.EnvEvento->cStat, 135);
    const TRetInfEvento& r = item.RetInfEvento;
    EXPECT_EQ(r.cStat, grupo);
    EXPECT_EQ(r.nProt, "135260000000888");
    // rfind with position 0 matches only at the start of the text, so this is a prefix test. The
    // processed event begins with the event as sent, followed by the return group of the answer.
    EXPECT_EQ(r.XML.rfind(std::string("<procEventoBPe versao=\"1.00\" xmlns=\"") + cNS + "\"><eventoBPe versao=\"1.00\">", 0),
              0u)
        << r.XML;
    EXPECT_NE(r.XML.find("<retEventoBPe versao=\"1.00\"><infEvento Id=\"ID135260000000888\">"), std::string::npos);
    EXPECT_NE(r.XML.find("<cStat>" + std::to_string(grupo) + "</cStat>"), std::string::npos);
    EXPECT_EQ(ws.EnvEvento->EventoRetorno->RetInfEvento.XML, r.XML);
    // Event type, 44-digit key and two-digit sequence. The leading slash makes the comparison
    // cover the whole file name rather than just its ending.
    const std::string nome = "/110111" + chave + "01-procEventoBPe.xml";
    // Must stop the test on failure: the subtraction in the next check is unsigned and would wrap
    // for a shorter name.
    ASSERT_GE(r.NomeArquivo.size(), nome.size());
    EXPECT_EQ(r.NomeArquivo.substr(r.NomeArquivo.size() - nome.size()), nome);
    ASSERT_TRUE(vero::rtl::FileExists(r.NomeArquivo)) << r.NomeArquivo;
    // Validates the file on disk rather than the string in memory. The redirection brings
    // xmllint's error text into the output shown on failure.
    const auto xmllint = pasta.Run("xmllint --nonet --noout --schema '" + kXsd + "/procEventoBPe_v1.00.xsd' '" +
                                   r.NomeArquivo + "' 2>&1");
    EXPECT_EQ(xmllint.exitCode, 0) << xmllint.output;
  }
}

// An event answer for another key is refused as an answer of another
// document; nothing of it reaches the event's group or a file.
TEST_F(BordasWSBPe, EventAnswerForAnotherKeyLeavesTheReturnGroup) {
  const std::string chave = NovaChave();
  TInfEventoCollectionItem& item = Cancelamento(chave);
  const std::string outra = NovaChave();
  // The group says 135, which would be accepted for the right key, so the key is the only ground
  // for refusal.
  Roteiro("bperecepcaoevento", RetEnvEvento(135, outra));
  EXPECT_EQ(Erro([&] { ws.EnvEvento->Executar(); }),
            "Resposta de outro documento: chave pedida " + chave + ", chave recebida " + outra + ".");
  EXPECT_EQ(ws.EnvEvento->cStat, 0);
  EXPECT_EQ(item.RetInfEvento.cStat, 0);
  EXPECT_EQ(item.RetInfEvento.nProt, "");
  EXPECT_EQ(item.RetInfEvento.XML, "");
  EXPECT_EQ(item.RetInfEvento.NomeArquivo, "");
  // With an error code, a folder that does not exist yields the end iterator instead of an
  // exception. The check therefore passes for a missing folder and for an empty one, and fails on
  // any entry.
  std::error_code semPasta;
  EXPECT_TRUE(std::filesystem::recursive_directory_iterator(pasta.Path("eventos"), semPasta) ==
              std::filesystem::recursive_directory_iterator());
}

TEST_F(BordasWSBPe, GenericSenderBorders) {
  const std::string url = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/BPeStatusServico.asmx";
  const std::string acao = "http://www.portalfiscal.inf.br/bpe/wsdl/BPeStatusServico";
  const std::string semCorpo = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"></soap:Envelope>";
  // An empty erro marks the case that must succeed. The other two are refused before any request,
  // hence the zero counts.
  struct Caso {
    std::string url, acao, erro;
    size_t pedidos;
  } casos[] = {
      {"", acao, "URL não definida para: TBPeEnvioWebService", 0},
      {url, "", "Servico não definido para: TBPeEnvioWebService", 0},
      {url, acao, "", 1},
  };
  auto& g = *ws.EnvioWebService;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url + " | " + c.acao);
    servidor.Reiniciar();
    servidor.DefinirFalhas({{"bpestatusservico", {{"modo", "resposta"}, {"corpo", semCorpo}}}});
    bpe.Estados.clear();
    g.URLEnvio = c.url;
    g.SoapAction = c.acao;
    g.XMLEnvio = std::string("<consStatServBPe xmlns=\"") + cNS +
                 "\" versao=\"1.00\"><tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServBPe>";
    if (c.erro.empty()) {
      // No SOAP body: nothing to keep, and still a success.
      EXPECT_TRUE(g.Executar());
      EXPECT_EQ(g.RetWS, "");
      // RetornoWS holds the answer as received, while RetWS holds what was taken from its SOAP
      // body, here nothing.
      EXPECT_EQ(g.RetornoWS, semCorpo);
      EXPECT_EQ(bpe.Estados, (std::vector<uint8_t>{8, 0}));
    } else {
      EXPECT_EQ(Erro([&] { g.Executar(); }), c.erro);
      // The missing address or action is noticed before the component's state changes, so there is
      // no state to put back.
      EXPECT_TRUE(bpe.Estados.empty());
    }
    EXPECT_EQ(Pedidos("bpestatusservico"), c.pedidos);
  }
}

TEST_F(BordasWSBPe, TicketOfAnotherEnvironmentIsNotSent) {
  // Both directions are tried, since a check that only protected one environment would pass half
  // of this.
  struct Caso {
    TVozuTipoAmbiente configurado, bilhete;
  } casos[] = {
      {TVozuTipoAmbiente::taHomologacao, TVozuTipoAmbiente::taProducao},
      {TVozuTipoAmbiente::taProducao, TVozuTipoAmbiente::taHomologacao},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.configurado));
    bilhetes.itens.clear();
    bpe.ConfiguracoesBPe().WebServices().SetAmbiente(c.configurado);
    Novo(NovaChave(), c.bilhete);
    EXPECT_EQ(Erro([&] { ws.Enviar->Executar(); }),
              "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
              "(Configuracoes.WebServices.Ambiente)");
  }
  // The server is not reset between the cases, so this one count covers both.
  EXPECT_EQ(Pedidos("bperecepcao"), 0u);
}

}  // namespace
}  // namespace vero::documents::bpe
