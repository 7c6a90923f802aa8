// HTTPS against the local server: the server is verified against the test
// CA, and the listener that requires a client certificate tells which
// certificate it was given (its CN as the answer body).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HttpTestSupport.h"
#include "foundation/http/VozuSocket.h"

namespace vero::foundation {
namespace {

using nlohmann::json;
using testing::kClientCN;
using testing::kClientPassword;
using testing::kSpedCN;
using testing::kSpedPassword;
using testing::ReadFileBytes;
using testing::THttpTestServer;

class VozuHTTPTLS : public ::testing::Test {
 protected:
  THttpTestServer& server = THttpTestServer::Instance();
  TVozuHTTP http;

  void SetUp() override {
    server.SetRoutes({{"/quem", {{"body_is_cn", true}}}});
    http.HTTPSend().Sock().SSL().SetCertCAFile(server.File("ca.crt"));
    http.SetTimeOut(5000);
  }

  std::string ErrorOf(const std::function<void()>& ARequest) {
    try {
      ARequest();
    } catch (const EVozuHTTPError& e) {
      return e.Message();
    }
    ADD_FAILURE() << "no EVozuHTTPError";
    return {};
  }
};

TEST_F(VozuHTTPTLS, ServerIsVerifiedAgainstTheConfiguredAuthority) {
  http.HTTPGet(server.TLSURL("/seguro"));
  EXPECT_EQ(http.HTTPResultCode(), 200);
  EXPECT_EQ(http.RespHTTP(), "ok");

  // Without the test CA the server is not trusted.
  TVozuHTTP untrusting;
  const std::string url = server.TLSURL("/seguro");
  std::string error;
  try {
    untrusting.HTTPGet(url);
  } catch (const EVozuHTTPError& e) {
    error = e.Message();
  }
  EXPECT_EQ(error.rfind("Erro HTTP: 0 \r\nSocket Error: 60 SSL certificate problem: ", 0), 0u) << error;
  EXPECT_EQ(untrusting.HTTPSend().Sock().LastError(), 60);
}

TEST_F(VozuHTTPTLS, ServerAskingForACertificateRefusesAClientWithout) {
  const std::string error = ErrorOf([&] { http.HTTPGet(server.MutualTLSURL("/quem")); });
  EXPECT_EQ(error.rfind("Erro HTTP: 0 \r\nSocket Error: ", 0), 0u) << error;
  EXPECT_NE(http.HTTPSend().Sock().LastError(), 0);
  EXPECT_TRUE(server.Requests().empty());
}

struct TClientCase {
  const char* name;
  std::function<void(TVozuHTTP&, THttpTestServer&)> setup;
  const char* cn;
};

const TClientCase kClientCases[] = {
    {"legacy PFX file (RC2/3DES)",
     [](TVozuHTTP& h, THttpTestServer&) {
       h.SetArquivoPFX(testing::SpedLegacyPFX());
       h.SetSenhaPFX(kSpedPassword);
     },
     kSpedCN},
    {"PFX content",
     [](TVozuHTTP& h, THttpTestServer&) {
       h.SetPFX(ReadFileBytes(testing::SpedModernPFX()));
       h.SetSenhaPFX(kSpedPassword);
     },
     kSpedCN},
    {"PFX of the test CA",
     [](TVozuHTTP& h, THttpTestServer& s) {
       h.SetArquivoPFX(s.File("client.pfx"));
       h.SetSenhaPFX(kClientPassword);
     },
     kClientCN},
    {"PEM contents",
     [](TVozuHTTP& h, THttpTestServer& s) {
       h.SetCertificado(ReadFileBytes(s.File("client.crt")));
       h.SetChavePrivada(ReadFileBytes(s.File("client.key")));
     },
     kClientCN},
    {"DER contents",
     [](TVozuHTTP& h, THttpTestServer& s) {
       h.SetCertificado(ReadFileBytes(s.File("client.der")));
       h.SetChavePrivada(ReadFileBytes(s.File("client.key.der")));
     },
     kClientCN},
    {"PEM files, encrypted key",
     [](TVozuHTTP& h, THttpTestServer& s) {
       h.SetArquivoCertificado(s.File("client.crt"));
       h.SetArquivoChavePrivada(s.File("client-enc.key"));
       h.SetSenhaPFX(kClientPassword);
     },
     kClientCN},
    {"encrypted PEM key content",
     [](TVozuHTTP& h, THttpTestServer& s) {
       h.SetArquivoCertificado(s.File("client.der"));
       h.SetChavePrivada(ReadFileBytes(s.File("client-enc.key")));
       h.SetSenhaPFX(kClientPassword);
     },
     kClientCN},
};

TEST_F(VozuHTTPTLS, ClientCertificateReachesTheServerInEveryForm) {
  for (const auto& c : kClientCases) {
    SCOPED_TRACE(c.name);
    TVozuHTTP client;
    client.HTTPSend().Sock().SSL().SetCertCAFile(server.File("ca.crt"));
    c.setup(client, server);
    client.HTTPGet(server.MutualTLSURL("/quem"));
    EXPECT_EQ(client.HTTPResultCode(), 200);
    EXPECT_EQ(client.RespHTTP(), c.cn);
  }
}

TEST_F(VozuHTTPTLS, ChangingTheCertificateChangesTheIdentityOnTheNextRequest) {
  http.SetArquivoPFX(testing::SpedLegacyPFX());
  http.SetSenhaPFX(kSpedPassword);
  http.HTTPGet(server.MutualTLSURL("/quem"));
  EXPECT_EQ(http.RespHTTP(), kSpedCN);
  http.SetArquivoPFX("");
  http.SetCertificado(ReadFileBytes(server.File("client.crt")));
  http.SetChavePrivada(ReadFileBytes(server.File("client.key")));
  http.HTTPGet(server.MutualTLSURL("/quem"));
  EXPECT_EQ(http.RespHTTP(), kClientCN);
}

TEST_F(VozuHTTPTLS, UnreadableCredentialsRaiseBeforeAnythingIsSent) {
  http.SetArquivoPFX(testing::SpedLegacyPFX());
  http.SetSenhaPFX("errada");
  try {
    http.HTTPGet(server.MutualTLSURL("/quem"));
    ADD_FAILURE() << "no ESSLError";
  } catch (const ESSLError& e) {
    EXPECT_EQ(e.Message().rfind("Erro ao carregar o certificado PFX: Error: ", 0), 0u) << e.Message();
  }
  http.SetArquivoPFX("");
  http.SetCertificado("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
  http.SetArquivoChavePrivada(server.File("client.key"));
  try {
    http.HTTPGet(server.MutualTLSURL("/quem"));
    ADD_FAILURE() << "no ESSLError";
  } catch (const ESSLError& e) {
    EXPECT_EQ(e.Message().rfind("Erro ao carregar o certificado: Error: ", 0), 0u) << e.Message();
  }
  http.SetCertificado(ReadFileBytes(server.File("client.crt")));
  http.SetArquivoChavePrivada(server.File("client-enc.key"));
  try {
    http.HTTPGet(server.MutualTLSURL("/quem"));
    ADD_FAILURE() << "no ESSLError";
  } catch (const ESSLError& e) {
    EXPECT_EQ(e.Message().rfind("Erro ao carregar a chave privada: Error: ", 0), 0u) << e.Message();
  }
  // A missing file is the file routine's own error.
  http.SetArquivoPFX(server.File("nao-existe.pfx"));
  try {
    http.HTTPGet(server.MutualTLSURL("/quem"));
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo: " + server.File("nao-existe.pfx") + " não encontrado.");
  }
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace vero::foundation
