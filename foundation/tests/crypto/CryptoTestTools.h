#pragma once
// The openssl command as the judge of digests, signatures and certificate
// fields: bytes are kept in a temporary folder that disappears with the
// object. Also loads the shared test certificates in-process.

#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::foundation::testing {

using vero::testsupport::ReadWholeFile;
using vero::testsupport::TToolResult;

inline std::filesystem::path TestCertsDir() {
  std::filesystem::path dir = std::filesystem::path(VERO_TESTDATA_DIR) / "test-certs";
  if (!std::filesystem::is_directory(dir)) throw std::runtime_error("test data missing: " + dir.string());
  return dir;
}
inline std::filesystem::path SpedCert(const std::string& name) {
  return TestCertsDir() / "nfephp-org+sped-nfe/tests/fixtures/certs" / name;
}
inline std::filesystem::path NfseCert(const std::string& name) {
  return TestCertsDir() / "nfse-nacional+nfse-php/tests/fixtures/certs" / name;
}

// The crypto tests' sandbox: the shared one under a name of its own.
class TToolSandbox : public vero::testsupport::TToolSandbox {
 public:
  TToolSandbox() : vero::testsupport::TToolSandbox("vero-crypto") {}
};

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

struct TX509Deleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using TX509Ptr = std::unique_ptr<X509, TX509Deleter>;

// The certificate of a PKCS#12 file, read by the linked library (the legacy
// ones open only after PrepareOpenSSL).
inline TX509Ptr LoadPfxCertificate(const std::filesystem::path& file, const std::string& password) {
  PrepareOpenSSL();
  const std::string bytes = ReadWholeFile(file);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(bytes.size()));
  if (p12 == nullptr) return nullptr;
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  const int ok = PKCS12_parse(p12, password.c_str(), &key, &cert, nullptr);
  PKCS12_free(p12);
  EVP_PKEY_free(key);
  if (ok != 1) {
    X509_free(cert);
    return nullptr;
  }
  return TX509Ptr(cert);
}

}  // namespace vero::foundation::testing
