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

namespace vero::foundation::testing {

struct TToolResult {
  int exitCode;
  std::string output;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

class TToolSandbox {
 public:
  TToolSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vero-crypto-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
  }
  ~TToolSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TToolSandbox(const TToolSandbox&) = delete;
  TToolSandbox& operator=(const TToolSandbox&) = delete;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }

  std::string Read(const std::string& name) const { return ReadWholeFile(Path(name)); }

  // Runs a shell command inside the folder; its standard output is answered.
  TToolResult Run(const std::string& command) const {
    const std::string line = "cd '" + dir_.string() + "' && ( " + command + " ) > tool-out.bin 2> tool-err.txt";
    const int status = std::system(line.c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, Read("tool-out.bin")};
  }

  // Like Run, but a failing command fails the test with its error output.
  std::string Must(const std::string& command) const {
    TToolResult r = Run(command);
    if (r.exitCode != 0) throw std::runtime_error(command + " failed: " + Read("tool-err.txt"));
    return r.output;
  }

 private:
  std::filesystem::path dir_;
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
