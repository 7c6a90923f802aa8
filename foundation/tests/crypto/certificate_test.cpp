// The certificate functions over the shared test certificates and over
// certificates made here by the openssl command, judged by openssl itself.

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/tests/crypto/CryptoTestTools.h"

namespace vero::foundation {
namespace {

using testing::NfseCert;
using testing::Quoted;
using testing::SpedCert;
using testing::TToolSandbox;
using testing::TX509Ptr;

// A zone with summer time in its history, so the offset of each moment counts.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    const char* old = getenv("TZ");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneGuard() {
    if (hadOld_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

TX509Ptr ReadPemCertificate(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free_all(bio);
  return TX509Ptr(cert);
}

std::string AfterEquals(const std::string& line) {
  std::string value = line.substr(line.find('=') + 1);
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

std::string WithoutColons(std::string text) {
  std::erase(text, ':');
  return text;
}

struct TCertFile {
  const char* what;
  std::filesystem::path file;
  const char* password;  // nullptr: a PEM certificate
};

void PrintTo(const TCertFile& c, std::ostream* os) { *os << c.file.filename().string(); }

class CertificateFieldsTest : public ::testing::TestWithParam<TCertFile> {
 protected:
  void SetUp() override {
    const TCertFile& c = GetParam();
    if (c.password == nullptr) {
      box.Must("cp " + Quoted(c.file) + " cert.pem");
      cert = ReadPemCertificate(box.Read("cert.pem"));
    } else {
      // The legacy files open only with the legacy provider, in the
      // library as in the command.
      box.Must("openssl pkcs12 -legacy -in " + Quoted(c.file) + " -passin pass:" + c.password +
               " -nokeys -clcerts | openssl x509 -out cert.pem");
      cert = testing::LoadPfxCertificate(c.file, c.password);
    }
    ASSERT_NE(cert, nullptr) << c.file;
  }

  std::string X509Cli(const std::string& options) { return box.Must("openssl x509 -in cert.pem -noout " + options); }

  // The moment openssl prints, as local time in yyyymmddhhnnss.
  std::string LocalTimeOf(const std::string& opensslDate) {
    return box.Must("date -d '" + opensslDate + "' +%Y%m%d%H%M%S").substr(0, 14);
  }

  TToolSandbox box;
  TX509Ptr cert;
};

TEST_P(CertificateFieldsTest, MatchOpensslX509) {
  EXPECT_EQ(CertDERAsBase64(cert.get()), box.Must("openssl x509 -in cert.pem -outform DER | openssl base64 -A"));
  EXPECT_EQ(CertSerialHex(cert.get()), AfterEquals(X509Cli("-serial")));
  EXPECT_EQ(CertSHA1Hex(cert.get()), WithoutColons(AfterEquals(X509Cli("-fingerprint -sha1"))));
  EXPECT_EQ(CertSubjectText(cert.get()), AfterEquals(X509Cli("-subject -nameopt sep_comma_plus_space,utf8")));
  EXPECT_EQ(CertIssuerText(cert.get()), AfterEquals(X509Cli("-issuer -nameopt sep_comma_plus_space,utf8")));
}

TEST_P(CertificateFieldsTest, DatesAreLocalTimes) {
  ZoneGuard zone("America/Sao_Paulo");
  EXPECT_EQ(rtl::FormatDateTime("yyyymmddhhnnss", CertStartDate(cert.get())),
            LocalTimeOf(AfterEquals(X509Cli("-startdate"))));
  EXPECT_EQ(rtl::FormatDateTime("yyyymmddhhnnss", CertExpiryDate(cert.get())),
            LocalTimeOf(AfterEquals(X509Cli("-enddate"))));
}

INSTANTIATE_TEST_SUITE_P(
    SharedCertificates, CertificateFieldsTest,
    ::testing::Values(TCertFile{"legacy", SpedCert("test_certificate.pfx"), "nfephp"},
                      TCertFile{"legacy_expired", SpedCert("expired_certificate.pfx"), "associacao"},
                      TCertFile{"aes", SpedCert("novo_test_certificate.pfx"), "nfephp"},
                      TCertFile{"aes_expired", SpedCert("novo_expired_certificate.pfx"), "associacao"},
                      TCertFile{"cnpj", SpedCert("cert_cnpj_06157250000116_senha_minhasenha.pfx"), "minhasenha"},
                      TCertFile{"cpf", SpedCert("cert_cpf_90483926086_minhasenha.pfx"), "minhasenha"},
                      TCertFile{"nfse", NfseCert("test.pfx"), "1234"},
                      TCertFile{"pem", NfseCert("certificate.crt"), nullptr}),
    [](const ::testing::TestParamInfo<TCertFile>& info) { return std::string(info.param.what); });

TEST(CertificateDates, BothTimeTypesAndTheMissingTime) {
  ZoneGuard zone("America/Sao_Paulo");
  TToolSandbox box;
  struct TCase {
    const char* asn1;   // UTCTime (13 characters) or GeneralizedTime (15)
    const char* utc;    // the same moment for the date command
  };
  const TCase cases[] = {
      {"980101120000Z", "1998-01-01 12:00:00 UTC"},    // summer time then: UTC-2
      {"491231235959Z", "2049-12-31 23:59:59 UTC"},
      {"500101000000Z", "1950-01-01 00:00:00 UTC"},
      {"101002030000Z", "2010-10-02 03:00:00 UTC"},
      {"20510615103000Z", "2051-06-15 10:30:00 UTC"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.asn1);
    TX509Ptr cert(X509_new());
    ASSERT_EQ(ASN1_TIME_set_string(X509_getm_notBefore(cert.get()), c.asn1), 1);
    ASSERT_EQ(ASN1_TIME_set_string(X509_getm_notAfter(cert.get()), c.asn1), 1);
    const std::string expected = box.Must(std::string("date -d '") + c.utc + "' +%Y%m%d%H%M%S").substr(0, 14);
    EXPECT_EQ(rtl::FormatDateTime("yyyymmddhhnnss", CertStartDate(cert.get())), expected);
    EXPECT_EQ(rtl::FormatDateTime("yyyymmddhhnnss", CertExpiryDate(cert.get())), expected);
  }

  TX509Ptr empty(X509_new());
  EXPECT_EQ(CertStartDate(empty.get()), 0);
  EXPECT_EQ(CertExpiryDate(empty.get()), 0);
  EXPECT_EQ(CertStartDate(nullptr), 0);
}

TEST(CertificateFields, NoCertificateGivesEmptyTexts) {
  EXPECT_EQ(CertDERAsBase64(nullptr), "");
  EXPECT_EQ(CertSerialHex(nullptr), "");
  EXPECT_EQ(CertSHA1Hex(nullptr), "");
  EXPECT_EQ(CertSubjectText(nullptr), "");
  EXPECT_EQ(CertIssuerText(nullptr), "");
  EXPECT_EQ(CertHolderTaxId(nullptr), "");
}

// Self-signed certificates with the extensions of each case.
class MadeCertificates : public ::testing::Test {
 protected:
  TX509Ptr Make(const std::vector<std::string>& extensions) {
    std::string command = "openssl req -x509 -new -key " + Quoted(NfseCert("private.key")) +
                          " -subj /CN=Teste -days 30 -out made.pem";
    for (const std::string& e : extensions) command += " -addext '" + e + "'";
    box.Must(command);
    return ReadPemCertificate(box.Read("made.pem"));
  }

  TToolSandbox box;
};

TEST_F(MadeCertificates, HolderTaxIdFromTheIcpBrasilOtherNames) {
  const std::string cpfData = "12101985" "90483926086" "12345678901" "000000001234567" "SSPSP12345";
  struct TCase {
    const char* what;
    std::vector<std::string> extensions;
    const char* expected;
  };
  const TCase cases[] = {
      {"CNPJ in an OCTET STRING", {"subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:06157250000116"},
       "06157250000116"},
      {"CNPJ in a UTF8String", {"subjectAltName=otherName:2.16.76.1.3.3;UTF8:06157250000116"}, "06157250000116"},
      {"CNPJ longer than 14", {"subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:0615725000011699"},
       "06157250000116"},
      {"CPF after the birth date", {"subjectAltName=otherName:2.16.76.1.3.1;OCTETSTRING:" + cpfData},
       "90483926086"},
      {"CNPJ before CPF",
       {"subjectAltName=otherName:2.16.76.1.3.1;OCTETSTRING:" + cpfData +
        ",otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181"},
       "11222333000181"},
      {"e-mail only", {"subjectAltName=email:a@b.com.br"}, ""},
      {"identifier as an extension of its own", {"2.16.76.1.3.3=ASN1:UTF8String:06157250000116"}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TX509Ptr cert = Make(c.extensions);
    ASSERT_NE(cert, nullptr);
    EXPECT_EQ(CertHolderTaxId(cert.get()), c.expected);
  }
}

TEST(CertificateFields, SharedTestCertificatesCarryTheirIdsOutsideTheOtherNames) {
  // These put 2.16.76.1.3.3 and 2.16.76.1.3.1 in extensions of their own,
  // where the value does not follow the other-name tag.
  for (const auto& [file, password] : {std::pair{"cert_cnpj_06157250000116_senha_minhasenha.pfx", "minhasenha"},
                                       std::pair{"cert_cpf_90483926086_minhasenha.pfx", "minhasenha"}}) {
    TX509Ptr cert = testing::LoadPfxCertificate(SpedCert(file), password);
    ASSERT_NE(cert, nullptr);
    EXPECT_EQ(CertHolderTaxId(cert.get()), "") << file;
  }
}

TEST_F(MadeCertificates, ExtensionValueAfterAMarkerStaysInsideTheExtension) {
  const std::string marker = "\x01\x03\x03\xA0";
  struct TCase {
    const char* der;  // the extension's bytes
    std::string expected;
  };
  const TCase cases[] = {
      {"0102010303A0033132330405", "123"},
      {"010303A00504024142FF", "AB"},   // an OCTET STRING is unwrapped
      {"010303A0FF3132", "12"},         // declared length past the end
      {"010303A00304FF41", "A"},        // inner length past the end
      {"010303A00104", ""},             // inner OCTET STRING without length
      {"010303A0", ""},                 // nothing after the marker
      {"010303A1023132", ""},           // another tag: no marker
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.der);
    TX509Ptr cert = Make({std::string("1.2.3.4=DER:") + c.der});
    ASSERT_NE(cert, nullptr);
    EXPECT_EQ(CertExtensionValueAfter(cert.get(), marker), c.expected);
  }
}

}  // namespace
}  // namespace vero::foundation
