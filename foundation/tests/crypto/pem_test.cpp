// PEM text helpers, BIO reading and the last-error text.

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <string>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/tests/crypto/CryptoTestTools.h"

namespace vero::foundation {
namespace {

using testing::NfseCert;
using testing::Quoted;
using testing::ReadWholeFile;
using testing::TToolSandbox;

std::string WithLineBreak(const std::string& text, const std::string& lineBreak) {
  std::string r;
  for (char c : text) r += c == '\n' ? lineBreak : std::string(1, c);
  return r;
}

TEST(HasPEMMarkers, NeedsBeginThenEnd) {
  const std::pair<const char*, bool> cases[] = {
      {"-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n", true},
      {"BEGINEND", true},
      {"END ... BEGIN", false},
      {"END BEGIN END", true},
      {"-----BEGIN CERTIFICATE-----\nMIIB", false},
      {"-----begin certificate-----\n-----end certificate-----", false},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(HasPEMMarkers(text), expected) << text;
}

class DecodePEMBodyTest : public ::testing::Test {
 protected:
  TToolSandbox box;
};

TEST_F(DecodePEMBodyTest, CertificateWithAnyLineBreakGivesItsDER) {
  const std::string pem = ReadWholeFile(NfseCert("certificate.crt"));
  const std::string der = box.Must("openssl x509 -in " + Quoted(NfseCert("certificate.crt")) + " -outform DER");
  ASSERT_FALSE(der.empty());
  for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(lineBreak[0] == '\n' ? "LF" : lineBreak[1] == '\n' ? "CR LF" : "CR");
    EXPECT_EQ(DecodePEMBody(WithLineBreak(pem, lineBreak)), der);
  }
  // Without an end line everything after the begin line is taken, and a
  // final line break adds no blank line.
  EXPECT_EQ(DecodePEMBody("-----BEGIN CERTIFICATE-----\nTEND\n"), box.Must("echo TEND | openssl base64 -d"));
  // Only the first block is taken; text around it does not matter.
  const std::string other = box.Must("openssl x509 -in " + Quoted(NfseCert("certificate.crt")) +
                                     " -outform PEM | openssl x509 -pubkey -noout");
  EXPECT_EQ(DecodePEMBody("Bag Attributes\r\n" + WithLineBreak(pem, "\r\n") + pem + other), der);
}

TEST_F(DecodePEMBodyTest, PrivateKeyBlocksGiveTheirBody) {
  const std::string key = Quoted(NfseCert("private.key"));
  // "BEGIN PRIVATE KEY": the PKCS#8 structure.
  EXPECT_EQ(DecodePEMBody(ReadWholeFile(NfseCert("private.key"))),
            box.Must("openssl pkcs8 -topk8 -nocrypt -in " + key + " -outform DER"));
  // "BEGIN RSA PRIVATE KEY": the PKCS#1 structure.
  EXPECT_EQ(DecodePEMBody(box.Must("openssl rsa -in " + key + " -traditional")),
            box.Must("openssl rsa -in " + key + " -traditional -outform DER"));
  // An encrypted block: the header lines before the blank line are dropped.
  const std::string encrypted = box.Must("openssl rsa -in " + key + " -traditional -aes128 -passout pass:x");
  ASSERT_NE(encrypted.find("DEK-Info:"), std::string::npos);
  box.Write("enc.pem", encrypted);
  EXPECT_EQ(DecodePEMBody(encrypted), box.Must("sed '1,/^$/d;/-----END/d' enc.pem | openssl base64 -d"));
}

TEST(DecodePEMBody, WithoutAKnownBlockIsEmpty) {
  const char* cases[] = {
      "",
      "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA",
      "-----BEGIN PUBLIC KEY-----\nMIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8A\n-----END PUBLIC KEY-----\n",
      "-----END CERTIFICATE-----\nTUlJ\n-----BEGIN CERTIFICATE-----\n",
  };
  for (const char* text : cases) EXPECT_EQ(DecodePEMBody(text), "") << text;
}

TEST(ReadBioText, ReadsEverythingInPieces) {
  std::string bytes(5000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_NE(bio, nullptr);
  EXPECT_EQ(ReadBioText(bio), bytes);
  EXPECT_EQ(ReadBioText(bio), "");
  BIO_free_all(bio);
  EXPECT_EQ(ReadBioText(nullptr), "");
}

TEST(LastOpenSSLErrorText, GivesTheOldestErrorAsOpensslNamesIt) {
  PrepareOpenSSL();
  ERR_clear_error();
  ERR_raise(ERR_LIB_PEM, PEM_R_NO_START_LINE);
  ERR_raise(ERR_LIB_PEM, PEM_R_BAD_PASSWORD_READ);
  const unsigned long first = ERR_PACK(ERR_LIB_PEM, 0, PEM_R_NO_START_LINE);
  TToolSandbox box;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08lX", first);
  const std::string name = box.Must(std::string("openssl errstr ") + hex);  // "error:0480006C:PEM routines::..."

  EXPECT_EQ(LastOpenSSLErrorText() + "\n", "Error: " + std::to_string(first) + " - " + name);
  EXPECT_EQ(LastOpenSSLErrorText(),
            "Error: " + std::to_string(ERR_PACK(ERR_LIB_PEM, 0, PEM_R_BAD_PASSWORD_READ)) +
                " - error:04800068:PEM routines::bad password read");
  EXPECT_EQ(LastOpenSSLErrorText(), "Error: 0 - error:00000000:lib(0)::reason(0)");
}

}  // namespace
}  // namespace vero::foundation
