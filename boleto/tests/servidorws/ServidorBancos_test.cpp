// The banks' stand-in proven before the bank clients lean on it: spoken to
// over real TLS with the library's own HTTP client, the JWT assertions made
// and signed with the openssl command, gzip judged by the gzip command.

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/http/HTTPSend.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

namespace {

using nlohmann::json;
using vero::foundation::THTTPSend;
using vero::testsupport::TServidorBancos;
using vero::testsupport::TToolSandbox;

struct TResposta {
  bool Chegou = false;
  int Codigo = 0;
  std::string Corpo, Tipo, WWWAuthenticate;
};

struct TPedido {
  std::string Metodo = "POST", URL, Corpo, Tipo;
  std::vector<std::string> Cabecalhos = {};
  bool ComCertificado = false;
};

TResposta Enviar(const TPedido& APedido) {
  THTTPSend http;
  http.Sock().SSL().SetCertCAFile(TServidorBancos::Instancia().ArquivoAC());
  if (APedido.ComCertificado) {
    http.Sock().SSL().SetPFXfile(vero::testsupport::CertificadoClienteSefaz());
    http.Sock().SSL().SetKeyPassword(vero::testsupport::cSenhaClienteSefaz);
  }
  http.SetTimeout(30000);
  for (const std::string& c : APedido.Cabecalhos) http.Headers().Add(c);
  if (!APedido.Tipo.empty()) http.SetMimeType(APedido.Tipo);
  http.SetDocument(APedido.Corpo);
  TResposta r;
  r.Chegou = http.HTTPMethod(APedido.Metodo, APedido.URL);
  r.Codigo = http.ResultCode();
  r.Corpo = http.OutputStream().str();
  r.Tipo = http.ResponseHeaders().GetHeaderValue("Content-Type");
  r.WWWAuthenticate = http.ResponseHeaders().GetHeaderValue("WWW-Authenticate");
  return r;
}

const char* const cForm = "application/x-www-form-urlencoded";

class ServidorBancos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fChaves = new TToolSandbox("vero-bancos-jwt");
    fChaves->Must(
        "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out chave.pem 2>/dev/null"
        " && openssl pkey -in chave.pem -pubout -out publica.pem"
        " && openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out outra.pem 2>/dev/null");
  }
  static void TearDownTestSuite() {
    delete fChaves;
    fChaves = nullptr;
  }
  void SetUp() override { Servidor().Reiniciar(); }

  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

  // A compact RS256 token of these claims, signed by the openssl command
  // with the key file named.
  static std::string JWT(const json& AClaims, const std::string& AChave = "chave.pem") {
    fChaves->Write("claims.json", AClaims.dump());
    const std::string b64url = " | openssl base64 -A | tr '+/' '-_' | tr -d '='";
    return fChaves->Must("h=$(printf '%s' '{\"alg\": \"RS256\",\"typ\": \"JWT\"}'" + b64url + ")"
                         " && p=$(cat claims.json" + b64url + ")"
                         " && s=$(printf '%s.%s' \"$h\" \"$p\" | openssl dgst -sha256 -sign " + AChave + b64url +
                         ") && printf '%s.%s.%s' \"$h\" \"$p\" \"$s\"");
  }
  static std::string ChavePublica() { return fChaves->Read("publica.pem"); }

  // A token of the client-credentials grant for the scenario's "abc".
  static std::string Token() {
    const TResposta r = Enviar({"POST", Servidor().URL("token", "/oauth/token"),
                                "grant_type=client_credentials", cForm, {"Authorization: Basic YWJjOnNlZ3JlZG8="}});
    if (r.Codigo != 200) throw std::runtime_error("no token: " + r.Corpo);
    return json::parse(r.Corpo).at("access_token").get<std::string>();
  }

  static json Ultimo() {
    const std::vector<json> pedidos = Servidor().Pedidos();
    if (pedidos.empty()) throw std::runtime_error("nothing recorded");
    return pedidos.back();
  }

  static TToolSandbox* fChaves;
};

TToolSandbox* ServidorBancos::fChaves = nullptr;

const json cClientes = json::array({{{"client_id", "abc"}, {"client_secret", "segredo"}},
                                    {{"client_id", "semsegredo"}, {"client_secret", ""}}});

// "abc:segredo", "abc:errado", "semsegredo:" and "outro:segredo" in Base64.
TEST_F(ServidorBancos, ConcessaoPorCredenciaisDoCliente) {
  Servidor().DefinirCenario({{"clientes", cClientes}, {"expires_in", 1234}});
  struct Caso {
    const char* nome;
    std::string caminho, corpo;
    std::vector<std::string> cabecalhos;
    int codigo;
    const char* origem;
  } casos[] = {
      {"Basic e corpo", "/oauth/token", "grant_type=client_credentials&scope=cobranca.boletos-requisicao",
       {"Authorization: Basic YWJjOnNlZ3JlZG8="}, 200, "corpo"},
      {"so o corpo", "/oauth/token", "grant_type=client_credentials&client_id=abc&client_secret=segredo", {}, 200,
       "corpo"},
      {"na consulta", "/oauth/token?grant_type=client_credentials&scope=a%20b", "",
       {"Authorization: Basic YWJjOnNlZ3JlZG8="}, 200, "consulta"},
      {"sem segredo", "/token", "client_id=semsegredo&scope=x&grant_type=client_credentials",
       {"Authorization: Basic c2Vtc2VncmVkbzo="}, 200, "corpo"},
      {"segredo errado", "/oauth/token", "grant_type=client_credentials", {"Authorization: Basic YWJjOmVycmFkbw=="},
       401, "corpo"},
      {"segredo do corpo errado", "/oauth/token", "grant_type=client_credentials&client_id=abc&client_secret=x", {},
       401, "corpo"},
      {"cliente desconhecido", "/oauth/token", "grant_type=client_credentials",
       {"Authorization: Basic b3V0cm86c2VncmVkbw=="}, 401, "corpo"},
      {"sem credencial", "/oauth/token", "grant_type=client_credentials&client_id=abc", {}, 401, "corpo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TResposta r = Enviar({"POST", Servidor().URL("token", c.caminho), c.corpo, cForm, c.cabecalhos});
    ASSERT_TRUE(r.Chegou);
    EXPECT_EQ(r.Codigo, c.codigo);
    const json resposta = json::parse(r.Corpo);
    const json pedido = Ultimo();
    EXPECT_EQ(pedido["origem_parametros"], c.origem);
    EXPECT_EQ(pedido["grant_type"], "client_credentials");
    if (c.codigo == 200) {
      EXPECT_EQ(resposta["expires_in"], 1234);
      EXPECT_EQ(resposta["token_type"], "Bearer");
      EXPECT_EQ(resposta["access_token"], pedido["access_token"]);
      EXPECT_FALSE(resposta["access_token"].get<std::string>().empty());
    } else {
      EXPECT_EQ(resposta["error_description"], "");
      EXPECT_FALSE(resposta["error_title"].get<std::string>().empty());
      EXPECT_FALSE(resposta.contains("access_token"));
    }
  }
}

TEST_F(ServidorBancos, ConcessaoPorSenhaComCabecalhosDoBanco) {
  Servidor().DefinirCenario({{"usuarios", json::array({{{"username", "123456789"}, {"password", "chave-API"}}})},
                             {"access_token", "fixo-1"}});
  const std::vector<std::string> cabecalhos = {"context: COBRANCA", "x-api-key: k-1"};
  const TResposta certo = Enviar({"POST", Servidor().URL("token", "/auth/openapi/token"),
                                  "username=123456789&password=chave-API&scope=cobranca&grant_type=password", cForm,
                                  cabecalhos});
  EXPECT_EQ(certo.Codigo, 200);
  EXPECT_EQ(json::parse(certo.Corpo)["access_token"], "fixo-1");
  EXPECT_EQ(json::parse(certo.Corpo)["scope"], "cobranca");
  const json pedido = Ultimo();
  EXPECT_EQ(pedido["formulario"], json::parse(R"([["username","123456789"],["password","chave-API"],)"
                                              R"(["scope","cobranca"],["grant_type","password"]])"));
  EXPECT_FALSE(pedido.contains("basic"));

  const TResposta errado = Enviar({"POST", Servidor().URL("token", "/auth/openapi/token"),
                                   "username=123456789&password=outra&grant_type=password", cForm, cabecalhos});
  EXPECT_EQ(errado.Codigo, 401);
  EXPECT_EQ(json::parse(errado.Corpo)["error"], "invalid_grant");
}

TEST_F(ServidorBancos, ConcessaoPorAssercaoJWTConferidaPelaChavePublica) {
  const std::string aud = Servidor().URL("token", "/auth/server/v1.1/token");
  Servidor().DefinirCenario({{"chave_publica", ChavePublica()}, {"aud", aud}});
  const long long agora = static_cast<long long>(std::time(nullptr));
  const json claims = {{"aud", aud}, {"sub", "cliente-1"}, {"iat", agora - 3600}, {"exp", agora + 3600},
                       {"jti", agora * 1000}, {"ver", "1.1"}};
  json outraAud = claims, vencido = claims;
  outraAud["aud"] = "https://outro/token";
  vencido["exp"] = agora - 60;
  struct Caso {
    const char* nome;
    std::string jwt;
    int codigo;
  } casos[] = {
      {"valida", JWT(claims), 200},
      {"outra chave", JWT(claims, "outra.pem"), 401},
      {"outra audiencia", JWT(outraAud), 401},
      {"vencida", JWT(vencido), 401},
      {"nao e JWT", "abc.def", 401},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TResposta r = Enviar({"POST", aud, "grant_type=urn:ietf:params:oauth:grant-type:jwt-bearer&assertion=" + c.jwt,
                                cForm});
    EXPECT_EQ(r.Codigo, c.codigo);
    const json pedido = Ultimo();
    EXPECT_EQ(pedido["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
    EXPECT_EQ(pedido["jwt"]["valido"], c.codigo == 200) << pedido["jwt"].dump();
    if (c.codigo == 401) {
      EXPECT_EQ(json::parse(r.Corpo)["error_title"], "Assertion invalida");
    }
  }
  // What the record gives the clients' tests to judge: the header as sent,
  // the claims, the 342-character signature of a 2048-bit key.
  (void)Enviar({"POST", aud, "grant_type=urn:ietf:params:oauth:grant-type:jwt-bearer&assertion=" + JWT(claims),
                cForm});
  const json jwt = Ultimo()["jwt"];
  EXPECT_EQ(jwt["cabecalho_texto"], "{\"alg\": \"RS256\",\"typ\": \"JWT\"}");
  EXPECT_EQ(jwt["claims"]["sub"], "cliente-1");
  EXPECT_EQ(jwt["assinatura"].get<std::string>().size(), 342u);
}

TEST_F(ServidorBancos, GrantDesconhecidoEPaginaHTML) {
  Servidor().DefinirCenario({{"respostas", json::array({{{"caminho", "/bancos/token/html"}, {"html", true}}})}});
  const TResposta grant = Enviar({"POST", Servidor().URL("token", "/oauth/token"), "grant_type=refresh_token", cForm});
  EXPECT_EQ(grant.Codigo, 400);
  EXPECT_EQ(json::parse(grant.Corpo)["error"], "unsupported_grant_type");

  const TResposta html = Enviar({"POST", Servidor().URL("token", "/html"), "grant_type=client_credentials", cForm});
  EXPECT_EQ(html.Codigo, 200);
  EXPECT_EQ(html.Tipo, "text/html; charset=utf-8");
  EXPECT_EQ(html.Corpo.rfind("<!DOCTYPE html><html>", 0), 0u) << html.Corpo;
}

TEST_F(ServidorBancos, ConferenciaDoPortador) {
  Servidor().DefinirCenario({{"clientes", cClientes}, {"tokens_aceitos", {"1301865f-c6bc-38f3-9f49-666dbcfc59c3"}}});
  const std::string valido = Token();
  Servidor().DefinirCenario({{"clientes", cClientes}, {"expires_in", 0}});
  const std::string vencido = Token();
  Servidor().DefinirCenario({{"clientes", cClientes}, {"tokens_aceitos", {"1301865f-c6bc-38f3-9f49-666dbcfc59c3"}}});
  struct Caso {
    const char* nome;
    std::vector<std::string> cabecalhos;
    int codigo;
  } casos[] = {
      {"emitido", {"Authorization: Bearer " + valido}, 200},
      {"do cenario", {"Authorization: Bearer 1301865f-c6bc-38f3-9f49-666dbcfc59c3"}, 200},
      {"vencido", {"Authorization: Bearer " + vencido}, 401},
      {"vazio", {"Authorization: Bearer "}, 401},
      {"Basic", {"Authorization: Basic YWJjOnNlZ3JlZG8="}, 401},
      {"sem cabecalho", {}, 401},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TResposta r = Enviar({"GET", Servidor().URL("api", "/v2/boletos?numeroContrato=1"), "", "", c.cabecalhos});
    EXPECT_EQ(r.Codigo, c.codigo);
    EXPECT_EQ(Ultimo()["bearer_valido"], c.codigo == 200);
    if (c.codigo == 401) {
      EXPECT_EQ(r.WWWAuthenticate, "Bearer error=\"invalid_token\"");
      EXPECT_FALSE(json::parse(r.Corpo)["error_title"].get<std::string>().empty());
    }
  }
  // The free routes take any request.
  EXPECT_EQ(Enviar({"GET", Servidor().URL("livre", "/boletos"), "", ""}).Codigo, 200);
}

TEST_F(ServidorBancos, RespostasRoteirizadas) {
  const std::string json1 = R"({"numero":"00012345678","situacao":"REGISTRADO"})";
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {"t"}},
       {"respostas",
        json::array({{{"caminho", "/bancos/api/status"}, {"codigo", 422}, {"corpo", R"({"erro":"x"})"}},
                     {{"caminho", "/bancos/api/gzip"}, {"gzip", true}, {"corpo", json1}},
                     {{"caminho", "/bancos/api/danificado"}, {"gzip_danificado", true}, {"corpo", json1}},
                     {{"caminho", "/bancos/api/vazio404"}, {"codigo", 404}},
                     {{"caminho", "/bancos/api/vazio503"}, {"codigo", 503}},
                     {{"metodo", "GET"}, {"caminho", "/bancos/api/paginas"}, {"vezes", 1}, {"corpo", "1"}},
                     {{"metodo", "GET"}, {"caminho", "/bancos/api/paginas"}, {"vezes", 1}, {"corpo", "2"}}})}});
  TToolSandbox pasta("vero-bancos-gzip");
  auto pedir = [](const std::string& AMetodo, const std::string& ACaminho) {
    return Enviar({AMetodo, Servidor().URL("api", ACaminho), AMetodo == "GET" ? "" : "{}", "application/json",
                   {"Authorization: Bearer t"}});
  };

  const TResposta status = pedir("POST", "/status");
  EXPECT_EQ(status.Codigo, 422);
  EXPECT_EQ(status.Corpo, R"({"erro":"x"})");
  EXPECT_EQ(status.Tipo, "application/json");
  EXPECT_EQ(Ultimo()["resposta_roteiro"], 0);

  const TResposta comprimido = pedir("POST", "/gzip");
  EXPECT_EQ(comprimido.Codigo, 200);
  pasta.Write("ok.gz", comprimido.Corpo);
  EXPECT_EQ(pasta.Must("gzip -dc ok.gz"), json1);

  const TResposta danificado = pedir("PATCH", "/danificado");
  EXPECT_EQ(danificado.Codigo, 200);
  ASSERT_GE(danificado.Corpo.size(), 2u);
  EXPECT_EQ(danificado.Corpo.substr(0, 2), "\x1f\x8b");
  pasta.Write("ruim.gz", danificado.Corpo);
  EXPECT_NE(pasta.Run("gzip -t ruim.gz").exitCode, 0);

  for (int codigo : {404, 503}) {
    const TResposta vazio = pedir("GET", "/vazio" + std::to_string(codigo));
    EXPECT_TRUE(vazio.Chegou);
    EXPECT_EQ(vazio.Codigo, codigo);
    EXPECT_EQ(vazio.Corpo, "");
  }

  // One answer each, in turn, then the default echo.
  EXPECT_EQ(pedir("GET", "/paginas?pagina=1").Corpo, "1");
  EXPECT_EQ(pedir("GET", "/paginas?pagina=2").Corpo, "2");
  const TResposta depois = pedir("GET", "/paginas?pagina=3");
  EXPECT_EQ(json::parse(depois.Corpo)["caminho"], "/bancos/api/paginas?pagina=3");
  // A POST is not matched by the GET rules.
  EXPECT_EQ(Ultimo()["resposta_roteiro"], nullptr);

  // A rejected bearer is not overridden by a script.
  EXPECT_EQ(Enviar({"POST", Servidor().URL("api", "/status"), "{}", "application/json"}).Codigo, 401);
}

TEST_F(ServidorBancos, CorposFormularioJSONEMultipart) {
  Servidor().DefinirCenario(json::object());
  (void)Enviar({"POST", Servidor().URL("livre", "/form?a=1&b=x%20y"), "nome=Jos%C3%A9&valor=10.50&vazio=", cForm});
  json p = Ultimo();
  EXPECT_EQ(p["formulario"], json::parse(R"([["nome","Jos%C3%A9"],["valor","10.50"],["vazio",""]])"));
  EXPECT_EQ(p["consulta"], json::parse(R"([["a","1"],["b","x%20y"]])"));

  (void)Enviar({"PUT", Servidor().URL("livre", "/json"),
                R"({"seuNumero":"1","valor":{"original":"10.00"},"ab":[1,2]})", "application/json; charset=utf-8"});
  p = Ultimo();
  EXPECT_EQ(p["metodo"], "PUT");
  EXPECT_EQ(p["json_membros"], json::parse(R"(["seuNumero","valor","ab"])"));
  EXPECT_EQ(p["json"]["valor"]["original"], "10.00");

  const std::string limite = "----limite7MA4YWxk";
  const std::string multipart = "--" + limite +
                                "\r\nContent-Disposition: form-data; name=\"campo\"\r\n\r\nvalor 1\r\n--" + limite +
                                "\r\nContent-Disposition: form-data; name=\"arquivo\"; filename=\"remessa.rem\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\nLINHA1\r\nLINHA2\r\n--" +
                                limite + "--\r\n";
  (void)Enviar({"POST", Servidor().URL("livre", "/arquivo"), multipart, "multipart/form-data; boundary=" + limite});
  p = Ultimo();
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["nome"], "campo");
  EXPECT_EQ(p["partes"][0]["conteudo"], "valor 1");
  EXPECT_EQ(p["partes"][1]["nome"], "arquivo");
  EXPECT_EQ(p["partes"][1]["arquivo"], "remessa.rem");
  EXPECT_EQ(p["partes"][1]["tipo"], "application/octet-stream");
  EXPECT_EQ(p["partes"][1]["conteudo"], "LINHA1\r\nLINHA2");
}

TEST_F(ServidorBancos, CabecalhosGravadosComoChegaram) {
  Servidor().DefinirCenario({{"tokens_aceitos", {"tk"}}});
  (void)Enviar({"POST", Servidor().URL("api", "/boletos"), "{}", "application/json",
                {"Accept: application/json", "Authorization: Bearer tk", "X-Itau-ApiKey: chave-1",
                 "x-itau-correlationID: 42", "gw-dev-app-key: d27"}});
  const json p = Ultimo();
  std::vector<std::string> proprios;
  for (const std::string c : p["cabecalhos"])
    if (c.rfind("Host:", 0) != 0 && c.rfind("User-Agent:", 0) != 0 && c.rfind("Content-Length:", 0) != 0 &&
        c.rfind("Content-Type:", 0) != 0 && c.rfind("Accept-Encoding:", 0) != 0)
      proprios.push_back(c);
  EXPECT_EQ(proprios, (std::vector<std::string>{"Accept: application/json", "Authorization: Bearer tk",
                                                 "X-Itau-ApiKey: chave-1", "x-itau-correlationID: 42",
                                                 "gw-dev-app-key: d27"}));
  EXPECT_EQ(p["linha"], "POST /bancos/api/boletos HTTP/1.1");
  EXPECT_EQ(p["corpo"], "{}");
}

TEST_F(ServidorBancos, CertificadoDoClienteGravado) {
  Servidor().DefinirCenario(json::object());
  TPedido pedido{"GET", Servidor().URL("livre", "/mtls", true), "", ""};
  pedido.ComCertificado = true;
  ASSERT_EQ(Enviar(pedido).Codigo, 200);
  EXPECT_EQ(Ultimo()["certificado_cn"], "06.157.250/0001-16");
  EXPECT_NE(Ultimo()["certificado"].get<std::string>().find("/O=SpedNfe/OU=Unidade de TI/CN=06.157.250/0001-16"),
            std::string::npos);

  // Offered on the listener that does not demand one: still recorded.
  pedido.URL = Servidor().URL("livre", "/mtls");
  ASSERT_EQ(Enviar(pedido).Codigo, 200);
  EXPECT_EQ(Ultimo()["certificado_cn"], "06.157.250/0001-16");

  pedido.ComCertificado = false;
  ASSERT_EQ(Enviar(pedido).Codigo, 200);
  EXPECT_EQ(Ultimo()["certificado"], "");

  // A server certificate of another authority is refused by the client.
  pedido.ComCertificado = true;
  pedido.URL = Servidor().BaseCertificadoErrado() + "/bancos/livre/mtls";
  const std::size_t antesErrado = Servidor().Pedidos().size();
  EXPECT_EQ(Enviar(pedido).Codigo, 0);
  EXPECT_EQ(Servidor().Pedidos().size(), antesErrado);
  pedido.ComCertificado = false;

  // Demanded and not offered: no exchange at all.
  const std::size_t antes = Servidor().Pedidos().size();
  pedido.URL = Servidor().URL("livre", "/mtls", true);
  EXPECT_EQ(Enviar(pedido).Codigo, 0);
  EXPECT_EQ(Servidor().Pedidos().size(), antes);
}

const char* const cNsSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

std::string Envelope(const std::string& ANsEnvelope, const std::string& ANsCorpo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"" + ANsEnvelope +
         "\" xmlns:ns=\"" + ANsCorpo + "\"><soapenv:Body><ns:SERVICO_ENTRADA><VERSAO>3.0</VERSAO>"
         "</ns:SERVICO_ENTRADA></soapenv:Body></soapenv:Envelope>";
}

TEST_F(ServidorBancos, SOAP11ConfereNamespaceESOAPAction) {
  const std::string ns = "http://barramento.teste/sibar/manutencao_cobranca_bancaria/boleto/externo";
  Servidor().DefinirCenario({{"soap", {{"/bancos/soap/boleto", {{"acao", "INCLUI_BOLETO"}, {"namespace", ns}}}}}});
  struct Caso {
    const char* nome;
    std::string corpo, tipo;
    std::vector<std::string> cabecalhos;
    int codigo;
    const char* falha;
  } casos[] = {
      {"certo", Envelope(cNsSoap11, ns), "text/xml; charset=utf-8", {"SOAPAction: \"INCLUI_BOLETO\""}, 200, ""},
      {"acao sem aspas", Envelope(cNsSoap11, ns), "text/xml", {"SOAPAction: INCLUI_BOLETO"}, 200, ""},
      {"SOAP 1.2", Envelope("http://www.w3.org/2003/05/soap-envelope", ns), "text/xml",
       {"SOAPAction: \"INCLUI_BOLETO\""}, 500, "soapenv:VersionMismatch"},
      {"sem SOAPAction", Envelope(cNsSoap11, ns), "text/xml", {}, 500, "soapenv:Client"},
      {"outra acao", Envelope(cNsSoap11, ns), "text/xml", {"SOAPAction: \"BAIXA_BOLETO\""}, 500, "soapenv:Client"},
      {"outro namespace", Envelope(cNsSoap11, "urn:outro"), "text/xml", {"SOAPAction: \"INCLUI_BOLETO\""}, 500,
       "soapenv:Client"},
      {"tipo de SOAP 1.2", Envelope(cNsSoap11, ns), "application/soap+xml", {"SOAPAction: \"INCLUI_BOLETO\""}, 500,
       "soapenv:Client"},
      {"nao e XML", "<html>erro", "text/xml", {"SOAPAction: \"INCLUI_BOLETO\""}, 500, "soapenv:Client"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TResposta r = Enviar({"POST", Servidor().URL("soap", "/boleto"), c.corpo, c.tipo, c.cabecalhos});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Corpo;
    EXPECT_EQ(r.Tipo, "text/xml; charset=utf-8");
    EXPECT_EQ(r.Corpo.find(std::string("xmlns:soapenv=\"") + cNsSoap11 + "\""), r.Corpo.find("xmlns:soapenv="));
    if (c.codigo == 500) {
      EXPECT_NE(r.Corpo.find(std::string("<faultcode>") + c.falha + "</faultcode>"), std::string::npos) << r.Corpo;
    }
    EXPECT_EQ(Ultimo()["conferido"], c.codigo == 200);
  }
  const json p = Servidor().Pedidos().front();
  EXPECT_EQ(p["acao"], "\"INCLUI_BOLETO\"");
  EXPECT_EQ(p["namespace_envelope"], cNsSoap11);
  EXPECT_EQ(p["elemento"], "SERVICO_ENTRADA");
  EXPECT_EQ(p["namespace"], ns);

  // A bank's answer scripted on a route that passed the checks.
  Servidor().DefinirCenario({{"respostas", json::array({{{"caminho", "/bancos/soap/"}, {"corpo", "<r/>"}}})}});
  const TResposta r = Enviar({"POST", Servidor().URL("soap", "/outro"), Envelope(cNsSoap11, "urn:x"), "text/xml",
                              {"SOAPAction: \"\""}});
  EXPECT_EQ(r.Codigo, 200);
  EXPECT_EQ(r.Corpo, "<r/>");
  EXPECT_EQ(r.Tipo, "text/xml; charset=utf-8");
}

}  // namespace
