// The digest and signing component, judged by the openssl command.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/tests/crypto/CryptoTestTools.h"

namespace vero::foundation {
namespace {

using testing::NfseCert;
using testing::Quoted;
using testing::SpedCert;
using testing::TToolSandbox;

const char kLegacyProviders[] = "-provider default -provider legacy";

std::string AllByteValues(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return s;
}

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : bytes) {
    r += digits[c >> 4];
    r += digits[c & 15];
  }
  return r;
}

std::string ExceptionText(const std::function<void()>& action) {
  try {
    action();
  } catch (const EVozuOpenSSLException& e) {
    return e.Message();
  }
  return "(no EVozuOpenSSLException)";
}

// ---- digests ----

struct TDigestCase {
  TVozuOpenSSLAlgorithm algorithm;
  const char* cliName;  // nullptr: the algorithm is gone from OpenSSL
};

void PrintTo(const TDigestCase& c, std::ostream* os) { *os << OpenSSLAlgorithmName(c.algorithm); }

class DigestTextTest : public ::testing::TestWithParam<TDigestCase> {};

TEST_P(DigestTextTest, EveryOutputFormMatchesOpensslDgst) {
  const TDigestCase& c = GetParam();
  TToolSandbox box;
  TVozuOpenSSLUtils utils;
  const std::string name(OpenSSLAlgorithmName(c.algorithm));

  // An algorithm the CLI does not know is one the library does not know either.
  box.Write("probe.bin", "abc");
  const bool known =
      c.cliName != nullptr &&
      box.Run(std::string("openssl dgst ") + kLegacyProviders + " -" + c.cliName + " probe.bin").exitCode == 0;
  if (!known) {
    EXPECT_EQ(ExceptionText([&] { utils.DigestText("abc", c.algorithm, TVozuDigestOutput::dgoHex); }),
              "Algorithm " + name + " not found in OpenSSL");
    return;
  }

  const std::vector<std::string> inputs = {"abc", "", AllByteValues(2500), AllByteValues(100000)};
  for (size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(name + " input " + std::to_string(i));
    box.Write("in.bin", inputs[i]);
    const std::string raw = box.Must(std::string("openssl dgst ") + kLegacyProviders + " -" + c.cliName +
                                     " -binary in.bin > d.bin; cat d.bin");
    const std::string b64 = box.Must("openssl base64 -A -in d.bin");
    EXPECT_EQ(utils.DigestText(inputs[i], c.algorithm, TVozuDigestOutput::dgoBinary), raw);
    EXPECT_EQ(utils.DigestText(inputs[i], c.algorithm, TVozuDigestOutput::dgoHex), ToHex(raw));
    EXPECT_EQ(utils.DigestText(inputs[i], c.algorithm, TVozuDigestOutput::dgoBase64), b64);
  }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, DigestTextTest,
                         ::testing::Values(TDigestCase{TVozuOpenSSLAlgorithm::algMD2, "md2"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algMD4, "md4"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algMD5, "md5"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algRMD160, "rmd160"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algSHA, nullptr},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algSHA1, "sha1"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algSHA256, "sha256"},
                                           TDigestCase{TVozuOpenSSLAlgorithm::algSHA512, "sha512"}),
                         [](const ::testing::TestParamInfo<TDigestCase>& info) {
                           return std::string(OpenSSLAlgorithmName(info.param.algorithm));
                         });

TEST(DigestText, Sha256OfAbcIsTheKnownValueInHexAndBase64) {
  TVozuOpenSSLUtils utils;
  EXPECT_EQ(utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoHex),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoBase64),
            "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(DigestStream, ReadsAFileStreamFromItsStartWhateverItsPosition) {
  TToolSandbox box;
  const std::string path = box.Write("big.bin", AllByteValues(200000));
  const std::string expected = box.Must("openssl dgst -sha512 -binary big.bin");

  std::ifstream file(path, std::ios::binary);
  file.seekg(12345);
  TVozuOpenSSLUtils utils;
  utils.SetBufferSize(4096);
  EXPECT_EQ(utils.DigestStream(file, TVozuOpenSSLAlgorithm::algSHA512, TVozuDigestOutput::dgoBinary), expected);
  // A stream already read to its end is digested whole all the same.
  EXPECT_EQ(utils.DigestStream(file, TVozuOpenSSLAlgorithm::algSHA512, TVozuDigestOutput::dgoBinary), expected);
}

// ---- buffer and progress ----

TEST(BufferSize, StartsAt32768AndNeverGoesBelow1024) {
  TVozuOpenSSLUtils utils;
  EXPECT_EQ(utils.BufferSize(), 32768);
  const std::pair<int32_t, int32_t> cases[] = {{100, 1024}, {1023, 1024}, {1024, 1024}, {5000, 5000}, {-5, 1024}};
  for (const auto& [set, stored] : cases) {
    utils.SetBufferSize(set);
    EXPECT_EQ(utils.BufferSize(), stored) << "set " << set;
  }
}

TEST(OnProgress, ReportsTheStartAndEveryChunk) {
  struct TCase {
    size_t size;
    std::vector<std::pair<int64_t, int64_t>> calls;
  };
  const TCase cases[] = {
      {0, {{0, 0}}},
      {2500, {{0, 2500}, {1024, 2500}, {2048, 2500}, {2500, 2500}}},
      {2048, {{0, 2048}, {1024, 2048}, {2048, 2048}}},
  };
  for (const TCase& c : cases) {
    TVozuOpenSSLUtils utils;
    utils.SetBufferSize(100);
    std::vector<std::pair<int64_t, int64_t>> seen;
    utils.OnProgress = [&](int64_t pos, int64_t total) { seen.emplace_back(pos, total); };
    utils.DigestText(std::string(c.size, 'x'), TVozuOpenSSLAlgorithm::algSHA1, TVozuDigestOutput::dgoHex);
    EXPECT_EQ(seen, c.calls) << "size " << c.size;
  }
}

// ---- keys and signatures ----

class SigningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.Must("openssl pkey -in " + Quoted(NfseCert("private.key")) + " -pubout -out pub.pem");
    plainKey = testing::ReadWholeFile(NfseCert("private.key"));
  }

  // The signature openssl makes with the same key, and whether it verifies ours.
  std::string CliSignature(const char* alg, const std::string& data) {
    box.Write("data.bin", data);
    return box.Must(std::string("openssl dgst -") + alg + " -sign " + Quoted(NfseCert("private.key")) +
                    " -binary data.bin");
  }
  bool CliVerifies(const char* alg, const std::string& data, const std::string& signature,
                   const std::string& pubKey = "pub.pem") {
    box.Write("data.bin", data);
    box.Write("sig.bin", signature);
    testing::TToolResult r =
        box.Run(std::string("openssl dgst -") + alg + " -verify " + pubKey + " -signature sig.bin data.bin");
    return r.exitCode == 0 && r.output == "Verified OK\n";
  }

  TToolSandbox box;
  std::string plainKey;
};

TEST_F(SigningTest, SignaturesMatchAndVerifyWithOpenssl) {
  const std::pair<TVozuOpenSSLAlgorithm, const char*> algorithms[] = {
      {TVozuOpenSSLAlgorithm::algSHA256, "sha256"},
      {TVozuOpenSSLAlgorithm::algSHA1, "sha1"},
      {TVozuOpenSSLAlgorithm::algSHA512, "sha512"},
      {TVozuOpenSSLAlgorithm::algMD5, "md5"},
  };
  TVozuOpenSSLUtils utils;
  utils.LoadPrivateKeyPEM(plainKey);
  const std::string data = "{\"alg\":\"RS256\"}." + AllByteValues(70000);
  for (const auto& [algorithm, cli] : algorithms) {
    SCOPED_TRACE(cli);
    const std::string signature = utils.DigestText(data, algorithm, TVozuDigestOutput::dgoBinary, true);
    EXPECT_EQ(signature.size(), 256u);
    EXPECT_TRUE(CliVerifies(cli, data, signature));
    // PKCS#1 v1.5 is deterministic: the same key signs the same bytes.
    EXPECT_EQ(signature, CliSignature(cli, data));
    box.Write("s.bin", signature);
    EXPECT_EQ(utils.DigestText(data, algorithm, TVozuDigestOutput::dgoBase64, true),
              box.Must("openssl base64 -A -in s.bin"));
    EXPECT_EQ(utils.DigestText(data, algorithm, TVozuDigestOutput::dgoHex, true), ToHex(signature));
  }
}

TEST_F(SigningTest, KeyOfALegacyPkcs12FileSigns) {
  const std::string pfx = Quoted(SpedCert("test_certificate.pfx"));
  const std::string keyPem = box.Must("openssl pkcs12 -legacy -in " + pfx + " -passin pass:nfephp -nocerts -nodes");
  box.Must("openssl pkcs12 -legacy -in " + pfx +
           " -passin pass:nfephp -nokeys -clcerts | openssl x509 -pubkey -noout > legacy-pub.pem");

  TVozuOpenSSLUtils utils;
  utils.LoadPrivateKeyPEM(keyPem);
  const std::string signature =
      utils.DigestText("header.payload", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoBinary, true);
  EXPECT_TRUE(CliVerifies("sha256", "header.payload", signature, "legacy-pub.pem"));
  EXPECT_FALSE(CliVerifies("sha256", "header.payload", signature, "pub.pem"));
}

TEST_F(SigningTest, LoadPrivateKeyPEMReadsEveryFormAndRefusesBadOnes) {
  const std::string pkcs8 = box.Must("openssl pkcs8 -topk8 -in " + Quoted(NfseCert("private.key")) +
                                     " -v2 aes-256-cbc -passout pass:segredo");
  const std::string traditional =
      box.Must("openssl rsa -in " + Quoted(NfseCert("private.key")) + " -aes128 -traditional -passout pass:segredo");
  std::string crlf;
  for (char c : plainKey) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  struct TCase {
    const char* what;
    std::string pem;
    std::string password;
    bool loads;
  };
  const TCase cases[] = {
      {"plain", plainKey, "", true},
      {"plain, password ignored", plainKey, "qualquer", true},
      {"Windows line breaks and blanks around", "  \r\n" + crlf + "\r\n \t", "", true},
      {"encrypted PKCS#8", pkcs8, "segredo", true},
      {"encrypted PKCS#8, wrong password", pkcs8, "errada", false},
      {"encrypted traditional", traditional, "segredo", true},
      {"encrypted traditional, wrong password", traditional, "errada", false},
      {"encrypted traditional, no password", traditional, "", false},
      {"not a key", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n", "", false},
      {"empty", "", "", false},
  };
  const std::string reference = CliSignature("sha256", "abc");
  const std::regex failure("Error loading Private Key\r\nError: ([0-9]+) - error:([0-9A-F]{8}):.*");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TVozuOpenSSLUtils utils;
    utils.LoadPrivateKeyPEM(plainKey);
    if (c.loads) {
      utils.LoadPrivateKeyPEM(c.pem, c.password);
      EXPECT_EQ(utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoBinary, true),
                reference);
      continue;
    }
    const std::string message = ExceptionText([&] { utils.LoadPrivateKeyPEM(c.pem, c.password); });
    std::smatch m;
    ASSERT_TRUE(std::regex_match(message, m, failure)) << message;
    // The number and the text describe the same error.
    EXPECT_EQ(std::stoul(m[1].str()), std::stoul(m[2].str(), nullptr, 16));
    // The key loaded before is gone.
    EXPECT_EQ(utils.PrivateKey(), nullptr);
  }
}

TEST_F(SigningTest, SigningWithoutAKeyAsksForItFirst) {
  const std::string reference = CliSignature("sha256", "abc");
  struct TCase {
    const char* what;
    bool handler;
    bool handlerLoads;
  };
  const TCase cases[] = {
      {"no handler", false, false}, {"handler loads nothing", true, false}, {"handler loads", true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TVozuOpenSSLUtils utils;
    std::vector<TVozuOpenSSLCredential> asked;
    if (c.handler)
      utils.OnNeedCredentials = [&](TVozuOpenSSLCredential needed) {
        asked.push_back(needed);
        if (c.handlerLoads) utils.LoadPrivateKeyPEM(plainKey);
      };
    auto sign = [&] {
      return utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoBinary, true);
    };
    if (c.handlerLoads) {
      EXPECT_EQ(sign(), reference);
      // With the key in place the handler is not asked again.
      EXPECT_EQ(sign(), reference);
    } else {
      EXPECT_EQ(ExceptionText([&] { sign(); }), "Private Key not loaded");
    }
    EXPECT_EQ(asked, c.handler ? std::vector<TVozuOpenSSLCredential>{TVozuOpenSSLCredential::crePrivKey}
                               : std::vector<TVozuOpenSSLCredential>{});
  }
}

TEST_F(SigningTest, ReleasedKeyNoLongerSigns) {
  TVozuOpenSSLUtils utils;
  utils.LoadPrivateKeyPEM(plainKey);
  ASSERT_NE(utils.PrivateKey(), nullptr);
  utils.ReleaseKeys();
  EXPECT_EQ(utils.PrivateKey(), nullptr);
  EXPECT_EQ(
      ExceptionText([&] { utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA1, TVozuDigestOutput::dgoHex, true); }),
      "Private Key not loaded");
  // A plain digest needs no key.
  EXPECT_EQ(utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA1, TVozuDigestOutput::dgoHex),
            "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Signing, KeyAbove8192BitsGivesNoSignatureInsteadOfOverrunningTheBuffer) {
  TVozuOpenSSLUtils utils;
  utils.LoadPrivateKeyPEM(
      testing::ReadWholeFile(std::string(VERO_TEST_SOURCE_DIR) + "/fixtures/rsa_8200_bits_key.pem"));
  EXPECT_EQ(utils.DigestText("abc", TVozuOpenSSLAlgorithm::algSHA256, TVozuDigestOutput::dgoBase64, true), "");
}

// ---- library version ----

TEST(LibraryVersion, IsTheLinkedLibraryInTheBindingsForm) {
  TToolSandbox box;
  // "OpenSSL 3.0.19 27 Jan 2026 (Library: OpenSSL 3.0.19 27 Jan 2026)"
  const std::string text = box.Must("openssl version -v");
  // The library's own version when the command names it, else the command's.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Library: OpenSSL (\d+)\.(\d+)\.(\d+))")) ||
              std::regex_search(text, m, std::regex(R"(^OpenSSL (\d+)\.(\d+)\.(\d+))")))
      << text;
  char expected[32];
  std::snprintf(expected, sizeof expected, "%02X.%02X.00.%02X0", std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]));

  TVozuOpenSSLUtils utils;
  EXPECT_EQ(utils.LibraryVersion(), expected);
  EXPECT_FALSE(utils.IsPre110Library());
}

}  // namespace
}  // namespace vero::foundation
