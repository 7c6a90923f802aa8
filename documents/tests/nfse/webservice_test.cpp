// The NFS-e web-service clients: the operation slots, the file stems, every
// transport's request as the stand-in on 127.0.0.1 received it, the saved
// files, the certificate check, the transmission events, the HTTP result
// rule and the extraction of the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
using Lista = std::vector<std::string>;

const std::string cEnvSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
const std::string cEnvSoap12 = "http://www.w3.org/2003/05/soap-envelope";

template <typename F>
std::string Mensagem(F&& AChamada) {
  try {
    AChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

std::string Certificado(const std::string& ANome) {
  return std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/" + ANome;
}

std::string Envelope11(const std::string& ACorpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"" + cEnvSoap11 + "\"><s:Body>" + ACorpo +
         "</s:Body></s:Envelope>";
}

class WebServiceNFSe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    nfse.FabricaProvedor = [this](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = std::make_unique<TProvedorFalso>();
      // The provider base's defaults for the client.
      p->Geral.UseCertificateHTTP = true;
      provedor = p.get();
      return p;
    };
    nfse.CriarProvedor();
    auto& conf = nfse.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetTimeOut(60000);
    conf.Geral().SetSalvar(true);
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    nfse.SSL().SetArquivoCA(servidor.ArquivoAC());
    nfse.OnGerarLog = [this](const std::string& AMsg, bool& ATratado) {
      log.push_back(AMsg);
      ATratado = logTrata;
    };
  }

  // The NFS-e requests the stand-in received.
  std::vector<nlohmann::json> PedidosNFSe() const {
    std::vector<nlohmann::json> r;
    for (auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "nfse") r.push_back(p);
    return r;
  }
  nlohmann::json UltimoPedido() const {
    auto p = PedidosNFSe();
    if (p.empty()) {
      ADD_FAILURE() << "no NFS-e request";
      return nlohmann::json::object();
    }
    return p.back();
  }
  static std::optional<std::string> Cabecalho(const nlohmann::json& APedido, const std::string& ANome) {
    for (const auto& linha : APedido["cabecalhos"]) {
      const std::string l = linha.get<std::string>();
      if (l.size() > ANome.size() && l.compare(0, ANome.size() + 2, ANome + ": ") == 0)
        return l.substr(ANome.size() + 2);
    }
    return std::nullopt;
  }

  std::vector<std::string> Salvos() const {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Path("salvos"), erro))
      nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  std::string Salvo(const std::string& ANome) const { return pasta.Read("salvos/" + ANome); }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-ws"};
  TVozuNFSeX nfse;
  TProvedorFalso* provedor = nullptr;
  std::vector<std::string> log;
  bool logTrata = false;
};

// ---- the base's slots and stems ----

using TSlot = std::string (TVozuNFSeXWebservice::*)(const std::string&, const std::string&);

TEST_F(WebServiceNFSe, EverySlotTheProviderDoesNotOverrideRefusesWithItsDisplayName) {
  const std::vector<std::pair<TSlot, std::string>> casos = {
      {&TVozuNFSeXWebservice::RecepcionarLoteRps, "Recepcionar"},
      {&TVozuNFSeXWebservice::ConsultarLoteRps, "Consultar Lote"},
      {&TVozuNFSeXWebservice::ConsultarSituacaoLoteRps, "Consultar Situação"},
      {&TVozuNFSeXWebservice::ConsultarNFSePorRps, "Consultar NFSe Por RPS"},
      {&TVozuNFSeXWebservice::ConsultarNFSe, "Consultar NFSe"},
      {&TVozuNFSeXWebservice::ConsultarNFSePorChave, "Consultar NFSe Por Chave"},
      {&TVozuNFSeXWebservice::ConsultarNFSePorFaixa, "Consultar NFSe Por Faixa"},
      {&TVozuNFSeXWebservice::ConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe"},
      {&TVozuNFSeXWebservice::ConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe"},
      {&TVozuNFSeXWebservice::ConsultarLinkNFSe, "Consultar Link NFSe"},
      {&TVozuNFSeXWebservice::CancelarNFSe, "Cancelar"},
      {&TVozuNFSeXWebservice::GerarNFSe, "Gerar NFSe"},
      {&TVozuNFSeXWebservice::RecepcionarLoteRpsSincrono, "Recepcionar Síncrono"},
      {&TVozuNFSeXWebservice::SubstituirNFSe, "Substituir NFSe"},
      {&TVozuNFSeXWebservice::GerarToken, "Gerar Token"},
      {&TVozuNFSeXWebservice::AbrirSessao, "Abrir Sessão"},
      {&TVozuNFSeXWebservice::FecharSessao, "Fechar Sessão"},
      {&TVozuNFSeXWebservice::TesteEnvio, "Teste Envio"},
      {&TVozuNFSeXWebservice::EnviarEvento, "Enviar Evento"},
      {&TVozuNFSeXWebservice::ConsultarEvento, "Consultar Evento"},
      {&TVozuNFSeXWebservice::ConsultarDFe, "Consultar DFe"},
      {&TVozuNFSeXWebservice::ConsultarParam, "Consultar Parâmetro"},
      {&TVozuNFSeXWebservice::ConsultarSeqRps, "Consultar Sequencial RPS"},
      {&TVozuNFSeXWebservice::ObterDANFSE, "Obter DANFSE"},
  };
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "text/xml");
  for (const auto& [slot, nome] : casos) {
    try {
      (ws.*slot)("<cab/>", "<msg/>");
      ADD_FAILURE() << nome << ": nothing raised";
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message(), "Serviço " + nome + " não implementado para este provedor.");
    }
  }
  EXPECT_TRUE(PedidosNFSe().empty());
  EXPECT_TRUE(Salvos().empty());
}

TEST_F(WebServiceNFSe, TheOperationGivesTheStemsOfTheFileNames) {
  struct TCaso {
    TMetodo metodo;
    const char* envio;
    const char* retorno;
  };
  const TCaso casos[] = {
      {TMetodo::tmRecepcionar, "env-lot", "rec"},
      {TMetodo::tmConsultarSituacao, "con-sit", "sit"},
      {TMetodo::tmConsultarLote, "con-lot", "lista-nfse-con-lot"},
      {TMetodo::tmConsultarNFSePorRps, "con-nfse-rps", "comp-nfse"},
      {TMetodo::tmConsultarNFSe, "con-nfse", "lista-nfse-con"},
      {TMetodo::tmConsultarNFSePorFaixa, "con-nfse-fai", "lista-nfse-fai"},
      {TMetodo::tmConsultarNFSeServicoPrestado, "con-nfse-ser-pres", "lista-nfse-ser-pres"},
      {TMetodo::tmConsultarNFSeServicoTomado, "con-nfse-ser-tom", "lista-nfse-ser-tom"},
      {TMetodo::tmCancelarNFSe, "ped-can", "can"},
      {TMetodo::tmGerar, "ger-nfse", "lista-nfse-ger"},
      {TMetodo::tmGerarLote, "request", "response"},
      {TMetodo::tmRecepcionarSincrono, "env-lot-sinc", "lista-nfse-sinc"},
      {TMetodo::tmSubstituirNFSe, "ped-sub", "sub"},
      {TMetodo::tmAbrirSessao, "abr-ses", "ret-abr"},
      {TMetodo::tmFecharSessao, "fec-ses", "ret-fec"},
      {TMetodo::tmTeste, "env-lot-teste", "rec-teste"},
      {TMetodo::tmTodos, "request", "response"},
      {TMetodo::tmGerarToken, "ped-token", "ret-token"},
      {TMetodo::tmEnviarEvento, "env-eve", "eve"},
      {TMetodo::tmConsultarEvento, "con-eve", "eve"},
      {TMetodo::tmConsultarDFe, "con-dfe", "dfe"},
      {TMetodo::tmConsultarParam, "con-param", "param"},
      {TMetodo::tmConsultarSeqRps, "con-seqrps", "seqrps"},
      {TMetodo::tmConsultarLinkNFSe, "con-link", "link"},
      {TMetodo::tmConsultarNFSePorChave, "con-nfse-chv", "lista-nfse-chv"},
      {TMetodo::tmObterDANFSE, "con-nfse-chv", "lista-nfse-chv"},
  };
  for (const TCaso& c : casos) {
    TVozuNFSeXWebserviceRest ws(&nfse, c.metodo, "u", "POST", "");
    EXPECT_EQ(ws.NomeArqEnvio, c.envio) << static_cast<int>(c.metodo);
    EXPECT_EQ(ws.NomeArqRetorno, c.retorno) << static_cast<int>(c.metodo);
    EXPECT_EQ(ws.NoFalha, "Fault");
    EXPECT_EQ(ws.NoCodigoFalha, "faultcode");
    EXPECT_EQ(ws.NoMensagemFalha, "faultstring");
    EXPECT_TRUE(ws.PastaArquivos.empty());
    EXPECT_EQ(ws.Configuracoes, &nfse.Configuracoes());
  }
}

// ---- the transports, as the stand-in received them ----

TEST_F(WebServiceNFSe, Soap11PostsTheEnvelopeWithTheDeclarationsHeaderAndAction) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp><ok>1</ok></resp>"));
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe("s11"), "POST", "text/xml");
  const std::string r =
      ws.ExecutarComHeader("urn:acao", "<msg>olá \"x\"</msg>", "<cab>1</cab>", {"resp"}, {"xmlns:a=\"urn:a\"", "xmlns:b=\"urn:b\""});
  const std::string esperado = "<soapenv:Envelope xmlns:soapenv=\"" + cEnvSoap11 +
                               "\" xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><soapenv:Header><cab>1</cab></soapenv:Header>"
                               "<soapenv:Body><msg>olá \"x\"</msg></soapenv:Body></soapenv:Envelope>";
  EXPECT_EQ(ws.EnvioWS, esperado);
  const auto p = UltimoPedido();
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/nfse/s11");
  EXPECT_EQ(p["corpo"], esperado);
  EXPECT_EQ(p["tipo"], "text/xml");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "urn:acao");
  EXPECT_EQ(Cabecalho(p, "Authorization"), std::nullopt);
  EXPECT_EQ(r, "<resp><ok>1</ok></resp>");
  EXPECT_EQ(ws.RetornoWS, Envelope11("<resp><ok>1</ok></resp>"));
}

TEST_F(WebServiceNFSe, Soap11WithoutDeclarationsOrHeaderAndAnEmptyActionStillSetsTheHeader) {
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "text/xml");
  const std::string corpo = ws.DefinirEnvelopeSoap("<m/>", "", "", {});
  EXPECT_EQ(corpo, "<soapenv:Envelope xmlns:soapenv=\"" + cEnvSoap11 +
                       "\"><soapenv:Header/><soapenv:Body><m/></soapenv:Body></soapenv:Envelope>");
  ASSERT_NE(ws.Http, nullptr);
  EXPECT_EQ(ws.Http, &nfse.SSL().SSLHttpClass());
  ASSERT_GE(ws.Http->HeaderReq.IndexOfHeader("SOAPAction"), 0);
  EXPECT_EQ(ws.Http->HeaderReq.GetHeaderValue("SOAPAction"), "\"\"");
}

// An operation without action still sends the header, as the quoted empty
// string; one with an action sends it unchanged.
TEST_F(WebServiceNFSe, Soap11SendsAnEmptyActionAsTheQuotedEmptyString) {
  const struct {
    const char* acao;
    const char* cabecalho;
  } casos[] = {{"", "\"\""}, {"urn:acao", "urn:acao"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.acao);
    servidor.DefinirRespostaNFSe(200, Envelope11("<resp>1</resp>"));
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe("s11"), "POST", "text/xml");
    ws.Executar(c.acao, "<m/>", {"resp"}, {});
    EXPECT_EQ(Cabecalho(UltimoPedido(), "SOAPAction"), c.cabecalho);
  }
}

TEST_F(WebServiceNFSe, EachBodyStartsFromAClearedBackEnd) {
  TDFeSSLHttpClass& http = nfse.SSL().SSLHttpClass();
  http.URL = "https://antes/";
  http.DataReq = "antigo";
  http.HeaderReq.AddHeader("X-Antigo", "1");
  http.HTTPResultCode = 500;
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "application/xml");
  ws.DefinirEnvelopeSoap("<m/>", "acao", "", {});
  EXPECT_TRUE(http.URL.empty());
  EXPECT_TRUE(http.DataReq.empty());
  EXPECT_EQ(http.HeaderReq.Count(), 0);
  EXPECT_EQ(http.HTTPResultCode, 0);
}

TEST_F(WebServiceNFSe, Soap12PutsTheActionIntoTheContentTypeAndSendsNoActionHeader) {
  servidor.DefinirRespostaNFSe(200, "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"" + cEnvSoap12 +
                                        "\"><e:Body><r>2</r></e:Body></e:Envelope>");
  TVozuNFSeXWebserviceSoap12 ws(&nfse, TMetodo::tmConsultarLote, servidor.URLNFSe(), "POST", "application/soap+xml");
  const std::string r = ws.Executar("urn:consulta", "<m/>", {"r"}, {"xmlns:x=\"urn:x\""});
  EXPECT_EQ(ws.MimeType, "application/soap+xml;action=\"urn:consulta\"");
  const auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], "<soapenv:Envelope xmlns:soapenv=\"" + cEnvSoap12 +
                            "\" xmlns:x=\"urn:x\"><soapenv:Header/><soapenv:Body><m/></soapenv:Body></soapenv:Envelope>");
  EXPECT_EQ(p["tipo"], "application/soap+xml;action=\"urn:consulta\"");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);
  EXPECT_EQ(r, "<r>2</r>");
}

TEST_F(WebServiceNFSe, NoSoapPostsTheMessageWithTheActionHeaderAndTakesTheReplyWhole) {
  const std::string resposta = Envelope11("<resp>3</resp>");
  servidor.DefinirRespostaNFSe(200, resposta);
  TVozuNFSeXWebserviceNoSoap ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  // Header text and declarations are not used.
  const std::string r = ws.ExecutarComHeader("acao", "<msg/>", "<cab/>", {"Body", "resp"}, {"xmlns:a=\"a\""});
  const auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], "<msg/>");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "acao");
  EXPECT_EQ(r, "<resp>3</resp>");
  EXPECT_EQ(ws.ExtrairBody(resposta), resposta);
  // The SOAP transport takes the body's content first, so the same path
  // breaks at its first name and the root of the body is the result.
  TVozuNFSeXWebserviceSoap11 soap(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  EXPECT_EQ(soap.ExtrairRetorno(resposta, {"Body", "resp"}), "<resp>3</resp>");
  EXPECT_EQ(soap.ExtrairRetorno(resposta, {}), "<resp>3</resp>");
  EXPECT_EQ(ws.ExtrairRetorno(resposta, {}), resposta);
}

TEST_F(WebServiceNFSe, RestPostsTheMessageUnchangedWithoutActionHeader) {
  servidor.DefinirRespostaNFSe(200, "{\"ok\": true}", "application/json");
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "application/json");
  const std::string r = ws.Executar("acao", "{\"nota\": \"<a>\\\\</a>\"}", {"x"}, {});
  const auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], "{\"nota\": \"<a>\\\\</a>\"}");
  EXPECT_EQ(p["tipo"], "application/json");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);
  // A reply without "<" and ">" passes whole.
  EXPECT_EQ(r, "{\"ok\": true}");
}

TEST_F(WebServiceNFSe, Rest2SendsOneJsonObjectWithTheCredentialsAndSavesItMasked) {
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  emitente.WSUser = "  usu\"ario\t";
  emitente.WSSenha = " se\"n\\ha ";
  servidor.DefinirRespostaNFSe(200, "{\"ok\": 1}", "application/json");
  TVozuNFSeXWebserviceRest2 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "application/json");
  ws.PrefixoArquivo = "R2";
  const std::string mensagem = "<a x=\"1\">\r\n<b>c:\\dir</b>\r\n</a>";
  ws.Executar("", mensagem, {}, {});
  const auto p = UltimoPedido();
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);
  const auto corpo = nlohmann::json::parse(p["corpo"].get<std::string>());
  EXPECT_EQ(corpo["xml"], "<a x=\"1\"><b>c:\\dir</b></a>");
  EXPECT_EQ(corpo["usuario"], "usu\"ario");
  EXPECT_EQ(corpo["senha"], "se\"n\\ha");
  // The Part's form with its keys in order, one line.
  EXPECT_EQ(p["corpo"].get<std::string>().rfind("{\"xml\": \"<a x=\\\"1\\\"><b>c:\\\\dir</b></a>\", \"usuario\": \"", 0),
            0u);
  const std::string salvo = Salvo("R2-env-lot-soap.xml");
  EXPECT_EQ(salvo.find("se\\\"n\\\\ha"), std::string::npos);
  EXPECT_NE(salvo.find("\"senha\": \"********\"}"), std::string::npos);
  EXPECT_NE(ws.EnvioWS.find("se\\\"n\\\\ha"), std::string::npos);
}

TEST_F(WebServiceNFSe, Rest2RefusesABlankUserThenAnEmptyPasswordThroughTheErrorRoutine) {
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  emitente.WSUser = " \t ";
  emitente.WSSenha = "x";
  TVozuNFSeXWebserviceRest2 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "application/json");
  const std::string semUsuario =
      "O provedor  necessita que a propriedade: Configuracoes.Geral.Emitente.WSUser seja informada.";
  EXPECT_EQ(Mensagem([&] { ws.DefinirEnvelopeSoap("<m/>", "", "", {}); }), semUsuario);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "ERRO: " + semUsuario);

  emitente.WSUser = "u";
  emitente.WSSenha = "";
  EXPECT_EQ(Mensagem([&] { ws.DefinirEnvelopeSoap("<m/>", "", "", {}); }),
            "O provedor  necessita que a propriedade: Configuracoes.Geral.Emitente.WSSenha seja informada.");

  // A log handler that takes the message lets the body be built empty.
  logTrata = true;
  EXPECT_EQ(ws.DefinirEnvelopeSoap("<m/>", "", "", {}), "{\"xml\": \"<m/>\", \"usuario\": \"u\", \"senha\": \"\"}");
}

TEST_F(WebServiceNFSe, Multi2SendsTheMessageAsTheOneFilePartOfItsBoundary) {
  servidor.DefinirRespostaNFSe(200, "<ok/>");
  TVozuNFSeXWebserviceMulti2 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST");
  ws.PrefixoArquivo = "1.234/5-6";
  EXPECT_TRUE(std::regex_match(ws.Boundary, std::regex("----=_Part_3_[0-9A-F]{8}"))) << ws.Boundary;
  EXPECT_EQ(ws.MimeType, "multipart/form-data; boundary=\"" + ws.Boundary + "\"");
  ws.Executar("acao", "<nota>ção</nota>", {}, {});
  const std::string b = ws.Boundary;
  const std::string esperado = "--" + b + "\r\nContent-Type: text/xml; charset=Cp1252; name=123456-env-lot.xml\r\n"
                               "Content-Transfer-Encoding: binary\r\nContent-Disposition: form-data; "
                               "name=\"123456-env-lot.xml\"; filename=\"123456-env-lot.xml\"\r\n\r\n<nota>ção</nota>\r\n--" +
                               b + "--\r\n";
  const auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], esperado);
  EXPECT_EQ(p["tipo"], ws.MimeType);
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);
  // The file part's name is the saved request's.
  EXPECT_EQ(Salvos(), (Lista{"123456-env-lot-soap.xml", "123456-env-lot.xml", "123456-rec-soap.xml", "123456-rec.xml"}));

  TVozuNFSeXWebserviceMulti2 outro(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST");
  TVozuNFSeXWebserviceMulti2 terceiro(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST");
  EXPECT_FALSE(ws.Boundary == outro.Boundary && outro.Boundary == terceiro.Boundary);
}

TEST_F(WebServiceNFSe, Misto1ChoosesJsonOrSoap11ByTheContentType) {
  TVozuNFSeXWebserviceMisto1 json(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "application/json");
  servidor.DefinirRespostaNFSe(200, Envelope11("<r/>"));
  EXPECT_EQ(json.Executar("acao", "{\"a\": 1}", {"r"}, {"xmlns:a=\"a\""}), "<r/>");
  auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], "{\"a\": 1}");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);

  TVozuNFSeXWebserviceMisto1 soap(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "application/JSON");
  soap.Executar("acao", "<m/>", {"r"}, {"xmlns:a=\"a\""});
  p = UltimoPedido();
  EXPECT_EQ(p["corpo"], "<soapenv:Envelope xmlns:soapenv=\"" + cEnvSoap11 +
                            "\" xmlns:a=\"a\"><soapenv:Header/><soapenv:Body><m/></soapenv:Body></soapenv:Envelope>");
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "acao");
}

TEST_F(WebServiceNFSe, Misto3SendsJsonAloneOrTheThreePartCredentialsForm) {
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  servidor.DefinirRespostaNFSe(200, "<ok/>");
  // JSON: neither user nor password is looked at.
  TVozuNFSeXWebserviceMisto3 json(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "application/json");
  EXPECT_TRUE(json.Boundary.empty());
  EXPECT_EQ(json.MimeType, "application/json");
  json.Executar("", "{\"x\": 1}", {}, {});
  EXPECT_EQ(UltimoPedido()["corpo"], "{\"x\": 1}");

  emitente.WSUser = " login ";
  emitente.WSSenha = "segredo";
  TVozuNFSeXWebserviceMisto3 ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  ws.PrefixoArquivo = "M3";
  EXPECT_TRUE(std::regex_match(ws.Boundary, std::regex("[0-9A-F]{8}_Synapse_boundary"))) << ws.Boundary;
  EXPECT_EQ(ws.MimeType, "multipart/form-data; boundary=\"" + ws.Boundary + "\"");
  ws.Executar("", "<nota/>", {}, {});
  const std::string b = ws.Boundary;
  auto forma = [&](const std::string& ASenha) {
    return "--" + b + "\r\nContent-Disposition: form-data; name=\"login\"\r\n\r\nlogin\r\n--" + b +
           "\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n" + ASenha + "\r\n--" + b +
           "\r\nContent-Disposition: form-data; name=\"f1\"; filename=\"M3-ger-nfse.xml\"\r\nContent-Type: text/xml"
           "\r\n\r\n<nota/>\r\n--" + b + "--\r\n";
  };
  const auto p = UltimoPedido();
  EXPECT_EQ(p["corpo"], forma("segredo"));
  EXPECT_EQ(p["tipo"], ws.MimeType);
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), std::nullopt);
  // Saved in XML mode: the declaration goes in front, the password is masked.
  EXPECT_EQ(Salvo("M3-ger-nfse-soap.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + forma("********"));

  // A file name with a line break stays on its header line.
  TVozuNFSeXWebserviceMisto3 quebra(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  quebra.PrefixoArquivo = "M3\r\nX-Parte: 1";
  quebra.Executar("", "<nota/>", {}, {});
  const std::string corpo = UltimoPedido()["corpo"];
  EXPECT_NE(corpo.find("; filename=\"M3%0D%0AXParte:1-ger-nfse.xml\"\r\nContent-Type: text/xml\r\n"), std::string::npos)
      << corpo;
  EXPECT_EQ(corpo.find("\r\nXParte"), std::string::npos) << corpo;

  emitente.WSSenha = " ";
  EXPECT_EQ(Mensagem([&] { ws.DefinirEnvelopeSoap("<m/>", "", "", {}); }),
            "O provedor  necessita que a propriedade: Configuracoes.Geral.Emitente.WSSenha seja informada.");
}

TEST_F(WebServiceNFSe, Misto4SendsJsonAloneOrTheFileForm) {
  TVozuNFSeXWebserviceMisto4 json(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "application/json");
  EXPECT_TRUE(json.Boundary.empty());
  EXPECT_EQ(json.DefinirEnvelopeSoap("{\"y\": 2}", "a", "h", {"n"}), "{\"y\": 2}");
  EXPECT_EQ(nfse.SSL().SSLHttpClass().HeaderReq.Count(), 0);

  TVozuNFSeXWebserviceMisto4 ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/plain");
  ws.PrefixoArquivo = "M4";
  EXPECT_TRUE(std::regex_match(ws.Boundary, std::regex("----=_Part_3_[0-9A-F]{8}"))) << ws.Boundary;
  EXPECT_EQ(ws.MimeType, "multipart/form-data; boundary=\"" + ws.Boundary + "\"");
  const std::string b = ws.Boundary;
  EXPECT_EQ(ws.DefinirEnvelopeSoap("<n/>", "a", "", {}),
            "--" + b + "\r\nContent-Type: text/xml; charset=Cp1252; name=M4-ger-nfse.xml\r\n"
            "Content-Transfer-Encoding: binary\r\nContent-Disposition: form-data; name=\"M4-ger-nfse.xml\"; "
            "filename=\"M4-ger-nfse.xml\"\r\n\r\n<n/>\r\n--" + b + "--\r\n");
}

TEST_F(WebServiceNFSe, AGetSendsNoBodyAndTheAuthorizationKeyGoesAsItIs) {
  provedor->Geral.EnviarChaveAutorizacao = true;
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = "chave-123";
  servidor.DefinirRespostaNFSe(200, "<ok/>");
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmConsultarNFSe, servidor.URLNFSe("get"), "GET", "application/xml");
  ws.Executar("", "<consulta/>", {}, {});
  EXPECT_EQ(ws.EnvioWS, "<consulta/>");
  const auto p = UltimoPedido();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["corpo"], "");
  EXPECT_EQ(Cabecalho(p, "Authorization"), "chave-123");
}

// ---- saved files ----

TEST_F(WebServiceNFSe, OneSendSavesFourFilesWithOnePrefixAndEachSwitchItsTwo) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<ret>1</ret>"));
  const auto enviar = [&](const std::string& APrefixo) {
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "text/xml");
    ws.PrefixoArquivo = APrefixo;
    ws.MensagemEnvio = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lote/>";
    ws.Executar("a", "<lote/>", {"ret"}, {});
    return ws.PrefixoArquivo;
  };
  const std::string t = enviar("");
  EXPECT_TRUE(std::regex_match(t, std::regex("[0-9]{14}"))) << t;
  EXPECT_EQ(Salvos(), (Lista{t + "-env-lot-soap.xml", t + "-env-lot.xml", t + "-rec-soap.xml", t + "-rec.xml"}));
  // Every saved XML file begins with a UTF-8 declaration; one of another
  // encoding is dropped first.
  EXPECT_EQ(Salvo(t + "-env-lot.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote/>");
  EXPECT_EQ(Salvo(t + "-rec.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ret>1</ret>");
  EXPECT_EQ(Salvo(t + "-rec-soap.xml"), Envelope11("<ret>1</ret>"));

  std::filesystem::remove_all(pasta.Path("salvos"));
  nfse.Configuracoes().Geral().SetSalvar(false);
  enviar("P");
  EXPECT_EQ(Salvos(), (Lista{"P-env-lot-soap.xml", "P-rec-soap.xml"}));
  std::filesystem::remove_all(pasta.Path("salvos"));
  nfse.Configuracoes().Geral().SetSalvar(true);
  nfse.Configuracoes().WebServices().SetSalvar(false);
  enviar("P");
  EXPECT_EQ(Salvos(), (Lista{"P-env-lot.xml", "P-rec.xml"}));
}

TEST_F(WebServiceNFSe, TheProvidersFormatsGiveTheExtensionsAndTheTextMode) {
  provedor->Geral.FormatoEnvio = TFormatoArquivo::tfaJson;
  provedor->Geral.FormatoEnvioSoap = TFormatoArquivo::tfaTxt;
  provedor->Geral.FormatoRetornoSoap = TFormatoArquivo::tfaJson;
  provedor->Geral.FormatoRetorno = TFormatoArquivo::tfaTxt;
  servidor.DefinirRespostaNFSe(200, "<?xml version=\"1.0\"?><r>1</r>");
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "text/xml");
  ws.PrefixoArquivo = "F";
  ws.MensagemEnvio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote/>";
  ws.Executar("", "<?xml version=\"1.0\"?><corpo/>", {}, {});
  EXPECT_EQ(Salvos(), (Lista{"F-env-lot-soap.txt", "F-env-lot.json", "F-rec-soap.json", "F-rec.txt"}));
  EXPECT_EQ(Salvo("F-env-lot.json"), "<lote/>");
  // Text mode: the body as it was sent.
  EXPECT_EQ(Salvo("F-env-lot-soap.txt"), "<?xml version=\"1.0\"?><corpo/>");
  EXPECT_EQ(Salvo("F-rec-soap.json"), "<r>1</r>");
  EXPECT_EQ(Salvo("F-rec.txt"), "<r>1</r>");

  // A PDF result keeps its text; so does a raw reply of a PDF query.
  std::filesystem::remove_all(pasta.Path("salvos"));
  const std::string pdf = "<?xml version=\"1.0\"?>%PDF-1.4 x";
  ws.SalvarRetorno(pdf);
  EXPECT_EQ(Salvo("F-rec.txt"), pdf);
  ws.SalvarRetornoSoap(pdf);
  EXPECT_EQ(Salvo("F-rec-soap.json"), "%PDF-1.4 x");
  nfse.WebService().ConsultaNFSe.InfConsultaNFSe().tpRetorno = conv::TtpRetorno::trPDF;
  ws.SalvarRetornoSoap(pdf);
  EXPECT_EQ(Salvo("F-rec-soap.json"), pdf);
}

TEST_F(WebServiceNFSe, AFailedExtractionLeavesTheFirstThreeFiles) {
  servidor.DefinirRespostaNFSe(200, "<a><b></a>");
  TVozuNFSeXWebserviceNoSoap ws(&nfse, TMetodo::tmRecepcionar, servidor.URLNFSe(), "POST", "text/xml");
  ws.PrefixoArquivo = "X";
  try {
    ws.Executar("", "<m/>", {"b"}, {});
    ADD_FAILURE() << "nothing raised";
  } catch (const EVozuXmlException& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }
  EXPECT_EQ(ws.RetornoWS, "<a><b></a>");
  EXPECT_EQ(Salvos(), (Lista{"X-env-lot-soap.xml", "X-env-lot.xml", "X-rec-soap.xml"}));
}

TEST_F(WebServiceNFSe, ATextFileWithoutANameFailsThroughTheErrorRoutine) {
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmRecepcionar, "u", "POST", "");
  EXPECT_EQ(Mensagem([&] { ws.GravarArquivoTexto(pasta.DirWithSlash(), "x"); }),
            "Erro ao salvar.\r\nNome de arquivo não informado");
  EXPECT_EQ(log.back(), "ERRO: Erro ao salvar.\r\nNome de arquivo não informado");
  EXPECT_TRUE(ws.GravarArquivoTexto("t.txt", "a<-><->b", pasta.Path("sub/pasta")));
  EXPECT_EQ(pasta.Read("sub/pasta/t.txt"), "ab");
}

// ---- the certificate ----

TEST_F(WebServiceNFSe, AnExpiredCertificateIsRefusedAfterTheRequestFilesAndBeforeSending) {
  nfse.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  nfse.Configuracoes().Certificados().SetArquivoPFX(Certificado("expired_certificate.pfx"));
  nfse.Configuracoes().Certificados().SetSenha("associacao");
  int transmissoes = 0;
  nfse.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string& AResposta, int32_t&, int32_t&) {
    ++transmissoes;
    AResposta = Envelope11("<r/>");
  };
  const vero::rtl::TDateTime vencimento = nfse.SSL().CertDataVenc();
  ASSERT_LT(vencimento, vero::rtl::Now());
  {
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, "https://x/", "POST", "text/xml");
    ws.PrefixoArquivo = "V";
    EXPECT_EQ(Mensagem([&] { ws.Executar("", "<m/>", {"r"}, {}); }),
              "Data de Validade do Certificado já expirou: " + vero::foundation::FormatDateBr(vencimento));
    EXPECT_TRUE(std::regex_match(vero::foundation::FormatDateBr(vencimento), std::regex("\\d\\d/\\d\\d/\\d{4}")));
    EXPECT_EQ(transmissoes, 0);
    EXPECT_EQ(Salvos(), (Lista{"V-env-lot-soap.xml", "V-env-lot.xml"}));
  }
  // Without presenting the certificate its date does not matter.
  provedor->Geral.UseCertificateHTTP = false;
  {
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, "https://x/", "POST", "text/xml");
    EXPECT_EQ(ws.Executar("", "<m/>", {"r"}, {}), "<r/>");
    EXPECT_FALSE(nfse.SSL().UseCertificateHTTP());
  }
  // Nor when the check is off.
  provedor->Geral.UseCertificateHTTP = true;
  nfse.Configuracoes().Certificados().SetVerificarValidade(false);
  {
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmRecepcionar, "https://x/", "POST", "text/xml");
    EXPECT_EQ(ws.Executar("", "<m/>", {"r"}, {}), "<r/>");
    EXPECT_TRUE(nfse.SSL().UseCertificateHTTP());
  }
  EXPECT_EQ(transmissoes, 2);
}

// ---- transmission events ----

TEST_F(WebServiceNFSe, TheTransmitEventReplacesTheExchangeAndItsErrorEventMayRetry) {
  std::vector<std::string> vistos;
  int tentativas = 0;
  nfse.OnTransmit = [&](const std::string& ADados, const std::string& AURL, const std::string& AAcao,
                        const std::string& AMime, std::string& AResposta, int32_t& AHttp, int32_t& AInterno) {
    vistos.push_back(ADados + "|" + AURL + "|" + AAcao + "|" + AMime + "|" + AResposta);
    AResposta = "parcial";
    if (++tentativas == 1) {
      AHttp = 503;
      AInterno = 7;
      return;
    }
    AResposta = Envelope11("<r>ok</r>");
  };
  std::vector<std::string> erros;
  nfse.OnTransmitError = [&](int32_t AHttp, int32_t AInterno, const std::string& AURL, const std::string& ADados,
                             const std::string& AAcao, bool& ARetentar, bool&) {
    erros.push_back(std::to_string(AHttp) + "|" + std::to_string(AInterno) + "|" + AURL + "|" + ADados + "|" + AAcao);
    ARetentar = true;
  };
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, "https://h/ws", "POST", "text/xml");
  EXPECT_EQ(ws.Executar("ac", "<m/>", {"r"}, {}), "<r>ok</r>");
  // Each attempt starts with an empty reply.
  const std::string corpo = ws.EnvioWS;
  EXPECT_EQ(vistos, (Lista{corpo + "|https://h/ws|ac|text/xml|", corpo + "|https://h/ws|ac|text/xml|"}));
  EXPECT_EQ(erros, (Lista{"503|7|https://h/ws|" + corpo + "|ac"}));
  EXPECT_TRUE(PedidosNFSe().empty());
}

TEST_F(WebServiceNFSe, AHandledTransmitErrorGoesOnWithTheReplyAndAnUnhandledOneRaises) {
  nfse.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string& AResposta, int32_t&, int32_t& AInterno) {
    AResposta = "texto lido";
    AInterno = 1;
  };
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, "https://h/", "POST", "");
  EXPECT_EQ(Mensagem([&] { ws.Executar("", "<m/>", {}, {}); }), "Erro ao Transmitir");

  nfse.OnTransmitError = [](int32_t, int32_t, const std::string&, const std::string&, const std::string&, bool&,
                            bool& ATratado) { ATratado = true; };
  EXPECT_EQ(ws.Executar("", "<m/>", {}, {}), "texto lido");
  // Over HTTP a failure before the reply leaves it empty: an empty result.
  nfse.OnTransmit = nullptr;
  servidor.DefinirRespostaNFSe(200, "");
  TVozuNFSeXWebserviceRest http(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "");
  EXPECT_EQ(http.Executar("", "<m/>", {"x"}, {}), "");
}

TEST_F(WebServiceNFSe, TheErrorEventSeesTheHttpCodeOfAFailedExchange) {
  const std::string falha = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Fault><faultcode>s:Server</faultcode>"
                            "<faultstring>Falhou</faultstring></Fault>";
  servidor.DefinirRespostaNFSe(500, falha);
  std::vector<int32_t> codigos;
  nfse.OnTransmitError = [&](int32_t AHttp, int32_t, const std::string&, const std::string&, const std::string&,
                             bool& ARetentar, bool&) {
    codigos.push_back(AHttp);
    ARetentar = codigos.size() < 2;
    if (!ARetentar) servidor.DefinirRespostaNFSe(200, "<ok/>");
  };
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  EXPECT_EQ(Mensagem([&] { ws.Executar("", "<m/>", {}, {}); }).substr(0, 29), "Erro Interno: 0\r\nErro HTTP: 5");
  EXPECT_EQ(codigos, (std::vector<int32_t>{500, 500}));
  EXPECT_EQ(PedidosNFSe().size(), 2u);
}

// A failure of the transport itself: its codes and address once, then its
// cause once.
TEST_F(WebServiceNFSe, ATransportFailureSaysItsCodesAddressAndCauseOnce) {
  struct Caso {
    const char* nome;
    std::string url;
    const char* causa;
  } casos[] = {{"nobody listens", "http://127.0.0.1:1/", "onnection refused"},
               {"too big", servidor.URLNFSe(), "excede o tamanho máximo de 4096 bytes (TamanhoMaximoResposta)"}};
  servidor.DefinirRespostaNFSe(200, std::string(5000, 'x'));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    vero::foundation::DefinirLimiteResposta(4096);
    TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, c.url, "POST", "text/xml");
    const std::string m = Mensagem([&] { ws.Executar("", "<m/>", {}, {}); });
    vero::foundation::DefinirLimiteResposta(0);
    const std::string bloco = "\r\nURL: " + c.url + "\r\n";
    EXPECT_EQ(m.rfind("Erro Interno: ", 0), 0u) << m;
    EXPECT_EQ(m.find("Erro Interno: ", 1), std::string::npos) << m;
    ASSERT_NE(m.find(bloco), std::string::npos) << m;
    EXPECT_EQ(m.find(bloco), m.rfind(bloco)) << m;
    const size_t causa = m.find(c.causa);
    ASSERT_NE(causa, std::string::npos) << m;
    EXPECT_EQ(m.find(c.causa, causa + 1), std::string::npos) << m;
  }
}

// ---- the HTTP result rule, against the stand-in ----

struct TCasoHttp {
  const char* nome;
  int codigo;
  std::string resposta;
  Lista tags;
  // The result, or the message raised (wrapped: only its last line).
  std::string esperado;
  bool embrulhado;
  bool levanta;
};

TEST_F(WebServiceNFSe, TheHttpResultRuleAndTheExtractionOfEachKindOfReply) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  const std::vector<TCasoHttp> casos = {
      {"empty 200", 200, "", {"r"}, "WebService retornou um XML vazio.", true, true},
      {"fault root, 500, UTF-8", 500,
       decl + "<s:Fault xmlns:s=\"" + cEnvSoap11 + "\"><faultcode>s:Server</faultcode><faultstring> Falhou \n"
       "</faultstring></s:Fault>",
       {"r"}, "s:Server - Falhou", true, true},
      {"fault in the envelope, 500: found by the extraction", 500,
       Envelope11("<s:Fault><faultcode>s:Client</faultcode><faultstring>Pedido ruim</faultstring></s:Fault>"),
       {"r"}, "s:Client - Pedido ruim", false, true},
      {"fault root, 500, not UTF-8: accepted, then the extraction", 500,
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Fault><faultstring>sem c\xf3" "digo</faultstring></Fault>",
       {"r"}, "999 - sem código", false, true},
      {"a 500 without fault passes", 500, decl + "<erro><r>1</r></erro>", {"r"}, "<r>1</r>", false, false},
      {"HTML 404 without declaration", 404, "<html><body><h1>Not Found</h1></body></html>", {"x"},
       "<h1>Not Found</h1>", false, false},
      {"plain text 404", 404, "Not Found", {"x"}, "Not Found", false, false},
      {"malformed, 500, UTF-8: the parser's error, wrapped", 500, decl + "<a><b></a>", {"b"}, "", true, true},
  };
  for (const TCasoHttp& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(c.codigo, c.resposta, "text/xml");
    TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
    std::string obtido;
    bool levantou = false;
    try {
      obtido = ws.Executar("", "<m/>", c.tags, {});
    } catch (const EVozuDFeException& e) {
      levantou = true;
      obtido = e.Message();
    }
    EXPECT_EQ(levantou, c.levanta);
    EXPECT_EQ(ws.RetornoWS, c.resposta);
    if (c.embrulhado) {
      const std::string inicio = "Erro Interno: 0\r\nErro HTTP: " + std::to_string(c.codigo) +
                                 "\r\nURL: " + servidor.URLNFSe() + "\r\n";
      EXPECT_EQ(obtido.substr(0, inicio.size()), inicio);
      // The transport's codes and address once.
      EXPECT_EQ(obtido.find("Erro Interno: ", 1), std::string::npos) << obtido;
      EXPECT_EQ(obtido.find("\r\nURL: ", inicio.size()), std::string::npos) << obtido;
      const size_t quebra = obtido.rfind("\r\n");
      ASSERT_NE(quebra, std::string::npos);
      if (!c.esperado.empty()) EXPECT_EQ(obtido.substr(quebra + 2), c.esperado);
      else EXPECT_GT(obtido.size(), inicio.size() + 2);
    } else {
      EXPECT_EQ(obtido, c.esperado);
    }
  }
}

TEST_F(WebServiceNFSe, AMalformedReplyDuringTheExtractionGivesTheParsersOwnError) {
  for (const std::string& resposta : {std::string("<a><b></a>"), std::string("<<>>"), std::string("<x>&bad;</x>"),
                                      std::string("<r>") + std::string(3, '\0') + "</r>"}) {
    servidor.DefinirRespostaNFSe(200, resposta);
    TVozuNFSeXWebserviceNoSoap ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
    try {
      ws.Executar("", "<m/>", {"b"}, {});
      ADD_FAILURE() << "nothing raised for " << resposta;
    } catch (const EVozuXmlException& e) {
      EXPECT_FALSE(std::string(e.what()).empty());
    }
  }
}

TEST_F(WebServiceNFSe, TheHtmlCodeBlockOfTheReplyIsKeptUnescaped) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<ret><codigo_html>&lt;b&gt;Nota &quot;1&quot;&lt;/b&gt;</codigo_html></ret>"));
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  ws.Executar("", "<m/>", {"ret"}, {});
  EXPECT_EQ(ws.CodigoHtml, "<codigo_html><b>Nota \"1\"</b></codigo_html>");

  EXPECT_EQ(ws.ExtrairCodigoHtml("antes <codigo_html>&lt;b&gt;x&lt;/b&gt;</codigo_html> depois"),
            "<codigo_html><b>x</b></codigo_html>");
  EXPECT_EQ(ws.ExtrairCodigoHtml("antes <codigo_html>&lt;b&gt;x"), "</codigo_html>");
  EXPECT_EQ(ws.ExtrairCodigoHtml("sem bloco </codigo_html>"), "");
  EXPECT_EQ(ws.ExtrairCodigoHtml(""), "");
}

// ---- extraction and the small routines, without the network ----

TEST_F(WebServiceNFSe, TheReplyElementNamesAreFollowedAsAPathFromTheRoot) {
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, "u", "POST", "text/xml");
  const std::string corpo = "<ns:ret xmlns:ns=\"urn:r\"><ns:lista><item>1</item></ns:lista><outro>2</outro></ns:ret>";
  const std::string envelope = Envelope11(corpo);
  struct TCaso {
    const char* nome;
    std::string resposta;
    Lista tags;
    std::string esperado;
  };
  const std::vector<TCaso> casos = {
      {"whole path", envelope, {"lista", "item"}, "<item>1</item>"},
      {"first name only", envelope, {"lista"}, "<ns:lista><item>1</item></ns:lista>"},
      {"breaks at the second name", envelope, {"lista", "nada"}, "<ns:lista><item>1</item></ns:lista>"},
      {"none found: the root", envelope, {"nada", "item"}, corpo},
      {"no names: the body's content, unchecked", envelope, {}, corpo},
      {"body under another prefix",
       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + cEnvSoap11 + "\"><SOAP-ENV:Body><r><x>1</x></r></SOAP-ENV:Body>"
       "</SOAP-ENV:Envelope>", {"x"}, "<x>1</x>"},
      {"body without prefix in another case", "<ENVELOPE><BODY><r><x>2</x></r></BODY></ENVELOPE>", {"x"}, "<x>2</x>"},
      {"a root named a is taken whole", "<a><b>1</b><c/></a>", {"c"}, "<a><b>1</b><c/></a>"},
      {"JSON passes", "{\"a\": [1]}", {"a"}, "{\"a\": [1]}"},
      {"empty", "", {"a"}, ""},
      {"no envelope: the reply itself", "<r><s>1</s></r>", {"s"}, "<s>1</s>"},
  };
  for (const TCaso& c : casos) EXPECT_EQ(ws.ExtrairRetorno(c.resposta, c.tags), c.esperado) << c.nome;
}

TEST_F(WebServiceNFSe, FaultsGiveTheirTextsExactly) {
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, "u", "POST", "text/xml");
  struct TCaso {
    std::string falha;
    std::string mensagem;
  };
  const std::vector<TCaso> casos = {
      {"<soap:Fault><faultcode>c1</faultcode><faultstring>m1</faultstring></soap:Fault>", "c1 - m1"},
      {"<soap:Fault><faultcode>c1</faultcode></soap:Fault>", "c1 - Erro Desconhecido."},
      {"<soap:Fault><faultstring>m1</faultstring></soap:Fault>", "999 - m1"},
      {"<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text>"
       "Falha interna</soap:Text></soap:Reason><soap:Detail>d</soap:Detail></soap:Fault>",
       "soap:Receiver - Falha interna - d"},
      {"<soap:Fault/>", " -  - "},
      {"<r><soap:Fault><faultcode>filho</faultcode></soap:Fault></r>", "filho - Erro Desconhecido."},
  };
  for (const TCaso& c : casos) {
    const std::string resposta = "<soap:Envelope xmlns:soap=\"" + cEnvSoap12 + "\"><soap:Body>" + c.falha +
                                 "</soap:Body></soap:Envelope>";
    EXPECT_EQ(Mensagem([&] { ws.ExtrairRetorno(resposta, {"r"}); }), c.mensagem) << c.falha;
  }
  // Deeper than a child of the root it is not looked for.
  EXPECT_EQ(ws.ExtrairRetorno(Envelope11("<r><s><Fault><faultcode>x</faultcode></Fault></s></r>"), {"s"}),
            "<s><Fault><faultcode>x</faultcode></Fault></s>");
  // Another fault element name, as a provider sets it.
  ws.NoFalha = "Erro";
  EXPECT_EQ(Mensagem([&] { ws.ExtrairRetorno("<Erro><faultcode>E1</faultcode></Erro>", {"r"}); }),
            "E1 - Erro Desconhecido.");
}

TEST_F(WebServiceNFSe, TheBaseUrlAndThePrefix) {
  struct TCaso {
    std::string url, base;
  };
  for (const TCaso& c : std::vector<TCaso>{{"https://h.gov.br/ws/nfse.asmx", "https://h.gov.br/"},
                                           {"https://h.gov.br", "https://h.gov.br"},
                                           {"h.gov.br/ws/x", "h.gov.br/"},
                                           {"", ""},
                                           {"sem-barra", "sem-barra"}}) {
    TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, c.url, "POST", "");
    EXPECT_EQ(ws.ObterUrlBase(), c.base) << c.url;
  }
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, "u", "POST", "");
  ws.PrefixoArquivo = " 1.234/5-6 (a,b)";
  EXPECT_EQ(ws.GerarPrefixoArquivo(), "123456ab");
  ws.PrefixoArquivo.clear();
  EXPECT_TRUE(std::regex_match(ws.GerarPrefixoArquivo(), std::regex("20[0-9]{12}")));
}

TEST_F(WebServiceNFSe, WithoutAPrefixTheFileNameIsTheComponentsClock) {
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, "u", "POST", "");
  nfse.Relogio = [] { return vero::rtl::EncodeDateTime(2030, 12, 31, 23, 59, 58, 0); };
  EXPECT_EQ(ws.GerarPrefixoArquivo(), "20301231235958");
  ws.PrefixoArquivo = "L9";
  EXPECT_EQ(ws.GerarPrefixoArquivo(), "L9");
}

TEST_F(WebServiceNFSe, Soap12AppendsTheActionAtEveryEnvelope) {
  TVozuNFSeXWebserviceSoap12 ws(&nfse, TMetodo::tmGerar, "u", "POST", "application/soap+xml; charset=utf-8");
  ws.DefinirEnvelopeSoap("<m/>", "A", "", {});
  ws.DefinirEnvelopeSoap("<m/>", "B", "", {});
  EXPECT_EQ(ws.MimeType, "application/soap+xml; charset=utf-8;action=\"A\";action=\"B\"");
  EXPECT_EQ(nfse.SSL().SSLHttpClass().HeaderReq.IndexOfHeader("SOAPAction"), -1);
}

TEST_F(WebServiceNFSe, AnEmptyBodyElementGivesAnEmptyContentNotTheWholeReply) {
  TVozuNFSeXWebserviceSoap11 ws(&nfse, TMetodo::tmGerar, "u", "POST", "text/xml");
  EXPECT_EQ(ws.ExtrairBody(Envelope11("")), "");
  EXPECT_EQ(ws.ExtrairBody("<r>sem envelope</r>"), "<r>sem envelope</r>");
  EXPECT_EQ(ws.ExtrairRetorno(Envelope11(""), {"r"}), "");
}

TEST_F(WebServiceNFSe, TheLogGetsTheClientsMessagesAndNothingForAnEmptyOne) {
  TVozuNFSeXWebserviceRest ws(&nfse, TMetodo::tmGerar, "u", "POST", "");
  ws.FazerLog("", true);
  EXPECT_TRUE(log.empty());
  ws.FazerLog("mensagem", true);
  EXPECT_EQ(log, (Lista{"mensagem"}));
  // A handler that takes the error lets the client carry on.
  logTrata = true;
  ws.GerarException("falhou");
  EXPECT_EQ(log.back(), "ERRO: falhou");
}

TEST_F(WebServiceNFSe, WhatTheClientLearnedStaysAfterAFailedSend) {
  servidor.DefinirRespostaNFSe(200, "<r><resp/></r>");
  TVozuNFSeXWebserviceNoSoap ws(&nfse, TMetodo::tmGerar, servidor.URLNFSe(), "POST", "text/xml");
  ws.NoFalha = "r";
  EXPECT_EQ(Mensagem([&] { ws.Executar("", "<m/>", {"resp"}, {}); }), " -  - ");
  EXPECT_EQ(ws.EnvioWS, "<m/>");
  EXPECT_EQ(ws.RetornoWS, "<r><resp/></r>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
