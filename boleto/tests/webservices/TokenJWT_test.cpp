// The JWT builder judged by openssl and PyJWT, the token client and the
// REST and SOAP bases against the banks' stand-in (its records judge what
// was sent).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/BoletoWSREST.h"
#include "boleto/webservices/BoletoWSSOAP.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/VozuJWTAuth.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

namespace {

// Reads in binary so that keys and logs come back byte for byte. A file that cannot be opened
// gives an empty string, not an error, so callers have to check for that themselves.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Hands back the raw status of std::system. The tests compare it with 0, which means the command
// ran and succeeded; other values are not to be read as exit codes.
int Rodar(const std::string& comando) { return std::system(comando.c_str()); }

// One RSA key pair for the whole run, made by openssl itself.
struct TChaves {
  // A member, not a local of the constructor, because the JWT test later passes the path of p.pem
  // to openssl and PyJWT.
  vero::testsupport::TToolSandbox pasta{"vero-jwt"};
  std::string privada, publica;
  TChaves() {
    // The public key is derived only if the private one was made. The status is dropped: a failure
    // shows up as empty strings, which the JWT test checks first.
    Rodar("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + pasta.Path("k.pem") +
          " 2>/dev/null && openssl pkey -in " + pasta.Path("k.pem") + " -pubout -out " + pasta.Path("p.pem"));
    privada = Ler(pasta.Path("k.pem"));
    publica = Ler(pasta.Path("p.pem"));
  }
};

// Built on the first call, so openssl runs only when a test asks for keys, and later callers get
// the same pair.
TChaves& Chaves() {
  static TChaves chaves;
  return chaves;
}

// Undoes the URL-safe alphabet and puts back the padding JWT leaves out, since the plain decoder
// is given standard Base64. "eyJhIg" has 6 characters, so it becomes "eyJhIg==" and decodes to the
// 4 bytes {"a".
std::string Base64UrlDecode(std::string s) {
  for (char& c : s) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (s.size() % 4 != 0) s += '=';
  return vero::foundation::DecodeBase64(s);
}

class TRelogioFixo : public TRelogioWS {
 public:
  vero::rtl::TDateTime agora = 46000.25;
  vero::rtl::TDateTime Agora() const override { return agora; }
  void Dormir(uint32_t) const override {}
};

TEST(JWT, RS256VerificadoPorOpensslEPyJWT) {
  ASSERT_FALSE(Chaves().privada.empty());
  TVozuJWTAuth jwt(Chaves().privada);
  // 4 bytes: its Base64 ends in "==".
  EXPECT_EQ(TVozuJWTAuth::Base64UrlEncode("{\"a\""), "eyJhIg");
  // With false the input is taken as Base64 already and is not encoded again: + and / become - and
  // _, while the padding, line break and blank are dropped.
  EXPECT_EQ(TVozuJWTAuth::Base64UrlEncode("ab+/c=\r\n d", false), "ab-_cd");
  const std::string claims = "{\"iss\":\"cliente-1\",\"sub\":\"vero\",\"exp\":1999999999}";
  const std::string token = jwt.GenerateJWT(claims);
  // RS256 signatures have no random part, so equal claims must give an equal token. A difference
  // would mean that something else, such as the time, got into it.
  EXPECT_EQ(token, jwt.GenerateJWT(claims));
  // First and last dot. They are equal when the token has one dot or none (npos twice), so the
  // assertion guards the substr calls below.
  const size_t p1 = token.find('.'), p2 = token.rfind('.');
  ASSERT_NE(p1, p2);
  // Compared as text, so the blanks after the colons in the header count too.
  EXPECT_EQ(Base64UrlDecode(token.substr(0, p1)), "{\"alg\": \"RS256\",\"typ\": \"JWT\"}");
  EXPECT_EQ(Base64UrlDecode(token.substr(p1 + 1, p2 - p1 - 1)), claims);
  // A 2048-bit key signs with 256 bytes. 85 groups of 3 give 340 characters and the byte left over
  // gives 2 more: 342 without padding.
  EXPECT_EQ(token.size() - p2 - 1, 342u);

  vero::testsupport::TToolSandbox pasta("vero-jwt-juiz");
  // The signature covers the encoded header and claims with the dot between them, so the text is
  // cut just before the second dot and not decoded. The signature itself goes to openssl as raw
  // bytes.
  pasta.Write("entrada", token.substr(0, p2));
  pasta.Write("assinatura", Base64UrlDecode(token.substr(p2 + 1)));
  EXPECT_EQ(Rodar("openssl dgst -sha256 -verify " + Chaves().pasta.Path("p.pem") + " -signature " +
                  pasta.Path("assinatura") + " " + pasta.Path("entrada") + " >/dev/null"),
            0);
  pasta.Write("token", token);
  // A second judge that reads the whole token. PyJWT also checks exp, so 1999999999 has to lie in
  // the future, which holds until May 2033. The exit code is 0 only if the signature passes and
  // sub is "vero".
  const std::string py = std::string(VERO_PYTHON3) + " -c \"import jwt,sys; c=jwt.decode(open(sys.argv[1]).read(), "
                         "open(sys.argv[2]).read(), algorithms=['RS256']); sys.exit(0 if c['sub']=='vero' else 1)\" " +
                         pasta.Path("token") + " " + Chaves().pasta.Path("p.pem");
  EXPECT_EQ(Rodar(py), 0) << py;

  // The constructor takes any text; a key that cannot be parsed is reported when signing.
  TVozuJWTAuth ruim("nao e chave");
  EXPECT_THROW(ruim.GenerateJWT("{}"), std::exception);
}

class TokenLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    boleto.Cedente()->CedenteWS()->ClientID = "cliente-1";
    boleto.Cedente()->CedenteWS()->ClientSecret = "segredoCS";
    boleto.Cedente()->CedenteWS()->Scope = "cobranca.boletos-requisicao cobranca.boletos-info";
    // In this environment the address used is URLHomologacao, which is why the tests and the small
    // clients below fill in that one.
    boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    // The token client alone does not create the log folder: without it the
    // log would land in the folder the tests run from.
    std::filesystem::create_directories(pasta.Path("log"));
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    // No client certificate; the stand-in's server is verified by its authority.
    boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(false);
    boleto.Configuracoes()->WebService()->SetArquivoCA(Servidor().ArquivoAC());
  }
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  std::string LogWS() const { return Ler(pasta.Path("log") + "/ArqBoletoWS.log"); }
  // Needs at least one recorded request: back() on an empty array is undefined. Take a copy when
  // several fields of the same request are checked.
  static json Ultimo() { return Servidor().Pedidos().back(); }
  // Matches the whole "Name: value" line exactly, including upper and lower case.
  static bool TemCabecalho(const json& APedido, const std::string& ALinha) {
    const std::vector<std::string> c = APedido["cabecalhos"];
    return std::find(c.begin(), c.end(), ALinha) != c.end();
  }

  // Declared first and so destroyed last: the folder outlives boleto, whose log path points into
  // it.
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;
  TRelogioFixo relogio;
};

TEST_F(TokenLocal, BasicComValidadeEReuso) {
  TBoletoWS ws(&boleto);
  vero::foundation::THTTPSend http;
  TOAuth oauth(&http, &boleto);
  // The client keeps a pointer to the fixture's clock, so changing relogio.agora below moves its
  // time as well.
  oauth.Relogio = &relogio;
  Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", "cliente-1"}, {"client_secret", "segredoCS"}}})}});
  oauth.WebServiceURL().URLHomologacao = Servidor().URL("token", "/ok");
  oauth.ParamsOAuth = "grant_type=" + oauth.GrantType() + "&scope=" + oauth.Scope();
  // The blank between the two scopes has to arrive as %20, since the text is used as request
  // parameters.
  EXPECT_EQ(oauth.ParamsOAuth, "grant_type=client_credentials&scope=cobranca.boletos-requisicao%20cobranca.boletos-info");
  ASSERT_TRUE(oauth.GerarToken());
  const std::string primeiro = oauth.Token;
  EXPECT_EQ(primeiro, Ultimo()["access_token"]);
  EXPECT_EQ(Ultimo()["basic"], json::array({"cliente-1", "segredoCS"}));
  // The lifetime of 3600 seconds is 1/24 of a day: 46000.25 becomes about 46000.291667. The
  // tolerance of 1e-9 day is under a tenth of a millisecond.
  EXPECT_NEAR(oauth.Validade, relogio.agora + 3600.0 / 86400, 1e-9);
  // Still one second left: the cached token serves.
  relogio.agora = oauth.Validade - 1.0 / 86400;
  ASSERT_TRUE(oauth.GerarToken());
  EXPECT_EQ(oauth.Token, primeiro);
  // At its expiry a new one is asked for.
  relogio.agora = oauth.Validade;
  // The limit itself counts as expired: the token is reused only while the clock is before
  // Validade.
  ASSERT_TRUE(oauth.GerarToken());
  EXPECT_NE(oauth.Token, primeiro);
  const std::string log = LogWS();
  // This positive check comes first because the two absence checks after it would also pass on an
  // empty log.
  EXPECT_NE(log.find("Authorization: ********"), std::string::npos) << log;
  EXPECT_EQ(log.find(vero::foundation::EncodeBase64("cliente-1:segredoCS")), std::string::npos) << log;
  EXPECT_EQ(log.find(primeiro), std::string::npos) << log;
}

TEST_F(TokenLocal, RecusasDoServidor) {
  vero::foundation::THTTPSend http;
  // The client is registered with an empty secret for the last part of the test, where the secret
  // is cleared. The 401 answer has a title but an empty description, so the expected message ends
  // with the title.
  Servidor().DefinirCenario(
      {{"clientes", json::array({{{"client_id", "cliente-1"}, {"client_secret", ""}}})},
       {"respostas", json::array({{{"caminho", "/bancos/token/401"}, {"codigo", 401},
                                   {"corpo", R"({"error_title": "Credenciais recusadas", "error_description": ""})"}},
                                  {{"caminho", "/bancos/token/html"}, {"html", true}}})}});
  struct Caso {
    const char* rota;
    const char* mensagem;
  } casos[] = {
      {"/401", "Falha na Autenticação: HTTP_Code=401 Erro=Credenciais recusadas"},
      {"/html", "Resposta do Webservices não é um JSON Válido"},
  };
  for (const Caso& c : casos) {
    // A new client per case, so no token or address is left from the one before.
    TOAuth oauth(&http, &boleto);
    oauth.WebServiceURL().URLHomologacao = Servidor().URL("token", c.rota);
    oauth.ParamsOAuth = "grant_type=client_credentials";
    // Caught by hand rather than with EXPECT_THROW because the message is compared too. Returning
    // normally is a failure.
    try {
      oauth.GerarToken();
      ADD_FAILURE() << c.rota;
    } catch (const EVidoZizaveWSOAuthException& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  boleto.Cedente()->CedenteWS()->ClientSecret.clear();
  TOAuth semSegredo(&http, &boleto);
  EXPECT_THROW(semSegredo.GerarToken(), EVidoZizaveWSOAuthException);
  // Now the empty secret is accepted, and it matches the client registered in the scenario.
  semSegredo.ExigirClientSecret = false;
  EXPECT_EQ(semSegredo.ClientSecret(), "");
  // The application's event gives nothing and is not overruled.
  boleto.OnPrecisaAutenticar = [](std::string&, vero::rtl::TDateTime&) {};
  semSegredo.WebServiceURL().URLHomologacao = Servidor().URL("token", "/ok");
  semSegredo.ParamsOAuth = "grant_type=client_credentials";
  // The route would grant a token, so false shows that the event's empty answer was final.
  EXPECT_FALSE(semSegredo.GerarToken());
  // The event is still set, yet with this flag the token comes from the server.
  semSegredo.ForcarNovoToken = true;
  EXPECT_TRUE(semSegredo.GerarToken());
}

TEST_F(TokenLocal, AsserçãoJWTVerificadaPeloServidor) {
  pasta.Write("chave.pem", Chaves().privada);
  boleto.Configuracoes()->WebService()->ArquivoKEY = pasta.Path("chave.pem");
  Servidor().DefinirCenario({{"chave_publica", Chaves().publica}, {"aud", "banco"}});
  // The dispatcher makes the log's folder, as in every send.
  TBoletoWS ws(&boleto);
  vero::foundation::THTTPSend http;
  TOAuth oauth(&http, &boleto);
  oauth.TipoAutenticacao = 2;
  oauth.ParamsNoCorpo = true;
  oauth.SetGrantType("urn:ietf:params:oauth:grant-type:jwt-bearer");
  oauth.WebServiceURL().URLHomologacao = Servidor().URL("token", "/jwt");
  // Here the parameters are the claims to be signed with ArquivoKEY, not a query string as in the
  // Basic test.
  oauth.ParamsOAuth = "{\"sub\":\"vero\",\"aud\":\"banco\",\"exp\":1999999999}";
  ASSERT_TRUE(oauth.GerarToken());
  const json pedido = Ultimo();
  EXPECT_EQ(pedido["jwt"]["valido"], true) << pedido["jwt"].dump();
  EXPECT_EQ(pedido["jwt"]["claims"]["sub"], "vero");
  EXPECT_EQ(oauth.Token, pedido["access_token"]);
  const std::string log = LogWS();
  EXPECT_NE(log.find("assertion=********"), std::string::npos) << log;
  // "eyJ" is how Base64 renders the opening {" of a JSON object, so its absence shows that no JWT
  // header or claims reached the log.
  EXPECT_EQ(log.find("eyJ"), std::string::npos) << log;
}

// The smallest REST client: a route of the stand-in, one header pair.
class TClienteREST : public TBoletoWSREST {
 public:
  using TBoletoWSREST::TBoletoWSREST;
  std::string rota = "/eco";
  std::string base;
  std::string_view ClassName() const override { return "TClienteREST"; }
  void Authorization() override { HeaderAuthorization = "Authorization: Bearer tk-segredo"; }
  // The base drops the address after a send, so it is set again here from the current base and
  // rota. That lets a test change rota between sends.
  void DefinirURL() override {
    WebServiceURL().URLHomologacao = base;
    WebServiceURL().SetPathURI(rota);
  }
  void DefinirContentType() override { ContentType = "application/json"; }
  // Clears the list first, so that running it again does not add the same pair twice.
  void GerarHeader() override {
    Accept = "application/json";
    LimparHeaderParams();
    AdicionarHeaderParam("x-api-key", "chave-secreta");
  }
  void GerarDados() override { DadosMsg = "{\"valor\":1}"; }
};

class TLeitorREST : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
};

TEST_F(TokenLocal, BaseRESTCabecalhosStatusEDiagnostico) {
  // Begins with the gzip signature bytes but holds no gzip stream, to drive the failed
  // decompression.
  const std::string ruim = "\x1f\x8b\x08isto nao e gzip";
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {"tk-segredo"}},
       {"respostas", json::array({{{"caminho", "/bancos/api/s207"}, {"codigo", 207}, {"corpo", "{\"a\":1}"}},
                                  {{"caminho", "/bancos/api/s208"}, {"codigo", 208}, {"corpo", "{\"a\":1}"}},
                                  {{"caminho", "/bancos/api/gzip-ruim"},
                                   {"corpo_b64", vero::foundation::EncodeBase64(ruim)}},
                                  {{"caminho", "/bancos/api/gzip"}, {"gzip", true}, {"corpo", "{\"ok\":1}"}},
                                  {{"caminho", "/bancos/api/curto"}, {"corpo", "{}"}}})}});
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBanestes);  // a reader for the diagnostics
  TClienteREST cliente(&ws);
  cliente.base = Servidor().URL("api");
  // Called once; the sends in the loop below reuse the message.
  cliente.GerarRemessa();
  ASSERT_TRUE(cliente.Enviar());
  const json pedido = Ultimo();
  EXPECT_TRUE(TemCabecalho(pedido, "Accept: application/json")) << pedido["cabecalhos"].dump();
  EXPECT_TRUE(TemCabecalho(pedido, "Authorization: Bearer tk-segredo"));
  EXPECT_TRUE(TemCabecalho(pedido, "x-api-key: chave-secreta"));
  EXPECT_EQ(pedido["bearer_valido"], true);
  EXPECT_EQ(pedido["corpo"], "{\"valor\":1}");
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 200);
  // rfind with position 0 tests for a prefix: status, reason, then the start of the body.
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro.rfind("HTTP_Code=200 OK {", 0), 0u) << ws.LeitorRetorno()->MsgErro;
  // The address does not carry over.
  EXPECT_THROW(cliente.WebServiceURL().GetURL(), EVidoZizaveWSException);

  // A null retorno means the body is not compared. The first two rows fix the edge of success: 207
  // passes and 208 does not.
  struct Caso {
    const char* rota;
    bool sucesso;
    const char* retorno;
  } casos[] = {
      {"/s207", true, nullptr},
      {"/s208", false, nullptr},
      {"/gzip", true, "{\"ok\":1}"},
      // Kept as received, only trimmed like every answer (0x1F is a control).
      {"/gzip-ruim", true, "\x8b\x08isto nao e gzip"},
      // Too short to be compressed: read as it came.
      {"/curto", true, "{}"},
  };
  for (const Caso& c : casos) {
    cliente.rota = c.rota;
    EXPECT_EQ(cliente.Enviar(), c.sucesso) << c.rota;
    if (c.retorno != nullptr) {
      EXPECT_EQ(cliente.RetWS, c.retorno) << c.rota;
    }
  }
  // The request headers are logged masked.
  const std::string log = LogWS();
  // The names must stay in the log and the values must not, hence two absence checks followed by
  // two for the masked form.
  EXPECT_EQ(log.find("Authorization: Bearer"), std::string::npos) << log;
  EXPECT_EQ(log.find("x-api-key: chave"), std::string::npos) << log;
  EXPECT_NE(log.find("Authorization: ********"), std::string::npos) << log;
  EXPECT_NE(log.find("x-api-key: ********"), std::string::npos) << log;
}

TEST_F(TokenLocal, FalhaDeConexaoDaOErroDoSocket) {
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBanestes);
  TClienteREST cliente(&ws);
  // A port nobody listens on: the stand-in's, plus one, is not guaranteed
  // free; port 9 (discard) on the loopback is closed on test machines.
  cliente.base = "http://127.0.0.1:9";
  cliente.GerarRemessa();
  // A refused connection is reported by the return value, not by an exception. With no answer the
  // HTTP code stays 0 and the socket's error goes to CodigoErro.
  EXPECT_FALSE(cliente.Enviar());
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 0);
  EXPECT_GT(ws.LeitorRetorno()->CodigoErro, 0);
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro.rfind("HTTP_Code=0", 0), 0u);
}

class TClienteSOAP : public TBoletoWSSOAP {
 public:
  using TBoletoWSSOAP::TBoletoWSSOAP;
  std::string url;
  bool comAutorizacao = false;
  std::string_view ClassName() const override { return "TClienteSOAP"; }
  void DefinirNamespaces(std::string& ns) override {
    // Declares the urn prefix that GerarDados uses; without it the envelope would not be
    // well-formed for a namespace-aware parser.
    ns = "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:urn=\"urn:teste\"";
  }
  void RootElement() override {}
  void GerarHeader() override {}
  // Appends to the generator's text, which GerarRemessa returns; the test compares that result.
  void GerarDados() override { Gerador().SetArquivoFormatoXML(Gerador().ArquivoFormatoXML() + "<urn:Chave>k-9</urn:Chave>"); }
  void DefinirURL() override { WebServiceURL().URLHomologacao = url; }
  void DefinirEnvelopeSoap() override {
    // Reads Namespaces and DadosMsg, so both must be filled before this step.
    Envelope = "<soapenv:Envelope " + Namespaces + "><soapenv:Body>" + DadosMsg + "</soapenv:Body></soapenv:Envelope>";
    if (comAutorizacao) HeaderAuthorization = "Authorization: Basic QUFB";
  }
};

TEST_F(TokenLocal, BaseSOAPStatusECabecalhos) {
  // The route s500 expects another action than the one the client sends, which provokes the fault
  // checked below.
  Servidor().DefinirCenario(
      {{"soap", {{"/bancos/soap/s500", {{"acao", "OUTRA_ACAO"}}}}},
       {"respostas", json::array({{{"caminho", "/bancos/soap/s202"}, {"codigo", 202}, {"corpo", "<eco>202</eco>"}},
                                  {{"caminho", "/bancos/soap/s203"}, {"codigo", 203}, {"corpo", "<eco/>"}}})}});
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBanestes);
  auto cliente = CriarClienteSOAP<TClienteSOAP>(&ws);
  // The cast reaches url and comAutorizacao; cliente must stay alive as long as this reference is
  // used.
  auto& soap = static_cast<TClienteSOAP&>(*cliente);
  EXPECT_EQ(soap.GerarRemessa(), "<urn:Chave>k-9</urn:Chave>");
  soap.url = Servidor().URL("soap", "/s202");
  EXPECT_TRUE(soap.Enviar());
  // The quotes are part of the SOAPAction value and must arrive with it.
  EXPECT_EQ(Ultimo()["acao"], "\"INCLUI_BOLETO\"") << Ultimo().dump();
  EXPECT_EQ(Ultimo()["conferido"], true);
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro, "HTTP_Code=202 <eco>202</eco>");
  soap.url = Servidor().URL("soap", "/s203");
  // The SOAP base takes 202 as success but not 203, a narrower range than REST, where 207 still
  // passes.
  EXPECT_FALSE(soap.Enviar());
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 203);
  soap.url = Servidor().URL("soap", "/s500");
  EXPECT_FALSE(soap.Enviar());
  // The fault's text reaches the reader.
  EXPECT_NE(soap.RetWS.find("<faultstring>SOAPAction inesperada"), std::string::npos) << soap.RetWS;
  // Set before sending, because the header is added while the envelope is being built.
  soap.comAutorizacao = true;
  soap.url = Servidor().URL("soap", "/s200");
  EXPECT_TRUE(soap.Enviar());
  EXPECT_TRUE(TemCabecalho(Ultimo(), "Authorization: Basic QUFB")) << Ultimo()["cabecalhos"].dump();
  EXPECT_TRUE(TemCabecalho(Ultimo(), "Content-Type: text/xml; charset=utf-8")) << Ultimo()["cabecalhos"].dump();
  // The envelope is logged masked.
  EXPECT_EQ(LogWS().find("<urn:Chave>k-9"), std::string::npos) << LogWS();
  // The tags stay readable and only the content is masked.
  EXPECT_NE(LogWS().find("<urn:Chave>********</urn:Chave>"), std::string::npos) << LogWS();
}

}  // namespace
