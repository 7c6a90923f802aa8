// The JWT builder judged by openssl and PyJWT, the token client and the
// REST and SOAP bases against a local HTTP stand-in (servidor_token.py).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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
#include "testsupport/ProcessoServidor.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;

namespace {

std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

int Rodar(const std::string& comando) { return std::system(comando.c_str()); }

// One RSA key pair for the whole run, made by openssl itself.
struct TChaves {
  vero::testsupport::TToolSandbox pasta{"vero-jwt"};
  std::string privada, publica;
  TChaves() {
    Rodar("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + pasta.Path("k.pem") +
          " 2>/dev/null && openssl pkey -in " + pasta.Path("k.pem") + " -pubout -out " + pasta.Path("p.pem"));
    privada = Ler(pasta.Path("k.pem"));
    publica = Ler(pasta.Path("p.pem"));
  }
};

TChaves& Chaves() {
  static TChaves chaves;
  return chaves;
}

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

}  // namespace

TEST(JWT, RS256VerificadoPorOpensslEPyJWT) {
  ASSERT_FALSE(Chaves().privada.empty());
  TVozuJWTAuth jwt(Chaves().privada);
  // 4 bytes: its Base64 ends in "==".
  EXPECT_EQ(TVozuJWTAuth::Base64UrlEncode("{\"a\""), "eyJhIg");
  EXPECT_EQ(TVozuJWTAuth::Base64UrlEncode("ab+/c=\r\n d", false), "ab-_cd");
  const std::string claims = "{\"iss\":\"cliente-1\",\"sub\":\"vero\",\"exp\":1999999999}";
  const std::string token = jwt.GenerateJWT(claims);
  EXPECT_EQ(token, jwt.GenerateJWT(claims));
  const size_t p1 = token.find('.'), p2 = token.rfind('.');
  ASSERT_NE(p1, p2);
  EXPECT_EQ(Base64UrlDecode(token.substr(0, p1)), "{\"alg\": \"RS256\",\"typ\": \"JWT\"}");
  EXPECT_EQ(Base64UrlDecode(token.substr(p1 + 1, p2 - p1 - 1)), claims);
  EXPECT_EQ(token.size() - p2 - 1, 342u);

  vero::testsupport::TToolSandbox pasta("vero-jwt-juiz");
  pasta.Write("entrada", token.substr(0, p2));
  pasta.Write("assinatura", Base64UrlDecode(token.substr(p2 + 1)));
  EXPECT_EQ(Rodar("openssl dgst -sha256 -verify " + Chaves().pasta.Path("p.pem") + " -signature " +
                  pasta.Path("assinatura") + " " + pasta.Path("entrada") + " >/dev/null"),
            0);
  pasta.Write("token", token);
  const std::string py = std::string(VERO_PYTHON3) + " -c \"import jwt,sys; c=jwt.decode(open(sys.argv[1]).read(), "
                         "open(sys.argv[2]).read(), algorithms=['RS256']); sys.exit(0 if c['sub']=='vero' else 1)\" " +
                         pasta.Path("token") + " " + Chaves().pasta.Path("p.pem");
  EXPECT_EQ(Rodar(py), 0) << py;

  TVozuJWTAuth ruim("nao e chave");
  EXPECT_THROW(ruim.GenerateJWT("{}"), std::exception);
}

class TokenLocal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sandbox = new vero::testsupport::TToolSandbox("vero-ws-token");
    sandbox->Write("pub.pem", Chaves().publica);
    servidor = new vero::testsupport::TProcessoServidor(
        {VERO_PYTHON3, VERO_SERVIDOR_TOKEN, sandbox->Path("pub.pem")}, sandbox->Path("saida.txt"), "PORT");
  }
  static void TearDownTestSuite() {
    delete servidor;
    delete sandbox;
  }
  void SetUp() override {
    boleto.Cedente()->CedenteWS()->ClientID = "cliente-1";
    boleto.Cedente()->CedenteWS()->ClientSecret = "segredoCS";
    boleto.Cedente()->CedenteWS()->Scope = "cobranca.boletos-requisicao cobranca.boletos-info";
    boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    // No client certificate: the stand-in speaks plain HTTP.
    boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(false);
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(servidor->Porta()); }
  std::string LogWS() const { return Ler(pasta.Path("log") + "/ArqBoletoWS.log"); }

  static vero::testsupport::TToolSandbox* sandbox;
  static vero::testsupport::TProcessoServidor* servidor;
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;
  TRelogioFixo relogio;
};

vero::testsupport::TToolSandbox* TokenLocal::sandbox = nullptr;
vero::testsupport::TProcessoServidor* TokenLocal::servidor = nullptr;

TEST_F(TokenLocal, BasicComValidadeEReuso) {
  TBoletoWS ws(&boleto);
  vero::foundation::THTTPSend http;
  TOAuth oauth(&http, &boleto);
  oauth.Relogio = &relogio;
  oauth.WebServiceURL().URLHomologacao = Base() + "/token/ok";
  oauth.ParamsOAuth = "grant_type=" + oauth.GrantType() + "&scope=" + oauth.Scope();
  EXPECT_EQ(oauth.ParamsOAuth, "grant_type=client_credentials&scope=cobranca.boletos-requisicao%20cobranca.boletos-info");
  ASSERT_TRUE(oauth.GerarToken());
  const std::string primeiro = oauth.Token;
  EXPECT_EQ(primeiro.substr(0, 2), "TK");
  EXPECT_NEAR(oauth.Validade, relogio.agora + 3600.0 / 86400, 1e-9);
  // Still one second left: the cached token serves.
  relogio.agora = oauth.Validade - 1.0 / 86400;
  ASSERT_TRUE(oauth.GerarToken());
  EXPECT_EQ(oauth.Token, primeiro);
  // At its expiry a new one is asked for.
  relogio.agora = oauth.Validade;
  ASSERT_TRUE(oauth.GerarToken());
  EXPECT_NE(oauth.Token, primeiro);
  const std::string log = LogWS();
  EXPECT_NE(log.find("Authorization: ********"), std::string::npos) << log;
  EXPECT_EQ(log.find(vero::foundation::EncodeBase64("cliente-1:segredoCS")), std::string::npos) << log;
  EXPECT_EQ(log.find(primeiro), std::string::npos) << log;
}

TEST_F(TokenLocal, RecusasDoServidor) {
  vero::foundation::THTTPSend http;
  struct Caso {
    const char* rota;
    const char* mensagem;
  } casos[] = {
      {"/token/401", "Falha na Autenticação: HTTP_Code=401 Erro=Credenciais recusadas"},
      {"/token/html", "Resposta do Webservices não é um JSON Válido"},
  };
  for (const Caso& c : casos) {
    TOAuth oauth(&http, &boleto);
    oauth.WebServiceURL().URLHomologacao = Base() + c.rota;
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
  semSegredo.ExigirClientSecret = false;
  EXPECT_EQ(semSegredo.ClientSecret(), "");
  // The application's event gives nothing and is not overruled.
  boleto.OnPrecisaAutenticar = [](std::string&, vero::rtl::TDateTime&) {};
  semSegredo.WebServiceURL().URLHomologacao = Base() + "/token/ok";
  EXPECT_FALSE(semSegredo.GerarToken());
  semSegredo.ForcarNovoToken = true;
  EXPECT_TRUE(semSegredo.GerarToken());
}

TEST_F(TokenLocal, AsserçãoJWTVerificadaPeloServidor) {
  sandbox->Write("chave.pem", Chaves().privada);
  boleto.Configuracoes()->WebService()->ArquivoKEY = sandbox->Path("chave.pem");
  // The dispatcher makes the log's folder, as in every send.
  TBoletoWS ws(&boleto);
  vero::foundation::THTTPSend http;
  TOAuth oauth(&http, &boleto);
  oauth.TipoAutenticacao = 2;
  oauth.ParamsNoCorpo = true;
  oauth.SetGrantType("urn:ietf:params:oauth:grant-type:jwt-bearer");
  oauth.WebServiceURL().URLHomologacao = Base() + "/token/jwt";
  oauth.ParamsOAuth = "{\"sub\":\"vero\",\"aud\":\"banco\"}";
  ASSERT_TRUE(oauth.GerarToken());
  EXPECT_EQ(oauth.Token, "JWT-vero");
  const std::string log = LogWS();
  EXPECT_NE(log.find("assertion=********"), std::string::npos) << log;
  EXPECT_EQ(log.find("eyJ"), std::string::npos) << log;
}

namespace {

// The smallest REST client: a route of the stand-in, one header pair.
class TClienteREST : public TBoletoWSREST {
 public:
  using TBoletoWSREST::TBoletoWSREST;
  std::string rota = "/eco/200";
  std::string base;
  std::string_view ClassName() const override { return "TClienteREST"; }
  void Authorization() override { HeaderAuthorization = "Authorization: Bearer tk-segredo"; }
  void DefinirURL() override {
    WebServiceURL().URLHomologacao = base;
    WebServiceURL().SetPathURI(rota);
  }
  void DefinirContentType() override { ContentType = "application/json"; }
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

}  // namespace

TEST_F(TokenLocal, BaseRESTCabecalhosStatusEDiagnostico) {
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBanestes);  // a reader for the diagnostics
  TClienteREST cliente(&ws);
  cliente.base = Base();
  cliente.GerarRemessa();
  ASSERT_TRUE(cliente.Enviar());
  EXPECT_NE(cliente.RetWS.find("[\"Accept\", \"application/json\"]"), std::string::npos) << cliente.RetWS;
  EXPECT_NE(cliente.RetWS.find("[\"Authorization\", \"Bearer tk-segredo\"]"), std::string::npos);
  EXPECT_NE(cliente.RetWS.find("[\"x-api-key\", \"chave-secreta\"]"), std::string::npos);
  EXPECT_NE(cliente.RetWS.find("\"body\": \"{\\\"valor\\\":1}\""), std::string::npos);
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 200);
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro.rfind("HTTP_Code=200 OK {", 0), 0u) << ws.LeitorRetorno()->MsgErro;
  // The address does not carry over.
  EXPECT_THROW(cliente.WebServiceURL().GetURL(), EVidoZizaveWSException);

  struct Caso {
    const char* rota;
    bool sucesso;
    const char* retorno;
  } casos[] = {
      {"/eco/207", true, nullptr},
      {"/eco/208", false, nullptr},
      {"/gzip", true, "{\"ok\":1}"},
      // Kept as received, only trimmed like every answer (0x1F is a control).
      {"/gzip-ruim", true, "\x8b\x08isto nao e gzip"},
  };
  for (const Caso& c : casos) {
    cliente.rota = c.rota;
    EXPECT_EQ(cliente.Enviar(), c.sucesso) << c.rota;
    if (c.retorno != nullptr) {
      EXPECT_EQ(cliente.RetWS, c.retorno) << c.rota;
    }
  }
  // The request headers are logged masked (the stand-in's echo in the
  // answer body is the answer's own text).
  const std::string log = LogWS();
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
  EXPECT_FALSE(cliente.Enviar());
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 0);
  EXPECT_GT(ws.LeitorRetorno()->CodigoErro, 0);
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro.rfind("HTTP_Code=0", 0), 0u);
}

namespace {

class TClienteSOAP : public TBoletoWSSOAP {
 public:
  using TBoletoWSSOAP::TBoletoWSSOAP;
  std::string url;
  bool comAutorizacao = false;
  std::string_view ClassName() const override { return "TClienteSOAP"; }
  void DefinirNamespaces(std::string& ns) override { ns = "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\""; }
  void RootElement() override {}
  void GerarHeader() override {}
  void GerarDados() override { Gerador().SetArquivoFormatoXML(Gerador().ArquivoFormatoXML() + "<urn:Chave>k-9</urn:Chave>"); }
  void DefinirURL() override { WebServiceURL().URLHomologacao = url; }
  void DefinirEnvelopeSoap() override {
    Envelope = "<soapenv:Envelope " + Namespaces + "><soapenv:Body>" + DadosMsg + "</soapenv:Body></soapenv:Envelope>";
    if (comAutorizacao) HeaderAuthorization = "Authorization: Basic QUFB";
  }
};

}  // namespace

TEST_F(TokenLocal, BaseSOAPStatusECabecalhos) {
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBanestes);
  auto cliente = CriarClienteSOAP<TClienteSOAP>(&ws);
  auto& soap = static_cast<TClienteSOAP&>(*cliente);
  EXPECT_EQ(soap.GerarRemessa(), "<urn:Chave>k-9</urn:Chave>");
  soap.url = Base() + "/soap/202";
  EXPECT_TRUE(soap.Enviar());
  EXPECT_NE(soap.RetWS.find("<acao>\"INCLUI_BOLETO\"</acao>"), std::string::npos) << soap.RetWS;
  EXPECT_EQ(ws.LeitorRetorno()->MsgErro.rfind("HTTP_Code=202 <eco>", 0), 0u) << ws.LeitorRetorno()->MsgErro;
  soap.url = Base() + "/soap/203";
  EXPECT_FALSE(soap.Enviar());
  EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 203);
  soap.url = Base() + "/soap/500";
  EXPECT_FALSE(soap.Enviar());
  // The fault's text reaches the reader.
  EXPECT_NE(soap.RetWS.find("<eco>"), std::string::npos);
  soap.comAutorizacao = true;
  soap.url = Base() + "/soap/200";
  EXPECT_TRUE(soap.Enviar());
  EXPECT_NE(soap.RetWS.find("<h n=\"Authorization\">Basic QUFB</h>"), std::string::npos) << soap.RetWS;
  EXPECT_NE(soap.RetWS.find("<h n=\"Content-Type\">text/xml; charset=utf-8</h>"), std::string::npos) << soap.RetWS;
  // The envelope is logged masked (the echo carries it escaped).
  EXPECT_EQ(LogWS().find("<urn:Chave>k-9"), std::string::npos) << LogWS();
  EXPECT_NE(LogWS().find("<urn:Chave>********</urn:Chave>"), std::string::npos) << LogWS();
}
