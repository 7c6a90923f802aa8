#pragma once
// The HTTP client object of the library's HTTP components: one exchange at a
// time over libcurl, keeping its connection and cookies between exchanges.
// It holds the request headers and body, writes the answer body into an
// attached stream, and keeps the answer's status and headers. It follows no
// redirection by itself: the component decides where to go next.
//
// libcurl and OpenSSL stay in the .cpp.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "foundation/base/HttpHeader.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

// What the socket reports through THTTPSocket::OnStatus.
enum class THookSocketReason {
  HR_SocketCreate,  // value: "IPv4" or "IPv6"
  HR_Connect,       // value: "address:port" of the peer
  HR_SocketClose,   // value: empty
  HR_Info,          // value: the transport's own progress text
  HR_Error          // value: the text of the failure that ended the exchange
};
std::string_view HookSocketReasonName(THookSocketReason AReason);

// A client certificate or key that cannot be read, or a wrong password.
class ESSLError : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// Bytes of one answer body a client takes at most when it is given no bound
// of its own: 32 MiB. The largest answers the services send are batches of
// documents: a distribution of 50 notes, each packed and in Base64 (a note
// of 69 KB takes 10 KB so), is about 0.5 MB, and 5 MB with notes ten times
// that size. The bound leaves room many times over and still keeps a server
// that sends without end from taking the program's memory.
inline constexpr size_t kLimiteRespostaPadrao = size_t{32} << 20;

// The process-wide bound of the clients that have none of their own (the
// program sets it from its configuration); 0 sets the default.
size_t LimiteResposta();
void DefinirLimiteResposta(size_t ALimite);

// An answer cut off at the bound. Its text names the bound and quotes the
// answer's beginning, never more.
class ERespostaGrandeDemais : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// An answer's body unpacked when it starts with a gzip, zlib or zip
// signature, else as it is; unpacking stops past ALimite bytes (0: the
// process-wide bound) with ERespostaGrandeDemais.
std::string DescompactarResposta(const std::string& ACorpo, size_t ALimite = 0);

// A TLS version bound of the socket; Default leaves that bound to the TLS
// library.
enum class TTLSVersion { Default, TLSv1_0, TLSv1_1, TLSv1_2, TLSv1_3 };

// TLS settings of the socket. Contents are bytes: DER, or PEM text. A PFX
// (content first, then file) wins over the certificate and key pair. The
// server is always verified: against CertCA / CertCAFile when set, else
// against the system's bundle.
class TSSLSettings {
 public:
  const std::string& PFX() const { return fPFX; }
  void SetPFX(const std::string& AValue) { fPFX = AValue; }
  const std::string& PFXfile() const { return fPFXfile; }
  void SetPFXfile(const std::string& AValue) { fPFXfile = AValue; }
  const std::string& Certificate() const { return fCertificate; }
  void SetCertificate(const std::string& AValue) { fCertificate = AValue; }
  const std::string& CertificateFile() const { return fCertificateFile; }
  void SetCertificateFile(const std::string& AValue) { fCertificateFile = AValue; }
  const std::string& PrivateKey() const { return fPrivateKey; }
  void SetPrivateKey(const std::string& AValue) { fPrivateKey = AValue; }
  const std::string& PrivateKeyFile() const { return fPrivateKeyFile; }
  void SetPrivateKeyFile(const std::string& AValue) { fPrivateKeyFile = AValue; }
  // Password of the PFX or of an encrypted key.
  const std::string& KeyPassword() const { return fKeyPassword; }
  void SetKeyPassword(const std::string& AValue) { fKeyPassword = AValue; }
  // Trusted authorities in PEM: content, or a bundle file.
  const std::string& CertCA() const { return fCertCA; }
  void SetCertCA(const std::string& AValue) { fCertCA = AValue; }
  const std::string& CertCAFile() const { return fCertCAFile; }
  void SetCertCAFile(const std::string& AValue) { fCertCAFile = AValue; }

  // The lowest and highest TLS versions offered to the server.
  TTLSVersion MinVersion() const { return fMinVersion; }
  void SetMinVersion(TTLSVersion AValue) { fMinVersion = AValue; }
  TTLSVersion MaxVersion() const { return fMaxVersion; }
  void SetMaxVersion(TTLSVersion AValue) { fMaxVersion = AValue; }

  // Empties the client credentials and their password (not the authorities
  // nor the versions).
  void ClearCredentials();

 private:
  std::string fPFX, fPFXfile, fCertificate, fCertificateFile, fPrivateKey, fPrivateKeyFile, fKeyPassword;
  std::string fCertCA, fCertCAFile;
  TTLSVersion fMinVersion = TTLSVersion::Default, fMaxVersion = TTLSVersion::Default;
};

// The socket side of the exchange: TLS settings, the last error and the
// trace hooks. Error numbers follow the Winsock numbering for the socket
// failures (10060 timed out, 10061 refused, 11001 host not found, ...);
// other transport failures keep libcurl's own code (below 100).
class THTTPSocket {
 public:
  TSSLSettings& SSL() { return fSSL; }
  const TSSLSettings& SSL() const { return fSSL; }
  int LastError() const { return fLastError; }
  const std::string& LastErrorDesc() const { return fLastErrorDesc; }
  // The same failure as the transport itself reports it: libcurl's code and
  // text ("6", "Could not resolve host: x"), for messages read on this
  // system; 0 and empty when the exchange got its answer.
  int TransportError() const { return fTransportError; }
  const std::string& TransportErrorDesc() const { return fTransportErrorDesc; }

  std::function<void(THookSocketReason Reason, const std::string& Value)> OnStatus;
  std::function<void()> OnCreateSocket;
  // After a connection is made (or a kept one is taken) for a request.
  std::function<void()> OnAfterConnect;
  // Each block of header or body bytes sent or received.
  std::function<void(bool Writing, int Len)> OnMonitor;

 private:
  friend class THTTPSend;
  TSSLSettings fSSL;
  int fLastError = 0;
  std::string fLastErrorDesc;
  int fTransportError = 0;
  std::string fTransportErrorDesc;
};

class THTTPSend {
 public:
  THTTPSend();
  ~THTTPSend();
  THTTPSend(const THTTPSend&) = delete;
  THTTPSend& operator=(const THTTPSend&) = delete;

  // Lines "Name: value" sent with the request.
  THttpHeader& Headers() { return fHeaders; }
  // The request body.
  const std::string& Document() const { return fDocument; }
  void SetDocument(const std::string& AValue) { fDocument = AValue; }
  // Content-Type of a request with a body (unless Headers name one).
  const std::string& MimeType() const { return fMimeType; }
  void SetMimeType(const std::string& AValue) { fMimeType = AValue; }
  // Basic authentication, sent when UserName is not empty.
  const std::string& UserName() const { return fUserName; }
  void SetUserName(const std::string& AValue) { fUserName = AValue; }
  const std::string& Password() const { return fPassword; }
  void SetPassword(const std::string& AValue) { fPassword = AValue; }

  // An empty ProxyHost means no proxy (the environment's proxy variables
  // are ignored); an empty port means libcurl's default.
  const std::string& ProxyHost() const { return fProxyHost; }
  void SetProxyHost(const std::string& AValue) { fProxyHost = AValue; }
  const std::string& ProxyPort() const { return fProxyPort; }
  void SetProxyPort(const std::string& AValue) { fProxyPort = AValue; }
  const std::string& ProxyUser() const { return fProxyUser; }
  void SetProxyUser(const std::string& AValue) { fProxyUser = AValue; }
  const std::string& ProxyPass() const { return fProxyPass; }
  void SetProxyPass(const std::string& AValue) { fProxyPass = AValue; }
  // Hosts that go around the proxy, in no_proxy's form. Empty: the proxy
  // applies to every host, whatever no_proxy the environment holds.
  const std::string& ProxyExcecoes() const { return fProxyExcecoes; }
  void SetProxyExcecoes(const std::string& AValue) { fProxyExcecoes = AValue; }

  // Milliseconds that bound connecting and the whole exchange, each
  // counted once per request; 0 or less: no limit.
  int32_t Timeout() const { return fTimeout; }
  void SetTimeout(int32_t AValue) { fTimeout = AValue; }

  // The last answer: status (0 when none came or the exchange broke),
  // reason text and header lines (the status line left out).
  int ResultCode() const { return fResultCode; }
  const std::string& ResultString() const { return fResultString; }
  THttpHeader& ResponseHeaders() { return fResponseHeaders; }
  const THttpHeader& ResponseHeaders() const { return fResponseHeaders; }

  // Bytes of an answer body taken at most; 0 (the default): LimiteResposta().
  // A longer answer stops the exchange, empties the stream and raises
  // ERespostaGrandeDemais from HTTPMethod.
  size_t LimiteResposta() const { return fLimiteResposta; }
  void SetLimiteResposta(size_t AValue) { fLimiteResposta = AValue; }

  // Where answer bodies go; emptied at the start of each exchange. Without
  // one attached, an own stream is used.
  std::stringstream& OutputStream() { return fOutputStream != nullptr ? *fOutputStream : fOwnStream; }
  void SetOutputStream(std::stringstream* AStream) { fOutputStream = AStream; }

  THTTPSocket& Sock() { return fSock; }
  const THTTPSocket& Sock() const { return fSock; }

  // Empties the request headers and body, the answer headers and stream;
  // the MIME type goes back to "text/html".
  void Clear();

  // Sends one request and waits for its whole answer. True when an answer
  // came (whatever its status); false with Sock().LastError() otherwise.
  // A client certificate or key that cannot be loaded raises ESSLError
  // before anything is sent; an exception of a hook leaves after the
  // exchange is stopped.
  bool HTTPMethod(const std::string& AMethod, const std::string& AURL);

  // Safe from another thread while HTTPMethod runs: the exchange stops
  // within about a second (HTTPMethod answers false), and every later one
  // at once, until it is cleared. A program ending does not wait for a
  // server that never answers.
  void Interromper(bool AValue = true) { fInterromper.store(AValue, std::memory_order_relaxed); }
  bool Interrompido() const { return fInterromper.load(std::memory_order_relaxed); }

 private:
  struct Impl;

  THttpHeader fHeaders;
  std::string fDocument;
  std::string fMimeType = "text/html";
  std::string fUserName, fPassword;
  std::string fProxyHost, fProxyPort, fProxyUser, fProxyPass, fProxyExcecoes;
  int32_t fTimeout = 90000;
  size_t fLimiteResposta = 0;
  int fResultCode = 0;
  std::string fResultString;
  THttpHeader fResponseHeaders;
  std::stringstream* fOutputStream = nullptr;
  std::stringstream fOwnStream;
  THTTPSocket fSock;
  std::unique_ptr<Impl> fImpl;
  std::atomic<bool> fInterromper{false};
};

}  // namespace vero::foundation
