// SSLType reaches the TLS handshake: against servers that speak one TLS
// version only, the version allowed connects and the other fails with the
// back-end's own error.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/ssl/reqresp/VozuCurlReqResp.h"
#include "documents/core/ssl/reqresp/VozuDFeHttpWinApi.h"
#include "documents/core/xml/VozuDFeException.h"
#include "testsupport/TLSVersionServer.h"

namespace vero::documents {
namespace {

using vero::testsupport::TTLSVersionServer;

constexpr const char* cCanalSeguro = "Falha Enviando a Requisição. Erro: 12157 - Erro relacionado ao Canal Seguro";

class SSLTypeAplicado : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fTLS12 = new TTLSVersionServer("-tls1_2");
    fTLS13 = new TTLSVersionServer("-tls1_3");
  }
  static void TearDownTestSuite() {
    delete fTLS12;
    delete fTLS13;
    fTLS12 = fTLS13 = nullptr;
  }
  static TTLSVersionServer* fTLS12;
  static TTLSVersionServer* fTLS13;
};
TTLSVersionServer* SSLTypeAplicado::fTLS12 = nullptr;
TTLSVersionServer* SSLTypeAplicado::fTLS13 = nullptr;

struct Caso {
  TSSLType tipo;
  bool com12, com13;  // whether the TLS 1.2-only and the TLS 1.3-only server are reached
};

// The message of a failed Execute, empty when it got an answer.
std::string Falha(TVozuWinReqResp& ACliente, const TTLSVersionServer& AServidor, TSSLType ATipo) {
  ACliente.ArquivoAutoridades = AServidor.CAFile();
  ACliente.SetURL(AServidor.URL());
  ACliente.SSLType = ATipo;
  std::ostringstream resposta;
  try {
    ACliente.Execute(resposta);
  } catch (const EVozuWinReqResp& e) {
    return e.Message();
  }
  EXPECT_EQ(ACliente.HTTPResultCode, 200);
  return "";
}

TEST_F(SSLTypeAplicado, WinHttpSessionOffersTheVersionsOfItsFlags) {
  // LT_all allows up to TLS 1.2 (its flags), SSL alone leaves no TLS at all.
  const Caso casos[] = {
      {TSSLType::LT_TLSv1_2, true, false}, {TSSLType::LT_TLSv1_3, false, true}, {TSSLType::LT_all, true, false},
      {TSSLType::LT_SSHv2, true, false},   {TSSLType::LT_TLSv1, false, false},  {TSSLType::LT_SSLv3, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(NomeDe(c.tipo)));
    for (auto [servidor, alcanca] : {std::pair{fTLS12, c.com12}, std::pair{fTLS13, c.com13}}) {
      TVozuWinHTTPReqResp cliente;
      EXPECT_EQ(Falha(cliente, *servidor, c.tipo), alcanca ? "" : cCanalSeguro) << servidor->URL();
      EXPECT_EQ(cliente.InternalErrorCode, alcanca ? 0u : 12157u);
    }
  }
}

TEST_F(SSLTypeAplicado, WinINetIgnoresSSLType) {
  for (TSSLType tipo : {TSSLType::LT_TLSv1_2, TSSLType::LT_TLSv1_3, TSSLType::LT_SSLv2})
    for (const TTLSVersionServer* servidor : {fTLS12, fTLS13}) {
      TVozuWinINetReqResp cliente;
      EXPECT_EQ(Falha(cliente, *servidor, tipo), "") << NomeDe(tipo) << " " << servidor->URL();
    }
}

// Through the facade, whose default SSLType is TLS 1.2.
TEST_F(SSLTypeAplicado, FacadeWinHttpBackEnd) {
  TDFeSSL ssl;
  ssl.SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
  ssl.SetUseCertificateHTTP(false);
  ASSERT_EQ(ssl.SSLType(), TSSLType::LT_TLSv1_2);
  auto& cliente = dynamic_cast<TDFeHttpWinHttp&>(ssl.SSLHttpClass()).WinHttpReqResp();
  cliente.ArquivoAutoridades = fTLS12->CAFile();
  EXPECT_NE(ssl.HTTPGet(fTLS12->URL()), "");
  EXPECT_EQ(ssl.HTTPResultCode(), 200);

  cliente.ArquivoAutoridades = fTLS13->CAFile();
  std::string xml = "<a/>";
  try {
    ssl.Enviar(xml, fTLS13->URL(), "acao");
    ADD_FAILURE() << "TLS 1.3-only server reached with TLS 1.2";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Erro Interno: 12157\r\nErro HTTP: 0\r\nURL: " + fTLS13->URL() +
                               "\r\nErro: 12157 - Erro relacionado ao Canal Seguro\r\n");
  }
  EXPECT_EQ(ssl.InternalErrorCode(), 12157);
  ssl.SetSSLType(TSSLType::LT_TLSv1_3);
  EXPECT_NE(ssl.HTTPGet(fTLS13->URL()), "");
}

// The OpenSSL back-end: the TLS 1.0 to 1.2 choices speak that version
// alone; any other one negotiates.
TEST_F(SSLTypeAplicado, OpenSSLBackEndOffersTheMethodsVersion) {
  const Caso casos[] = {
      {TSSLType::LT_TLSv1_2, true, false},
      {TSSLType::LT_TLSv1_1, false, false},
      {TSSLType::LT_TLSv1_3, true, true},
      {TSSLType::LT_all, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(NomeDe(c.tipo)));
    for (auto [servidor, alcanca] : {std::pair{fTLS12, c.com12}, std::pair{fTLS13, c.com13}}) {
      TDFeSSL ssl;
      ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
      ssl.SetUseCertificateHTTP(false);
      ssl.SetSSLType(c.tipo);
      dynamic_cast<TDFeHttpOpenSSL&>(ssl.SSLHttpClass()).HTTPSend().Sock().SSL().SetCertCAFile(servidor->CAFile());
      if (alcanca) {
        EXPECT_NE(ssl.HTTPGet(servidor->URL()), "") << servidor->URL();
        EXPECT_EQ(ssl.HTTPResultCode(), 200);
      } else {
        EXPECT_THROW(ssl.HTTPGet(servidor->URL()), EVozuDFeException) << servidor->URL();
        // libcurl's failed handshake, with no answer.
        EXPECT_EQ(ssl.InternalErrorCode(), 35);
        EXPECT_EQ(ssl.HTTPResultCode(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace vero::documents
