/*
 * Gives tests one shared HTTP endpoint that they can script and then inspect, using files in a
 * temporary folder to pass answers in and records out. Building the server object makes the key
 * material first and then launches the Python process, which is given the folder and reports three
 * ports. After that a test calls SetRoutes, lets its client make the exchanges and reads Requests
 * to see what arrived. Every test in the program works on the same instance, so one that needs a
 * known state sets its routes before it starts.
 */
#pragma once
// The local test server of the HTTP client tests: a scripted Python server
// on 127.0.0.1 (plain, TLS, TLS with client certificate), with a test CA,
// server and client certificates made by the openssl command in a temporary
// folder. Started once per test program, on first use.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/ProcessoServidor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::foundation::testing {

// A file that cannot be opened gives an empty string, so a record file that does not exist yet
// reads as no requests.
inline std::string ReadFileBytes(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The stream closes on return, so the data is in place before the next
// command or process looks for it.
inline void WriteFileBytes(const std::string& APath, const std::string& AData) {
  std::ofstream out(APath, std::ios::binary | std::ios::trunc);
  out << AData;
}

// Runs a shell command; its output goes to a log file beside it.
inline void RunChecked(const std::string& ACommand, const std::string& ALog) {
  // In a chain such as "cd x && openssl ..." the redirection belongs to the last command alone.
  // The log is appended to, so one file collects the output of the whole sequence.
  const std::string cmd = ACommand + " >>'" + ALog + "' 2>&1";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("command failed: " + ACommand);
}

// The shared sandbox under the names the server helpers use.
class TTempDir : public vero::testsupport::TToolSandbox {
 public:
  TTempDir() : TToolSandbox("vero-http") {}
  std::string Path() const { return Dir().string(); }
  // The qualified name is needed because the Path() above hides the base class's one-argument
  // Path.
  std::string File(const std::string& AName) const { return TToolSandbox::Path(AName); }
};

inline std::string TestCertsDir() { return std::string(VERO_TESTDATA_DIR) + "/test-certs"; }
inline std::string SpedLegacyPFX() {
  return TestCertsDir() + "/nfephp-org+sped-nfe/tests/fixtures/certs/test_certificate.pfx";
}
inline std::string SpedModernPFX() {
  return TestCertsDir() + "/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
}
// Also opens the legacy PFX when MakeCertificates extracts its certificate.
inline constexpr const char* kSpedPassword = "nfephp";
inline constexpr const char* kSpedCN = "SPED Projects in PHP";
inline constexpr const char* kClientCN = "Cliente Vero";
// Goes into the openssl command lines without quotes, so it must hold no character that is special
// to the shell.
inline constexpr const char* kClientPassword = "segredo";

class THttpTestServer {
 public:
  static THttpTestServer& Instance() {
    // Built on the first call and destroyed at program exit. If the constructor throws, the next
    // call tries to build it again.
    static THttpTestServer server;
    return server;
  }

  // Files made at start: ca.crt, client.crt, client.key (PKCS#8 PEM),
  // client.der, client.key.der (PKCS#8 DER), client-enc.key (kClientPassword),
  // client.pfx (kClientPassword).
  std::string File(const std::string& AName) const { return dir_.File(AName); }

  // The indexes follow the order of the reported ports: plain, TLS, TLS with client certificate.
  int PlainPort() const { return process_->Porta(0); }
  int TLSPort() const { return process_->Porta(1); }
  int MutualTLSPort() const { return process_->Porta(2); }
  // The path is appended as it stands, so it must begin with a slash.
  std::string PlainURL(const std::string& APath = "/") const { return Base("http", "127.0.0.1", PlainPort()) + APath; }
  // The certificate's subjectAltName lists this same IP address, which lets a client that checks
  // the host name accept it.
  std::string TLSURL(const std::string& APath = "/") const { return Base("https", "127.0.0.1", TLSPort()) + APath; }
  std::string MutualTLSURL(const std::string& APath = "/") const {
    return Base("https", "127.0.0.1", MutualTLSPort()) + APath;
  }

  // Replaces the scripted answers and forgets the recorded requests.
  void SetRoutes(const nlohmann::json& ARoutes) {
    // Written under another name and then renamed within the folder, so a reader of routes.json
    // finds the old or the new answers, never half a file.
    WriteFileBytes(dir_.File("routes.json.tmp"), ARoutes.dump());
    std::filesystem::rename(dir_.File("routes.json.tmp"), dir_.File("routes.json"));
    // Earlier records are gone from here on, so a test reads Requests before it sets the next
    // routes.
    WriteFileBytes(dir_.File("requests.jsonl"), "");
  }

  // Parses one JSON object per line, in the order of the file. A line that is not valid JSON
  // throws.
  std::vector<nlohmann::json> Requests() const {
    std::vector<nlohmann::json> result;
    std::istringstream lines(ReadFileBytes(dir_.File("requests.jsonl")));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) result.push_back(nlohmann::json::parse(line));
    return result;
  }

 private:
  static std::string Base(const char* AScheme, const char* AHost, int APort) {
    return std::string(AScheme) + "://" + AHost + ":" + std::to_string(APort);
  }

  THttpTestServer() {
    // Comes first because the server process is handed the folder with these files when it starts.
    MakeCertificates();
    Start();
  }

  // Makes the CA, then a key, a signing request and a signed certificate for each side, then the
  // other forms of the client pair. Later commands read the files of earlier ones, and the first
  // failure throws.
  void MakeCertificates() {
    const std::string d = "'" + dir_.Path() + "'";
    const std::string log = dir_.File("openssl.log");
    // Without -nodes openssl would ask for a passphrase for each new key.
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The extensions are given at signing time from a file, since "openssl x509 -req" does not
    // copy those of the request by default.
    WriteFileBytes(dir_.File("server.ext"),
                   "subjectAltName=IP:127.0.0.1,DNS:localhost\nextendedKeyUsage=serverAuth\n");
    WriteFileBytes(dir_.File("client.ext"), "extendedKeyUsage=clientAuth\n");
    RunChecked("cd " + d + " && openssl req -x509 " + ec +
                   " -keyout ca.key -out ca.crt -days 2 -subj '/CN=Vero Test CA'"
                   " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign",
               log);
    RunChecked("cd " + d + " && openssl req " + ec + " -keyout server.key -out server.csr -subj '/CN=localhost'", log);
    RunChecked("cd " + d +
                   " && openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial"
                   " -out server.crt -days 2 -extfile server.ext",
               log);
    RunChecked("cd " + d + " && openssl req " + ec + " -keyout client.key -out client.csr -subj '/CN=" +
                   kClientCN + "'",
               log);
    RunChecked("cd " + d +
                   " && openssl x509 -req -in client.csr -CA ca.crt -CAkey ca.key -CAcreateserial"
                   " -out client.crt -days 2 -extfile client.ext",
               log);
    RunChecked("cd " + d + " && openssl x509 -in client.crt -outform DER -out client.der", log);
    RunChecked("cd " + d + " && openssl pkcs8 -topk8 -nocrypt -in client.key -outform DER -out client.key.der", log);
    RunChecked("cd " + d + " && openssl pkey -in client.key -aes256 -passout pass:" + kClientPassword +
                   " -out client-enc.key",
               log);
    RunChecked("cd " + d + " && openssl pkcs12 -export -in client.crt -inkey client.key -passout pass:" +
                   kClientPassword + " -out client.pfx",
               log);
    // The server accepts the test CA's clients and the shared self-signed
    // test certificate.
    RunChecked("cd " + d + " && openssl pkcs12 -legacy -in '" + SpedLegacyPFX() + "' -passin pass:" +
                   kSpedPassword + " -nokeys -clcerts -out sped.crt",
               log);
    // PEM certificates can simply be joined, which makes one file with two trusted entries.
    WriteFileBytes(dir_.File("client-trust.pem"), ReadFileBytes(dir_.File("ca.crt")) + ReadFileBytes(dir_.File("sped.crt")));
  }

  // The server ends when its input closes.
  void Start() {
    const std::string script = std::string(VERO_TEST_SOURCE_DIR) + "/http_test_server.py";
    process_ = std::make_unique<vero::testsupport::TProcessoServidor>(
        std::vector<std::string>{"python3", script, dir_.Path()}, dir_.Dir() / "ports.txt", "PORTS", true);
    // The port methods read indexes 0 to 2, so anything but three ports is a failed start.
    if (process_->Portas().size() != 3) throw std::runtime_error("test server did not start");
  }

  // Declared before process_ and so destroyed after it: the folder outlives the object that runs
  // the server.
  TTempDir dir_;
  std::unique_ptr<vero::testsupport::TProcessoServidor> process_;
};

// The request's header lines that begin with APrefix (case-sensitive).
inline std::vector<std::string> HeaderLines(const nlohmann::json& ARequest, const std::string& APrefix) {
  std::vector<std::string> result;
  // The request is const, so a missing "headers" key is not created here; the record must have
  // one.
  for (const auto& h : ARequest["headers"]) {
    const std::string line = h.get<std::string>();
    // Compares text only, so "Accept" also picks "Accept-Charset" lines. A line shorter than the
    // prefix does not match.
    if (line.compare(0, APrefix.size(), APrefix) == 0) result.push_back(line);
  }
  return result;
}

}  // namespace vero::foundation::testing
