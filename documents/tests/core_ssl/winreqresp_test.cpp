// The request/response client of the WinHTTP and WinINet choices: URL
// parts, request headers, error texts, redirections, proxy and abort, and
// the stack's error numbers for real failures against local endpoints.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "documents/core/ssl/reqresp/VozuCurlReqResp.h"
#include "documents/core/ssl/reqresp/VozuDFeHttpWinApi.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "ServidorTeste.h"
#include "SSLTestSupport.h"

namespace vero::documents {
namespace {

using nlohmann::json;
using testes::Aspas;
using testes::Executar;
using testes::TPastaTemp;
using testes::TServidorTeste;

std::string Cabecalho(const json& APedido, const std::string& ANome) {
  for (const auto& c : APedido["cabecalhos"]) {
    const std::string linha = c.get<std::string>();
    if (linha.rfind(ANome + ": ", 0) == 0) return linha.substr(ANome.size() + 2);
  }
  return "<ausente>";
}

// A port on 127.0.0.1 where nobody listens.
int PortaFechada() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// An environment variable for one scope.
class TVariavelAmbiente {
 public:
  TVariavelAmbiente(const char* ANome, const std::string& AValor) : fNome(ANome) { setenv(ANome, AValor.c_str(), 1); }
  ~TVariavelAmbiente() { unsetenv(fNome); }

 private:
  const char* fNome;
};

std::string MensagemDe(TVozuWinReqResp& ACliente) {
  std::ostringstream resposta;
  try {
    ACliente.Execute(resposta);
  } catch (const EVozuWinReqResp& e) {
    return e.Message();
  }
  return "<sem erro>";
}

TEST(WinReqResp, UrlPartsAndHostLine) {
  struct Caso {
    const char* url;
    const char* protocolo;
    const char* host;
    const char* porta;
    const char* recurso;
    uint16_t numero;
    const char* linhaHost;
  };
  const Caso casos[] = {
      {"https://sefaz.gov.br/ws/Status.asmx", "https", "sefaz.gov.br", "443", "/ws/Status.asmx", 443,
       "Host: sefaz.gov.br"},
      {"https://sefaz.gov.br:443/a", "https", "sefaz.gov.br", "443", "/a", 443, "Host: sefaz.gov.br"},
      {"https://sefaz.gov.br:8443/a?wsdl", "https", "sefaz.gov.br", "8443", "/a?wsdl", 8443,
       "Host: sefaz.gov.br:8443"},
      {"http://h.com:80/x", "http", "h.com", "80", "/x", 80, "Host: h.com"},
      {"h.com/x", "http", "h.com", "80", "/x", 80, "Host: h.com"},
      {"http://user:senha@h.com:8080", "http", "h.com", "8080", "/", 8080, "Host: h.com:8080"},
      {"https://h.com:abc/", "https", "h.com", "abc", "/", 443, "Host: h.com:abc"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    TVozuWinHTTPReqResp cliente;
    cliente.SetURL(c.url);
    EXPECT_EQ(cliente.Protocol(), c.protocolo);
    EXPECT_EQ(cliente.Host(), c.host);
    EXPECT_EQ(cliente.Port(), c.porta);
    EXPECT_EQ(cliente.Resource(), c.recurso);
    EXPECT_EQ(cliente.PortNumber(), c.numero);
    cliente.MimeType.clear();
    cliente.Charset.clear();
    EXPECT_EQ(cliente.CalculateHeaderReq(), std::string(c.linhaHost) + "\r\n");
  }
}

TEST(WinReqResp, RequestHeaders) {
  TVozuWinHTTPReqResp cliente;
  cliente.SetURL("https://h.com/ws");
  cliente.SetMethod("post");
  EXPECT_EQ(cliente.Method(), "POST");
  cliente.MimeType = "application/soap+xml; charset=utf-8";
  cliente.SoapAction = "http://x/\"a\"";
  cliente.HeaderReq.Add("Content-Type: text/plain");
  cliente.HeaderReq.Add("Authorization: Bearer t");
  EXPECT_EQ(cliente.CalculateHeaderReq(),
            "Host: h.com\r\n"
            "Content-Type: application/soap+xml; charset=utf-8; charset=utf-8\r\n"
            "Authorization: Bearer t\r\n"
            "Accept-Charset: utf-8\r\n"
            "SOAPAction: \"http://x/\"\"a\"\"\"\r\n");
  cliente.Clear();
  EXPECT_EQ(cliente.Method(), "GET");
  EXPECT_EQ(cliente.MimeType, "text/html");
  EXPECT_EQ(cliente.TimeOut, 10000);
  EXPECT_EQ(cliente.SSLType, TSSLType::LT_all);
}

TEST(WinReqResp, ErrorTexts) {
  TVozuWinHTTPReqResp cliente;
  EXPECT_EQ(cliente.GetWinInetError(12029), "Erro: 12029 - Conexão com o Servidor falhou");
  EXPECT_EQ(cliente.GetWinInetError(12002), "Erro: 12002 - TimeOut de Requisição");
  EXPECT_EQ(cliente.GetWinInetError(12186),
            "Erro: 12186 - Falha ao obter a Chave Privada do Certificado para comunicação segura");
  EXPECT_EQ(cliente.GetWinInetError(4242), "Erro: 4242 - ");
  EXPECT_EQ(cliente.GetWinInetError(0), "");
  cliente.ProxyHost = "proxy";
  cliente.ProxyPort = "0";
  EXPECT_EQ(cliente.GetProxyHostAndPort(), "proxy");
  cliente.ProxyPort = "3128";
  EXPECT_EQ(cliente.GetProxyHostAndPort(), "proxy:3128");
}

TEST(WinReqResp, SecureProtocolsOfTheSession) {
  TServidorTeste& servidor = TServidorTeste::Instancia();
  servidor.DefinirRotas({{"/ws", {{"corpo", "ok"}}}});
  const std::pair<TSSLType, uint32_t> casos[] = {{TSSLType::LT_TLSv1_2, 0x800},
                                                 {TSSLType::LT_all, 0xAA8},
                                                 {TSSLType::LT_TLSv1_3, 0x2000},
                                                 {TSSLType::LT_SSHv2, 0xAA8}};
  for (auto [tipo, flags] : casos) {
    TVozuWinHTTPReqResp cliente;
    cliente.ArquivoAutoridades = servidor.ArquivoAC();
    cliente.SetURL(servidor.URLSegura("/ws"));
    cliente.SSLType = tipo;
    std::ostringstream resposta;
    cliente.Execute(resposta);
    EXPECT_EQ(cliente.SecureProtocols(), flags);
  }
  TVozuWinINetReqResp inet;
  inet.ArquivoAutoridades = servidor.ArquivoAC();
  inet.SetURL(servidor.URLSegura("/ws"));
  std::ostringstream resposta;
  inet.Execute(resposta);
  EXPECT_EQ(inet.SecureProtocols(), 0u);
}

class WinHttpEnvio : public ::testing::Test {
 protected:
  void SetUp() override {
    ssl.SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    ssl.SetUseCertificateHTTP(false);
    Cliente().ArquivoAutoridades = servidor.ArquivoAC();
  }
  TVozuWinReqResp& Cliente() { return dynamic_cast<TDFeHttpWinHttp&>(ssl.SSLHttpClass()).WinHttpReqResp(); }
  TServidorTeste& servidor = TServidorTeste::Instancia();
  TDFeSSL ssl;
};

TEST_F(WinHttpEnvio, PostsThroughEitherClient) {
  for (auto [lib, agente] : {std::pair{TSSLHttpLib::httpWinHttp, "WinHTTP Vozu/1.0"},
                             std::pair{TSSLHttpLib::httpWinINet, "WinINet Vozu/1.0"}}) {
    ssl.SetSSLHttpLib(lib);
    Cliente().ArquivoAutoridades = servidor.ArquivoAC();
    servidor.DefinirRotas({{"/ws", {{"corpo", "<retorno/>"}}}});
    std::string xml = "<env>ç</env>";
    EXPECT_EQ(ssl.Enviar(xml, servidor.URLSegura("/ws"), "urn:acao", "application/soap+xml"), "<retorno/>");
    EXPECT_EQ(ssl.HTTPResultCode(), 200);
    const auto pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["metodo"], "POST");
    EXPECT_EQ(pedidos[0]["corpo"], "<env>ç</env>");
    EXPECT_EQ(Cabecalho(pedidos[0], "User-Agent"), agente);
    EXPECT_EQ(Cabecalho(pedidos[0], "SOAPAction"), "\"urn:acao\"");
    EXPECT_EQ(Cabecalho(pedidos[0], "Content-Type"), "application/soap+xml; action=\"urn:acao\"; charset=utf-8");
    EXPECT_EQ(Cabecalho(pedidos[0], "Host"), "127.0.0.1:" + servidor.URLSegura("").substr(18));
    EXPECT_EQ(ssl.SSLHttpClass().HeaderResp.GetHeaderValue("HTTP/1.1 200"), "");
    EXPECT_EQ(ssl.SSLHttpClass().HeaderResp[0].rfind("HTTP/1.1 200", 0), 0u);
  }
}

TEST_F(WinHttpEnvio, PresentsTheClientCertificate) {
  servidor.DefinirRotas({{"/ws", {{"corpo", "<ret/>"}}}});
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
  ssl.SetSenha(testes::cSenhaSped);
  ssl.SetUseCertificateHTTP(true);
  std::string xml = "<a/>";
  EXPECT_EQ(ssl.Enviar(xml, servidor.URLCliente("/ws"), "acao"), "<ret/>");
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(servidor.Pedidos()[0]["cliente"], "SPED Projects in PHP");
}

TEST_F(WinHttpEnvio, FollowsRedirections) {
  // 303 turns the POST into a GET without body; 307 keeps POST, not the
  // body; a relative location replaces what follows the last "/".
  std::string xml = "<a/>";
  servidor.DefinirRotas({{"/a/r303", {{"status", 303}, {"corpo", "movido"}, {"cabecalhos", {{"Location", "/fim"}}}}},
                         {"/a//fim", {{"corpo", "barra"}}}});
  EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/a/r303"), "acao"), "barra");
  auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1]["metodo"], "GET");
  EXPECT_EQ(pedidos[1]["caminho"], "/a//fim");
  EXPECT_EQ(pedidos[1]["corpo"], "");

  servidor.DefinirRotas({{"/a/r307", {{"status", 307}, {"cabecalhos", {{"Location", "fim; x"}}}}},
                         {"/a/fim", {{"corpo", "relativo"}}}});
  EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/a/r307"), "acao"), "relativo");
  pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1]["metodo"], "POST");
  EXPECT_EQ(pedidos[1]["caminho"], "/a/fim");
  EXPECT_EQ(pedidos[1]["corpo"], "");
  EXPECT_EQ(Cliente().RedirectCount(), 1);
}

TEST_F(WinHttpEnvio, TheEleventhRedirectionIsNotFollowed) {
  servidor.DefinirRotas({{"/laco", {{"status", 302}, {"corpo", "de novo"}, {"cabecalhos", {{"Location", "laco"}}}}}});
  std::string xml;
  EXPECT_THROW(ssl.Enviar(xml, servidor.URL("/laco"), ""), EVozuDFeException);
  EXPECT_EQ(ssl.HTTPResultCode(), 302);
  EXPECT_EQ(servidor.Pedidos().size(), 11u);
  EXPECT_EQ(Cliente().RedirectCount(), 10);
  // Only the last answer's body, the facade judging its status.
  EXPECT_EQ(ssl.SSLHttpClass().DataResp, "de novo");
}

TEST_F(WinHttpEnvio, ProxyFromTheConfigurationElseFromTheEnvironment) {
  servidor.DefinirRotas(json::object());
  const std::string porta = servidor.URL("").substr(17);
  std::string xml = "<a/>";
  {
    TVariavelAmbiente proxy("http_proxy", "http://127.0.0.1:" + porta + "/");
    ssl.Enviar(xml, "http://exemplo.teste/ws", "acao");
  }
  auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], "http://exemplo.teste/ws");

  // The configured proxy wins over the environment's.
  servidor.DefinirRotas(json::object());
  TVariavelAmbiente outro("http_proxy", "http://127.0.0.1:1/");
  ssl.SetProxyHost("127.0.0.1");
  ssl.SetProxyPort(porta);
  ssl.Enviar(xml, "http://outro.teste/ws", "acao");
  pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], "http://outro.teste/ws");

  // WinHTTP goes to localhost directly; WinINet through the proxy.
  servidor.DefinirRotas(json::object());
  ssl.SetProxyPort("1");
  ssl.Enviar(xml, "http://localhost:" + porta + "/direto", "acao");
  pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], "/direto");
  ssl.SetSSLHttpLib(TSSLHttpLib::httpWinINet);
  EXPECT_THROW(ssl.Enviar(xml, "http://localhost:" + porta + "/direto", "acao"), EVozuDFeException);
  EXPECT_EQ(ssl.InternalErrorCode(), 12029);
}

// Each failure of the transport as the stack's number and step message.
TEST(WinReqRespErros, TransportFailuresAsStackErrors) {
  TServidorTeste& servidor = TServidorTeste::Instancia();
  TPastaTemp pasta;
  const std::string pem = pasta.Arquivo("c.pem"), semChave = pasta.Arquivo("semchave.pfx");
  const auto r = Executar("openssl pkcs12 -legacy -in " + Aspas(testes::Certificados("test_certificate.pfx")) +
                          " -passin pass:nfephp -nokeys -clcerts -out " + Aspas(pem) +
                          " && openssl pkcs12 -export -nokeys -in " + Aspas(pem) + " -out " + Aspas(semChave) +
                          " -passout pass:x");
  ASSERT_EQ(r.Codigo, 0) << r.Saida;
  servidor.DefinirRotas({{"/lento", {{"espera", 3}}}, {"/reset", {{"reiniciar", true}}}});

  struct Caso {
    const char* nome;
    std::string url;
    std::string pfx, senha;
    bool confiar;
    uint32_t codigo;
    std::string mensagem;
  };
  const std::string pfxSped = testes::LerArquivo(testes::Certificados("test_certificate.pfx"));
  const Caso casos[] = {
      {"time-out", servidor.URL("/lento"), "", "", true, 12002,
       "Falha ao Receber Resposta. Erro: 12002 - TimeOut de Requisição"},
      {"refused", "http://127.0.0.1:" + std::to_string(PortaFechada()) + "/", "", "", true, 12029,
       "Falha Enviando a Requisição. Erro: 12029 - Conexão com o Servidor falhou"},
      {"unknown host", "http://servidor-inexistente.invalid/", "", "", true, 12007,
       "Falha Enviando a Requisição. Erro: 12007 - O nome do servidor não pode ser resolvido"},
      {"reset", servidor.URL("/reset"), "", "", true, 12030,
       "Falha ao Receber Resposta. Erro: 12030 - A conexão com o servidor foi redefinida ou encerrada, ou um "
       "protocolo SSL incompatível foi encontrado"},
      {"untrusted server", servidor.URLSegura("/"), "", "", false, 12175,
       "Falha Enviando a Requisição. Erro: 12175 - Um ou mais erros foram encontrados no certificado Secure "
       "Sockets Layer (SSL) enviado pelo servidor"},
      {"TLS to a plain server", "https://127.0.0.1:" + servidor.URL("").substr(17) + "/", "", "", true, 12157,
       "Falha Enviando a Requisição. Erro: 12157 - Erro relacionado ao Canal Seguro"},
      {"certificate without key", servidor.URLCliente("/"), testes::LerArquivo(semChave), "x", true, 12185,
       "Falha Enviando a Requisição. Erro: 12185 - O contexto para o certificado de cliente SSL não tem uma chave "
       "privada associada a ele. O certificado de cliente pode ter sido importado para o computador sem a chave "
       "privada"},
      {"wrong password", servidor.URLCliente("/"), pfxSped, "errada", true, 12186,
       "Falha Enviando a Requisição. Erro: 12186 - Falha ao obter a Chave Privada do Certificado para "
       "comunicação segura"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TVozuWinHTTPReqResp cliente;
    cliente.SetURL(c.url);
    // Only the time-out case may run out of time; the others get time
    // enough for a TLS handshake on a busy machine.
    cliente.TimeOut = c.codigo == 12002 ? 400 : 30000;
    cliente.CertificadoPFX = c.pfx;
    cliente.SenhaPFX = c.senha;
    if (c.confiar) cliente.ArquivoAutoridades = servidor.ArquivoAC();
    EXPECT_EQ(MensagemDe(cliente), c.mensagem);
    EXPECT_EQ(cliente.InternalErrorCode, c.codigo);
    EXPECT_EQ(cliente.HTTPResultCode, 0);
  }
}

TEST(WinReqRespErros, TheFacadeKeepsTheCodesAndTheText) {
  TDFeSSL ssl;
  ssl.SetSSLHttpLib(TSSLHttpLib::httpWinINet);
  ssl.SetUseCertificateHTTP(false);
  std::string xml = "<a/>";
  const std::string url = "http://127.0.0.1:" + std::to_string(PortaFechada()) + "/";
  testes::EsperarErro([&] { ssl.Enviar(xml, url, "acao"); },
                      "Erro Interno: 12029\r\nErro HTTP: 0\r\nURL: " + url +
                          "\r\nErro: 12029 - Conexão com o Servidor falhou\r\n");
  EXPECT_EQ(ssl.InternalErrorCode(), 12029);
  EXPECT_EQ(ssl.HTTPResultCode(), 0);
  EXPECT_EQ(ssl.SSLHttpClass().ObterUltimoErro(), "Erro: 12029 - Conexão com o Servidor falhou");
}

TEST(WinReqRespErros, AbortedRequestFails) {
  TServidorTeste& servidor = TServidorTeste::Instancia();
  // Far longer than the abort takes to arrive, however busy the machine.
  servidor.DefinirRotas({{"/lento", {{"espera", 10}}}});
  TVozuWinHTTPReqResp cliente;
  cliente.SetURL(servidor.URL("/lento"));
  std::thread abortar([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cliente.Abortar();
  });
  const std::string msg = MensagemDe(cliente);
  abortar.join();
  EXPECT_EQ(msg, "Conexão foi abortada");
  EXPECT_FALSE(cliente.IsOpen());
  // The next request runs normally.
  servidor.DefinirRotas({{"/ok", {{"corpo", "certo"}}}});
  cliente.SetURL(servidor.URL("/ok"));
  std::ostringstream resposta;
  cliente.Execute(resposta);
  EXPECT_EQ(resposta.str(), "certo");
}

}  // namespace
}  // namespace vero::documents
