// Settings of the HTTP component that need no exchange, and what the
// certificate settings hand to the TLS layer (read back from the socket).

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "foundation/http/VozuSocket.h"

namespace vero::foundation {
namespace {

using namespace std::string_literals;

TEST(VozuHTTPSettings, CreatedWithTheDocumentedDefaults) {
  TVozuHTTP http;
  EXPECT_EQ(http.TimeOut(), 90000);
  EXPECT_EQ(http.NivelLog(), 0);
  EXPECT_TRUE(http.ContentsEncodingCompress().empty());
  EXPECT_EQ(http.ProxyHost(), "");
  EXPECT_EQ(http.ArquivoPFX(), "");
  EXPECT_EQ(http.SenhaPFX(), "");
  EXPECT_EQ(http.HTTPResultCode(), 0);
  EXPECT_FALSE(http.RespIsUTF8());
  EXPECT_EQ(http.HTTPSend().MimeType(), "text/html");
}

// Each content setting and its file setting empty each other.
struct TPairCase {
  const char* name;
  void (TVozuHTTP::*setContent)(const std::string&);
  const std::string& (TVozuHTTP::*content)() const;
  void (TVozuHTTP::*setFile)(const std::string&);
  const std::string& (TVozuHTTP::*file)() const;
};

const TPairCase kPairs[] = {
    {"certificado", &TVozuHTTP::SetCertificado, &TVozuHTTP::Certificado, &TVozuHTTP::SetArquivoCertificado,
     &TVozuHTTP::ArquivoCertificado},
    {"chave", &TVozuHTTP::SetChavePrivada, &TVozuHTTP::ChavePrivada, &TVozuHTTP::SetArquivoChavePrivada,
     &TVozuHTTP::ArquivoChavePrivada},
    {"pfx", &TVozuHTTP::SetPFX, &TVozuHTTP::PFX, &TVozuHTTP::SetArquivoPFX, &TVozuHTTP::ArquivoPFX},
};

TEST(VozuHTTPSettings, ContentAndFileSettingsExcludeEachOther) {
  for (const auto& p : kPairs) {
    SCOPED_TRACE(p.name);
    TVozuHTTP http;
    (http.*p.setFile)("/certs/a.bin");
    EXPECT_EQ((http.*p.file)(), "/certs/a.bin");
    (http.*p.setContent)("\x30\x82\x01\x00"s);
    EXPECT_EQ((http.*p.content)(), "\x30\x82\x01\x00"s);
    EXPECT_EQ((http.*p.file)(), "");
    (http.*p.setFile)("/certs/b.bin");
    EXPECT_EQ((http.*p.content)(), "");
    EXPECT_EQ((http.*p.file)(), "/certs/b.bin");
  }
  // The pairs are independent of each other.
  TVozuHTTP http;
  http.SetArquivoPFX("x.pfx");
  http.SetCertificado("c");
  http.SetChavePrivada("k");
  EXPECT_EQ(http.ArquivoPFX(), "x.pfx");
  EXPECT_EQ(http.Certificado(), "c");
  EXPECT_EQ(http.ChavePrivada(), "k");
}

// Reads the enciphered password and its key.
class TSenhaProbe : public TVozuHTTP {
 public:
  const std::string& Cifrada() const { return fSenhaPFXCifrada; }
  const std::string& Chave() const { return fChaveSenhaPFX; }
};

TEST(VozuHTTPSettings, PFXPasswordIsHeldEncipheredAndReadsBack) {
  TSenhaProbe http;
  const std::string senha = "minha senha \xC3\xA9 longa";
  http.SetSenhaPFX(senha);
  EXPECT_EQ(http.SenhaPFX(), senha);
  EXPECT_EQ(http.Cifrada().size(), senha.size());
  EXPECT_NE(http.Cifrada(), senha);
  // The key is the time of day, "hhnnsszzz".
  ASSERT_EQ(http.Chave().size(), 9u);
  EXPECT_EQ(http.Chave().find_first_not_of("0123456789"), std::string::npos);
  http.SetSenhaPFX("");
  EXPECT_EQ(http.SenhaPFX(), "");
}

TEST(VozuHTTPSettings, SettingTheSamePasswordTwiceKeepsTheKey) {
  TSenhaProbe http;
  http.SetSenhaPFX("nfephp");
  const std::string key = http.Chave();
  const std::string cipher = http.Cifrada();
  usleep(3000);  // a new key now would be another millisecond's
  http.SetSenhaPFX("nfephp");
  EXPECT_EQ(http.Chave(), key);
  EXPECT_EQ(http.Cifrada(), cipher);
  EXPECT_EQ(http.SenhaPFX(), "nfephp");
  http.SetSenhaPFX("outra");
  EXPECT_NE(http.Chave(), key);
  EXPECT_EQ(http.SenhaPFX(), "outra");
}

TEST(VozuHTTPSettings, AjustaParamEncodesTheAnsiText) {
  TVozuHTTP http;
  EXPECT_EQ(http.AjustaParam(""), "");
  EXPECT_EQ(http.AjustaParam("S\xC3\xA3o Paulo/SP"), "S%E3o%20Paulo%2FSP");
  EXPECT_EQ(http.AjustaParam("a&b=c"), "a%26b%3Dc");
}

TEST(VozuHTTPSettings, ProxySettingsGoStraightToTheHTTPObject) {
  TVozuHTTP http;
  http.SetProxyHost("proxy.local");
  http.SetProxyPort("3128");
  http.SetProxyUser("u");
  http.SetProxyPass("p");
  EXPECT_EQ(http.HTTPSend().ProxyHost(), "proxy.local");
  EXPECT_EQ(http.HTTPSend().ProxyPort(), "3128");
  EXPECT_EQ(http.HTTPSend().ProxyUser(), "u");
  EXPECT_EQ(http.HTTPSend().ProxyPass(), "p");
  http.HTTPSend().SetProxyHost("");
  EXPECT_EQ(http.ProxyHost(), "");
}

}  // namespace
}  // namespace vero::foundation
