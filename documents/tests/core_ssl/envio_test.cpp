// Sending through the facade: the HTTP back-end's request and failure
// texts against a local server, the send thread's time-out and lock, and
// certificates downloaded from URLPFX with their cache.

#include <gtest/gtest.h>
#include <sys/time.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/DFeSendThread.h"
#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "ServidorTeste.h"
#include "SSLTestSupport.h"

namespace vero::documents {
namespace {

using nlohmann::json;
using testes::Aspas;
using testes::Executar;
using testes::LerArquivo;
using testes::TPastaTemp;
using testes::TServidorTeste;

using Relogio = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time cannot upset the limits. The result is cut
// to whole milliseconds.
int64_t MilissegundosDesde(Relogio::time_point AInicio) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - AInicio).count();
}

// Compares the complete header line as the server recorded it, so case and spacing must match too.
bool TemCabecalho(const json& APedido, const std::string& ALinha) {
  for (const auto& c : APedido["cabecalhos"])
    if (c.get<std::string>() == ALinha) return true;
  return false;
}

// rfind with position 0 looks only at the start of the line, and the added colon keeps a longer
// header name with the same beginning from matching.
bool TemCabecalhoComNome(const json& APedido, const std::string& ANome) {
  for (const auto& c : APedido["cabecalhos"])
    if (c.get<std::string>().rfind(ANome + ":", 0) == 0) return true;
  return false;
}

class Envio : public ::testing::Test {
 protected:
  // The client certificate is switched off because these tests load none; the default is on, and a
  // test that wants one turns it back on.
  void SetUp() override {
    ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    ssl.SetUseCertificateHTTP(false);
  }
  // One server instance is shared by the tests. Each test sets its routes before sending, and the
  // request counts rest on the log starting afresh at that point.
  TServidorTeste& servidor = TServidorTeste::Instancia();
  TDFeSSL ssl;
};

TEST_F(Envio, PostsTheBodyAsASoapRequest) {
  servidor.DefinirRotas({{"/ws", {{"corpo", "<retorno/>"}}}});
  std::string xml = "<envEvento>á</envEvento>";
  // The empty fourth argument leaves the media type to its default, and the last one becomes the
  // Authorization header.
  EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/ws"), "urn:acao", "", "Bearer abc"), "<retorno/>");
  EXPECT_EQ(ssl.HTTPResultCode(), 200);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const json& p = pedidos[0];
  EXPECT_EQ(p["metodo"], "POST");
  // The á must arrive as its two UTF-8 bytes, C3 A1: the body is sent without any change of
  // encoding.
  EXPECT_EQ(p["corpo"], std::string("<envEvento>\xC3\xA1</envEvento>"));
  EXPECT_TRUE(TemCabecalho(p, "SOAPAction: \"urn:acao\"")) << p.dump();
  EXPECT_TRUE(TemCabecalho(p, "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:acao\"")) << p.dump();
  EXPECT_TRUE(TemCabecalho(p, "User-Agent: Synapse OpenSSL Vozu/1.0")) << p.dump();
  EXPECT_TRUE(TemCabecalho(p, "Authorization: Bearer abc")) << p.dump();
}

// SOAP 1.2 carries the action as a parameter of its media type, beside the
// header; other media types, and a type that has the parameter, stay.
TEST_F(Envio, TheSoap12MediaTypeCarriesTheAction) {
  struct Caso {
    std::string tipo, acao, esperado;
  };
  // An empty type stands for the SOAP 1.2 default and gets the action appended. The media type and
  // an existing action parameter are recognised in either case, quoted or not, and that parameter
  // wins over urn:a. Without an action, no parameter is added.
  const Caso casos[] = {
      {"", "urn:a", "application/soap+xml; charset=utf-8; action=\"urn:a\""},
      {"Application/SOAP+XML", "urn:a", "Application/SOAP+XML; action=\"urn:a\""},
      {"application/soap+xml; action=\"urn:b\"", "urn:a", "application/soap+xml; action=\"urn:b\""},
      {"application/soap+xml;charset=utf-8;Action=urn:b", "urn:a", "application/soap+xml;charset=utf-8;Action=urn:b"},
      {"text/xml; charset=utf-8", "urn:a", "text/xml; charset=utf-8"},
      {"", "", "application/soap+xml; charset=utf-8"},
  };
  servidor.DefinirRotas({{"/ws", {{"corpo", "<r/>"}}}});
  for (const auto& [tipo, acao, esperado] : casos) {
    SCOPED_TRACE(tipo + " " + acao);
    std::string xml = "<a/>";
    ASSERT_EQ(ssl.Enviar(xml, servidor.URL("/ws"), acao, tipo), "<r/>");
    // The routes are set once before the loop, so the log grows and the last entry belongs to this
    // row.
    const auto pedidos = servidor.Pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_TRUE(TemCabecalho(pedidos.back(), "Content-Type: " + esperado)) << pedidos.back().dump();
    // Works in both directions: the header must be there when an action was given and missing when
    // it was empty, not sent with empty quotes.
    EXPECT_EQ(TemCabecalho(pedidos.back(), "SOAPAction: \"" + acao + "\""), !acao.empty()) << pedidos.back().dump();
  }
}

TEST_F(Envio, WithoutBodyOrActionItIsAPlainGet) {
  servidor.DefinirRotas({{"/consulta", {{"corpo", "dados"}}}});
  // The empty body together with the empty action selects GET; the media type passed alongside
  // does not turn it into a POST.
  std::string vazio;
  EXPECT_EQ(ssl.Enviar(vazio, servidor.URL("/consulta"), "", "text/plain"), "dados");
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], "GET");
  EXPECT_EQ(pedidos[0]["corpo"], "");
  EXPECT_FALSE(TemCabecalhoComNome(pedidos[0], "SOAPAction"));
  EXPECT_FALSE(TemCabecalhoComNome(pedidos[0], "Authorization"));
}

TEST_F(Envio, FailuresCarryTheCodesAndTheAnswer) {
  servidor.DefinirRotas({{"/erro", {{"status", 500}, {"corpo", "<falha/>"}}}});
  std::string xml = "<a/>";
  const std::string url = servidor.URL("/erro");
  try {
    ssl.Enviar(xml, url, "");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    // The exchange itself worked, so the internal code is 0 and only the HTTP status tells of the
    // failure. The server's answer follows after a blank line.
    EXPECT_EQ(e.Message(), "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " + url + "\r\n\r\n<falha/>");
  }
  // Unless the status is left to the caller.
  EXPECT_EQ(ssl.Enviar(xml, url, "", "", "", false), "<falha/>");

  // Nobody listens on port 1.
  try {
    ssl.Enviar(xml, "http://127.0.0.1:1/", "");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    // The opposite case: no answer came, so the HTTP status is 0 and the internal code is set.
    // Only the beginning is compared, as the cause that follows is not fixed by this test.
    EXPECT_EQ(e.Message().rfind("Erro Interno: 10061\r\nErro HTTP: 0\r\nURL: http://127.0.0.1:1/\r\n", 0), 0u)
        << e.Message();
    // The codes and the address once, then the cause.
    EXPECT_EQ(e.Message().find("Erro Interno: ", 1), std::string::npos) << e.Message();
    // Searches again from just after the first URL, so a message wrapped twice, with its address
    // repeated, would be caught.
    EXPECT_EQ(e.Message().find("URL: ", e.Message().find("URL: ") + 1), std::string::npos) << e.Message();
    // Longer than the fixed beginning means that some cause was appended.
    EXPECT_GT(e.Message().size(), std::string("Erro Interno: 10061\r\nErro HTTP: 0\r\nURL: http://127.0.0.1:1/\r\n").size())
        << e.Message();
  }
  // Both codes stay readable on the facade after the exception, and the 500 of the earlier
  // exchange no longer shows.
  EXPECT_EQ(ssl.HTTPResultCode(), 0);
  EXPECT_EQ(ssl.InternalErrorCode(), 10061);
}

TEST_F(Envio, SSLVersionsTheLibraryLacksAreRefused) {
  servidor.DefinirRotas(json::object());
  ssl.SetSSLType(TSSLType::LT_SSLv2);
  std::string xml = "<a/>";
  try {
    ssl.Enviar(xml, servidor.URL("/ws"), "");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    // Only the major version is fixed, so the test accepts any OpenSSL 3 release but needs a
    // library of that series.
    EXPECT_NE(e.Message().find("\r\nOpenSSL 3."), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(", não suporta LT_SSLv2\r\n"), std::string::npos) << e.Message();
  }
  // The refusal comes before anything is sent, so the server must have seen no request.
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(Envio, TheBaseBackEndSendsNothing) {
  // A separate object is needed because the fixture's own one already has the OpenSSL back-end.
  TDFeSSL base;
  base.SetUseCertificateHTTP(false);
  std::string xml = "<a/>";
  try {
    base.Enviar(xml, "http://exemplo/", "");
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    // Both codes are 0 and nothing follows the blank line, since no exchange took place. The
    // failure is still reported as an exception and not as an empty answer.
    EXPECT_EQ(e.Message(), "Erro Interno: 0\r\nErro HTTP: 0\r\nURL: http://exemplo/\r\n\r\n");
  }
}

TEST_F(Envio, TheSendThreadAnswersOrFails) {
  // From here on the exchange runs in its own thread, and its result or failure has to be carried
  // back to the caller.
  ssl.SetTimeOutPorThread(true);
  servidor.DefinirRotas({{"/ok", {{"corpo", "<ret/>"}}}, {"/erro", {{"status", 404}, {"corpo", "nada"}}}});
  std::string xml = "<a/>";
  EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/ok"), "acao"), "<ret/>");
  const std::string url = servidor.URL("/erro");
  try {
    ssl.Enviar(xml, url, "acao");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    // The caller gets the same text as in a direct send, with a prefix that tells where it was
    // raised.
    EXPECT_EQ(e.Message(), "Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 404\r\nURL: " + url + "\r\n\r\nnada");
  }
}

TEST_F(Envio, ATimeOutBelowASecondDoesNotExpireAtOnce) {
  servidor.DefinirRotas({{"/rapido", {{"corpo", "já"}}}});
  ssl.SetTimeOutPorThread(true);
  // The thread's limit counts whole seconds, and 500 ms cut to seconds is 0. That must not be
  // taken as already expired.
  ssl.SetTimeOut(500);
  std::string xml = "<a/>";
  EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/rapido"), ""), "já");
}

TEST_F(Envio, AnAbandonedExchangeBlocksNobody) {
  // The slow route answers after three seconds and the quick one at once; the limits below are
  // built on that difference.
  servidor.DefinirRotas({{"/lento", {{"espera", 3}, {"corpo", "tarde"}}}, {"/rapido", {{"corpo", "já"}}}});
  ssl.SetTimeOutPorThread(true);
  // Whole seconds: the caller gives up after one, the exchange itself
  // would wait three.
  ssl.SetTimeOut(1500);
  std::string xml = "<a/>";
  const auto inicio = Relogio::now();
  try {
    ssl.Enviar(xml, servidor.URL("/lento"), "");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Timeout - Não foi possível obter a resposta do servidor");
  }
  const int64_t desistiu = MilissegundosDesde(inicio);
  // 1500 ms is cut to one second, so giving up is expected between 1000 and 1500 ms after the
  // start.
  EXPECT_GE(desistiu, 1000);
  EXPECT_LT(desistiu, 1500);  // whole seconds: not the 1.5 asked for

  // The abandoned exchange still waits for its answer; the next ones go
  // before it would have ended.
  for (bool porThread : {false, true}) {
    // The next send is tried directly and through a thread, since neither may wait for a lock that
    // the abandoned exchange still holds.
    ssl.SetTimeOutPorThread(porThread);
    EXPECT_EQ(ssl.Enviar(xml, servidor.URL("/rapido"), ""), "já");
  }
  // Measured from the very start and below the server's three seconds, so both quick sends must
  // have finished while the slow one was still pending.
  EXPECT_LT(MilissegundosDesde(inicio), 2900);
  // Let the abandoned thread see its answer before the program goes on.
  while (MilissegundosDesde(inicio) < 3500) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST_F(Envio, TheCertificateIsPresentedOnlyWhenAsked) {
  servidor.DefinirRotas({{"/ws", {{"corpo", "<ret/>"}}}});
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
  ssl.SetSenha(testes::cSenhaSped);
  // Makes the client trust the test server's own authority. The cast to a reference throws
  // std::bad_cast if another HTTP back-end is selected, so the library must be chosen before this.
  dynamic_cast<TDFeHttpOpenSSL&>(ssl.SSLHttpClass()).HTTPSend().Sock().SSL().SetCertCAFile(servidor.ArquivoAC());
  ssl.SetUseCertificateHTTP(true);
  std::string xml = "<a/>";
  // This address belongs to the port that demands a client certificate, so an answer already shows
  // that one was presented.
  EXPECT_EQ(ssl.Enviar(xml, servidor.URLCliente("/ws"), "acao"), "<ret/>");
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  // The server records the name in the client's certificate, which proves that the right one was
  // sent.
  EXPECT_EQ(servidor.Pedidos()[0]["cliente"], "SPED Projects in PHP");

  // Loaded, but not offered: the server refuses the handshake.
  ssl.SetUseCertificateHTTP(false);
  // Turning the option off does not unload the certificate; it is only no longer offered.
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_THROW(ssl.Enviar(xml, servidor.URLCliente("/ws"), "acao"), EVozuDFeException);
  // Still the one request from before: the refused connection never got as far as a request.
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST(SendThread, RefusesMissingParameters) {
  TDFeSSL ssl;
  // Handed over as a shared_ptr, so every holder of a copy keeps the mutex alive.
  auto secao = std::make_shared<std::mutex>();
  for (auto [conteudo, url] : {std::pair<const char*, const char*>{"", "http://x/"}, {"<a/>", ""}}) {
    try {
      // The check sits in the constructor, so a missing body or address is reported to the caller
      // at once. The other empty arguments are not the cause: the send tests pass an empty action
      // as well.
      TDFeSendThread t(&ssl, ssl.SSLHttpClass(), secao, conteudo, url, "", "");
      ADD_FAILURE() << "started";
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message(), "TDFeSendThread, parâmetros inválidos");
    }
  }
}

// Downloads through the facade over HTTPS. The libraries come first in SetUp, because Confiar
// casts to the OpenSSL back-end and the PFX needs the OpenSSL one.
class CertificadoURL : public ::testing::Test {
 protected:
  void SetUp() override {
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    Confiar(ssl);
    ssl.SetSenha(testes::cSenhaSped);
  }
  void Confiar(TDFeSSL& ASSL) {
    dynamic_cast<TDFeHttpOpenSSL&>(ASSL.SSLHttpClass()).HTTPSend().Sock().SSL().SetCertCAFile(servidor.ArquivoAC());
  }
  // A twin of the shared test certificate's password holding another
  // certificate (with a CNPJ in its name).
  std::string OutroCertificado() {
    const std::string arquivo = pasta.Arquivo("outro.pfx");
    const std::string pem = pasta.Arquivo("outro.pem");
    // Repacked in two steps, out to PEM with the old password and back into a PFX with the new
    // one. The cache test needs this, as the facade holds a single password for the cached and the
    // downloaded file.
    const auto r = Executar("openssl pkcs12 -in " + Aspas(testes::Certificados("novo_expired_certificate.pfx")) +
                            " -passin pass:associacao -nodes -out " + Aspas(pem) + " && openssl pkcs12 -export -in " +
                            Aspas(pem) + " -passout pass:nfephp -out " + Aspas(arquivo));
    EXPECT_EQ(r.Codigo, 0) << r.Saida;
    return arquivo;
  }
  // Hides the helper of the same name in testes, which is why the call inside is qualified. The
  // action is fixed: every use loads the certificate.
  void EsperarErro(const std::string& AMensagem) {
    testes::EsperarErro([&] { ssl.CarregarCertificado(); }, AMensagem);
  }

  TServidorTeste& servidor = TServidorTeste::Instancia();
  TDFeSSL ssl;
  TPastaTemp pasta;
};

TEST_F(CertificadoURL, IsDownloadedOnlyOverHTTPS) {
  const std::string url = servidor.URL("/cert.pfx");
  servidor.DefinirRotas({{"/cert.pfx", {{"arquivo", testes::Certificados("novo_test_certificate.pfx")}}}});
  ssl.SetURLPFX(url);
  EsperarErro("Certificado de " + url + " não baixado: o endereço deve usar HTTPS");
  // The address is refused by its scheme before any contact, although the route would have served
  // a certificate.
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(CertificadoURL, IsDownloadedIntoItsCacheAndTakenFromThere) {
  const std::string pfx = testes::Certificados("novo_test_certificate.pfx");
  servidor.DefinirRotas({{"/cert.pfx", {{"arquivo", pfx}}}});
  const std::string cache = pasta.Arquivo("cache.pfx");
  // With the URL set, the file name that follows serves as its cache. That file does not exist
  // yet, so the first load has to download.
  ssl.SetURLPFX(servidor.URLSegura("/cert.pfx"));
  ssl.SetArquivoPFX(cache);
  ssl.CarregarCertificado();
  EXPECT_EQ(ssl.CertNumeroSerie(), "F5E3BF4EC443BD9E");
  // The cache holds the downloaded bytes unchanged, not a re-encoded certificate.
  EXPECT_EQ(LerArquivo(cache), LerArquivo(pfx));
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  // The download must leave this option as it was, at its default of true.
  EXPECT_TRUE(ssl.UseCertificateHTTP());

  // A cached certificate far from its expiry is not fetched again.
  TDFeSSL outro;
  outro.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  outro.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
  Confiar(outro);
  outro.SetSenha(testes::cSenhaSped);
  outro.SetURLPFX(servidor.URLSegura("/cert.pfx"));
  outro.SetArquivoPFX(cache);
  outro.CarregarCertificado();
  EXPECT_EQ(outro.CertNumeroSerie(), "F5E3BF4EC443BD9E");
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST_F(CertificadoURL, AnExpiredCacheFromYesterdayIsFetchedAndMustKeepItsCNPJ) {
  servidor.DefinirRotas({{"/cert.pfx", {{"arquivo", testes::Certificados("novo_test_certificate.pfx")}}}});
  const std::string cache = pasta.Arquivo("cache.pfx");
  std::filesystem::copy_file(OutroCertificado(), cache);
  // Thirty hours is more than a day, so the file's time falls on an earlier date at whatever hour
  // the test runs. The age is set by hand because the copy has only just been written.
  const auto ontem = std::filesystem::last_write_time(cache) - std::chrono::hours(30);
  std::filesystem::last_write_time(cache, ontem);
  const std::string url = servidor.URLSegura("/cert.pfx");
  ssl.SetURLPFX(url);
  ssl.SetArquivoPFX(cache);
  // The new certificate is fetched but refused, because its CNPJ is not that of the cached one. An
  // address that starts serving another company's certificate thus cannot replace the current one
  // unnoticed.
  EsperarErro("CNPJ do Certificado obtido de " + url + " é diferente do CNPJ atual");
  // One request shows that the message comes from comparing a real download and not from the cache
  // alone.
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST_F(CertificadoURL, BadDownloadsHaveTheirTexts) {
  // Three kinds of failure: an HTTP error, an answer without content, and content that is no PFX.
  // No cache file is set, so each load depends on the download.
  servidor.DefinirRotas({{"/nada.pfx", {{"status", 404}}}, {"/vazio.pfx", {{"corpo", ""}}}, {"/lixo.pfx", {{"corpo", "lixo"}}}});
  const std::string nada = servidor.URLSegura("/nada.pfx");
  ssl.SetURLPFX(nada);
  EsperarErro("Http erro 404, baixando Certificado de " + nada);
  // An empty answer and a garbage one share the same text; only an HTTP error gets its own, with
  // the status in it.
  for (const char* caminho : {"/vazio.pfx", "/lixo.pfx"}) {
    const std::string url = servidor.URLSegura(caminho);
    ssl.SetURLPFX(url);
    EsperarErro("Certificado obtido de " + url + " é inválido");
  }
}

}  // namespace
}  // namespace vero::documents
