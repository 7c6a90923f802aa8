/*
 * Sends HTTP requests through one libcurl handle per client and turns libcurl's callbacks and
 * result codes into socket-style hooks and error numbers. HTTPMethod clears the previous result,
 * loads the client credentials, sets the options, runs the transfer and maps its outcome. During
 * the transfer the static callbacks of Impl write headers and body into the owner. An exception
 * must not cross libcurl's C frames, so one raised in a hook is parked in `pending`, stops the
 * exchange and is rethrown after curl_easy_perform returns. The size bound holds for the body as
 * received and again when it is decompressed.
 */
#include "foundation/http/HTTPSend.h"

#include "foundation/net/TCPBlockSocket.h"

#include <cstdlib>
#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

using vero::rtl::LowerCase;
using vero::rtl::Trim;

namespace {

struct THookSocketReasonInfo {
  THookSocketReason reason;
  std::string_view name;
};

// Searched by HookSocketReasonName; a reason without a row here gets an empty name.
constexpr THookSocketReasonInfo kHookSocketReasons[] = {
    {THookSocketReason::HR_SocketCreate, "HR_SocketCreate"},
    {THookSocketReason::HR_Connect, "HR_Connect"},
    {THookSocketReason::HR_SocketClose, "HR_SocketClose"},
    {THookSocketReason::HR_Info, "HR_Info"},
    {THookSocketReason::HR_Error, "HR_Error"},
};

// Transport failures that are socket failures, as the system error they
// stand for, so they get the Winsock numbers and texts the callers' messages
// have always shown.
struct TCurlSocketError {
  CURLcode code;
  int number;  // a Winsock number, or an errno to translate
};

// Two kinds of number share the column, and SetSocketError tells them apart by size: below 10000
// is an errno to translate, anything else is used as it stands.
constexpr TCurlSocketError kCurlSocketErrors[] = {
    {CURLE_COULDNT_RESOLVE_HOST, 11001}, {CURLE_COULDNT_RESOLVE_PROXY, 11001},
    {CURLE_COULDNT_CONNECT, ECONNREFUSED}, {CURLE_OPERATION_TIMEDOUT, ETIMEDOUT},
    {CURLE_SEND_ERROR, ECONNRESET},        {CURLE_RECV_ERROR, ECONNRESET},
    {CURLE_GOT_NOTHING, ECONNRESET},
};

// A failed connect says more through the system's error number.
// libcurl's names of each bound, by TTLSVersion.
struct TCurlTLSVersion {
  TTLSVersion version;
  long min, max;
};
constexpr TCurlTLSVersion kCurlTLSVersions[] = {
    {TTLSVersion::Default, CURL_SSLVERSION_DEFAULT, CURL_SSLVERSION_MAX_DEFAULT},
    {TTLSVersion::TLSv1_0, CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_MAX_TLSv1_0},
    {TTLSVersion::TLSv1_1, CURL_SSLVERSION_TLSv1_1, CURL_SSLVERSION_MAX_TLSv1_1},
    {TTLSVersion::TLSv1_2, CURL_SSLVERSION_TLSv1_2, CURL_SSLVERSION_MAX_TLSv1_2},
    {TTLSVersion::TLSv1_3, CURL_SSLVERSION_TLSv1_3, CURL_SSLVERSION_MAX_TLSv1_3},
};

// libcurl keeps the lower bound in the low 16 bits and the upper bound in the high 16, so OR joins
// them: TLSv1_2 for both gives 6 | (6 << 16). A version not in the table leaves libcurl's default
// for that bound.
long CurlSSLVersion(TTLSVersion AMin, TTLSVersion AMax) {
  long min = CURL_SSLVERSION_DEFAULT, max = CURL_SSLVERSION_MAX_DEFAULT;
  for (const auto& v : kCurlTLSVersions) {
    if (v.version == AMin) min = v.min;
    if (v.version == AMax) max = v.max;
  }
  return min | max;
}

// Only these system errors refine a failed connect. With any other, the lookup goes on to
// kCurlSocketErrors, which reports ECONNREFUSED.
constexpr int kConnectErrnos[] = {ECONNREFUSED, ETIMEDOUT, ENETUNREACH, EHOSTUNREACH, ECONNRESET};

// Global initialisation is for the whole process, so call_once lets clients on several threads
// reach this together.
void PrepareCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// OpenSSL asks for the key password here instead of prompting on the terminal. `userdata` must
// point to a std::string that lives through the call. The result is a length, so no terminator is
// written, and a password longer than the buffer is cut to fit.
int PasswordCallback(char* buf, int size, int /*rwflag*/, void* userdata) {
  const auto* password = static_cast<const std::string*>(userdata);
  const int len = static_cast<int>(std::min<size_t>(password->size(), static_cast<size_t>(size)));
  std::memcpy(buf, password->data(), static_cast<size_t>(len));
  return len;
}

struct TBioFree {
  void operator()(BIO* b) const { BIO_free_all(b); }
};
using TBio = std::unique_ptr<BIO, TBioFree>;

// The BIO reads AData in place without copying it, so the string must outlive the BIO and stay
// unchanged.
TBio MemBio(const std::string& AData) { return TBio(BIO_new_mem_buf(AData.data(), static_cast<int>(AData.size()))); }

// clear() alone would leave the characters in memory. OPENSSL_cleanse overwrites them in a way the
// optimiser does not remove.
void WipeString(std::string& AValue) {
  if (!AValue.empty()) OPENSSL_cleanse(AValue.data(), AValue.size());
  AValue.clear();
}

// Client credentials as PEM for libcurl: the certificate followed by its
// chain, and the key unencrypted. Either may be empty.
struct TClientCredentials {
  std::string certPEM;
  std::string keyPEM;
  // Declaring a destructor leaves the struct without move operations: assigning a temporary copies
  // it, and the temporary then wipes its own key text.
  ~TClientCredentials() {
    WipeString(keyPEM);
  }
};

// Content given directly wins; the file is read only when there is none.
std::string ReadSetting(const std::string& AContent, const std::string& AFile) {
  return !AContent.empty() ? AContent : CarregarArquivo(AFile);
}

void AppendCertPEM(BIO* ABio, X509* ACert) {
  if (ACert != nullptr) PEM_write_bio_X509(ABio, ACert);
}

// With no cipher and no password, OpenSSL writes the key unencrypted, which is the form handed to
// libcurl.
std::string KeyToPEM(EVP_PKEY* AKey) {
  TBio bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(bio.get(), AKey, nullptr, nullptr, 0, nullptr, nullptr);
  return ReadBioText(bio.get());
}

// Splits a PKCS#12 container into the two PEM texts. A missing key is accepted and leaves keyPEM
// empty, while a missing certificate is an error. The parsed objects belong to this function and
// are released on both paths.
TClientCredentials LoadPFX(const std::string& APFX, const std::string& APassword) {
  TClientCredentials result;
  TBio in = MemBio(APFX);
  PKCS12* p12 = d2i_PKCS12_bio(in.get(), nullptr);
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* chain = nullptr;
  const bool ok = p12 != nullptr && PKCS12_parse(p12, APassword.c_str(), &key, &cert, &chain) == 1;
  PKCS12_free(p12);
  if (!ok || cert == nullptr) {
    // These release calls accept null, so it does not matter how far the parse got.
    EVP_PKEY_free(key);
    X509_free(cert);
    sk_X509_pop_free(chain, X509_free);
    throw ESSLError("Erro ao carregar o certificado PFX: " + LastOpenSSLErrorText());
  }
  TBio out(BIO_new(BIO_s_mem()));
  AppendCertPEM(out.get(), cert);
  // The client's own certificate has to come before its chain in the text. Without a chain
  // sk_X509_num gives −1 and the loop does not run.
  for (int i = 0; i < sk_X509_num(chain); ++i) AppendCertPEM(out.get(), sk_X509_value(chain, i));
  result.certPEM = ReadBioText(out.get());
  if (key != nullptr) result.keyPEM = KeyToPEM(key);
  EVP_PKEY_free(key);
  X509_free(cert);
  sk_X509_pop_free(chain, X509_free);
  return result;
}

std::string LoadCertificatePEM(const std::string& ABytes) {
  TBio in = MemBio(ABytes);
  TBio out(BIO_new(BIO_s_mem()));
  if (HasPEMMarkers(ABytes)) {
    // The certificate and whatever chain follows it.
    int count = 0;
    // Each read takes the next certificate from the BIO, and a null result ends the loop. A count
    // of zero therefore means that not even the first could be read.
    while (X509* cert = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr)) {
      AppendCertPEM(out.get(), cert);
      X509_free(cert);
      ++count;
    }
    if (count == 0) throw ESSLError("Erro ao carregar o certificado: " + LastOpenSSLErrorText());
    // The read that ended the loop left an error queued, which a later failure could otherwise
    // report as its own.
    ERR_clear_error();  // the end of the text
  } else {
    // Without PEM markers the bytes are taken as DER, which yields a single certificate and no
    // chain.
    X509* cert = d2i_X509_bio(in.get(), nullptr);
    if (cert == nullptr) throw ESSLError("Erro ao carregar o certificado: " + LastOpenSSLErrorText());
    AppendCertPEM(out.get(), cert);
    X509_free(cert);
  }
  return ReadBioText(out.get());
}

std::string LoadPrivateKeyPEM(const std::string& ABytes, const std::string& APassword) {
  // A copy is needed because the callback's user data is a non-const pointer.
  std::string password = APassword;
  EVP_PKEY* key = nullptr;
  if (HasPEMMarkers(ABytes)) {
    TBio in = MemBio(ABytes);
    key = PEM_read_bio_PrivateKey(in.get(), nullptr, PasswordCallback, &password);
  } else {
    const auto* p = reinterpret_cast<const unsigned char*>(ABytes.data());
    // Tries unencrypted DER first, letting OpenSSL work out the key type. This call has no
    // password parameter, so an encrypted key fails here and gets the second attempt below.
    key = d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(ABytes.size()));
    if (key == nullptr) {
      // Encrypted PKCS#8.
      TBio in = MemBio(ABytes);
      key = d2i_PKCS8PrivateKey_bio(in.get(), nullptr, PasswordCallback, &password);
    }
  }
  // Comes before the throw, so the password copy is wiped on failure as well.
  WipeString(password);
  if (key == nullptr) throw ESSLError("Erro ao carregar a chave privada: " + LastOpenSSLErrorText());
  std::string pem = KeyToPEM(key);
  EVP_PKEY_free(key);
  return pem;
}

// A PFX takes precedence and supplies both certificate and key; the separate settings are then
// ignored. Otherwise each part is loaded on its own and stays empty when not configured.
TClientCredentials LoadClientCredentials(const TSSLSettings& ASSL) {
  PrepareOpenSSL();
  // Errors left over from earlier OpenSSL work would otherwise show up in the messages built
  // during this load.
  ERR_clear_error();
  if (!ASSL.PFX().empty() || !ASSL.PFXfile().empty())
    return LoadPFX(ReadSetting(ASSL.PFX(), ASSL.PFXfile()), ASSL.KeyPassword());
  TClientCredentials result;
  if (!ASSL.Certificate().empty() || !ASSL.CertificateFile().empty())
    result.certPEM = LoadCertificatePEM(ReadSetting(ASSL.Certificate(), ASSL.CertificateFile()));
  if (!ASSL.PrivateKey().empty() || !ASSL.PrivateKeyFile().empty())
    result.keyPEM = LoadPrivateKeyPEM(ReadSetting(ASSL.PrivateKey(), ASSL.PrivateKeyFile()), ASSL.KeyPassword());
  return result;
}

// Only AText is lowered, so APrefix must already be in lower case.
bool StartsWithText(std::string_view AText, std::string_view APrefix) {
  return AText.size() >= APrefix.size() && LowerCase(AText.substr(0, APrefix.size())) == APrefix;
}

struct TSlistFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Bound for clients that set none of their own. Relaxed ordering is enough, as no other data
// depends on the value.
std::atomic<size_t> gLimiteResposta{kLimiteRespostaPadrao};

}  // namespace

size_t LimiteResposta() { return gLimiteResposta.load(std::memory_order_relaxed); }

// Zero brings the built-in default back; it does not mean unlimited.
void DefinirLimiteResposta(size_t ALimite) {
  gLimiteResposta.store(ALimite > 0 ? ALimite : kLimiteRespostaPadrao, std::memory_order_relaxed);
}

// A small compressed body can pass the bound on received bytes and still grow far beyond it, so
// the bound is applied again to the output. ALimite 0 means the process-wide value. Only the size
// exception is translated; others reach the caller unchanged.
std::string DescompactarResposta(const std::string& ACorpo, size_t ALimite) {
  const size_t limite = ALimite > 0 ? ALimite : LimiteResposta();
  std::istringstream corpo(ACorpo);
  try {
    return DecompressStream(corpo, limite);
  } catch (const ELimiteDescompactacao&) {
    throw ERespostaGrandeDemais("Resposta do servidor excede o tamanho máximo de " + std::to_string(limite) +
                                " bytes (TamanhoMaximoResposta) ao ser descompactada");
  }
}

std::string_view HookSocketReasonName(THookSocketReason AReason) {
  for (const auto& info : kHookSocketReasons)
    if (info.reason == AReason) return info.name;
  return {};
}

// Drops the client's certificate, key and password settings. The CA and TLS version settings are
// left alone.
void TSSLSettings::ClearCredentials() {
  fPFX.clear();
  fPFXfile.clear();
  fCertificate.clear();
  fCertificateFile.clear();
  fPrivateKey.clear();
  fPrivateKeyFile.clear();
  fKeyPassword.clear();
}

struct THTTPSend::Impl {
  explicit Impl(THTTPSend& AOwner) : owner(AOwner) {}

  // The handle is made at the first request: the components keep a client
  // each from their start, and most never send anything.
  void Abrir() {
    if (curl != nullptr) return;
    PrepareCurl();
    curl = curl_easy_init();
    if (curl == nullptr) throw vero::rtl::Exception("curl_easy_init failed");
    // What every request shares. The handle is never reset: it keeps its
    // connections, TLS sessions and cookies (the cookie engine is on).
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Impl::OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    // libcurl calls the debug function only in verbose mode, so OnStatus texts and OnMonitor
    // depend on this line.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Impl::OnDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Impl::OnOpenSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &Impl::OnCloseSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &Impl::OnPrereq);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    // Progress callbacks are off by default, and OnProgress is what lets an interruption end a
    // transfer that is waiting for data.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
    // SSL_CERT_FILE names another bundle, as the TLS library itself reads it.
    if (const char* arquivo = std::getenv("SSL_CERT_FILE"); arquivo != nullptr && *arquivo != '\0')
      defaultCAInfo = arquivo;
    else if (version->cainfo != nullptr)
      defaultCAInfo = version->cainfo;
  }
  ~Impl() {
    if (curl != nullptr) curl_easy_cleanup(curl);
  }

  THTTPSend& owner;
  CURL* curl = nullptr;
  // First exception of the running exchange. While it is set, no further hook runs and the
  // callbacks able to abort do so.
  std::exception_ptr pending;
  // The handle holds a pointer to this buffer, so the buffer must live as long as the handle.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Scheme of the last request, for addresses that begin with "//".
  std::string lastScheme = "http";
  // The bundle libcurl verifies servers against when no other is set.
  std::string defaultCAInfo;
  // Body bytes of the running exchange, their bound, and their beginning
  // (for the message when the bound is passed).
  size_t recebidos = 0;
  std::string inicio;
  size_t limite = kLimiteRespostaPadrao;

  // Runs a hook; the first exception is kept and stops the exchange.
  template <typename F>
  void Guard(F&& AHook) {
    if (pending) return;
    try {
      AHook();
    } catch (...) {
      pending = std::current_exception();
    }
  }

  void Status(THookSocketReason AReason, const std::string& AValue) {
    if (owner.fSock.OnStatus) Guard([&] { owner.fSock.OnStatus(AReason, AValue); });
  }

  static size_t OnWrite(char* AData, size_t ASize, size_t ACount, void* AUser) {
    auto* self = static_cast<Impl*>(AUser);
    // Returning a count other than the one received makes libcurl end the transfer with a write
    // error.
    if (self->pending) return 0;
    const size_t n = ASize * ACount;
    // A body over the bound is not taken on: its beginning is quoted and
    // the rest never kept.
    if (self->inicio.size() < kTamanhoTrechoResposta)
      self->inicio.append(AData, std::min(n, kTamanhoTrechoResposta - self->inicio.size()));
    // Compares with the room left instead of adding, so the sum cannot overflow. With a bound of
    // 1000 and 900 bytes received, a chunk of 100 passes and one of 101 is refused.
    if (n > self->limite - std::min(self->recebidos, self->limite)) {
      self->pending = std::make_exception_ptr(
          ERespostaGrandeDemais("Resposta do servidor excede o tamanho máximo de " + std::to_string(self->limite) +
                                " bytes (TamanhoMaximoResposta): " + TrechoResposta(self->inicio, 200)));
      return 0;
    }
    self->recebidos += n;
    self->owner.OutputStream().write(AData, static_cast<std::streamsize>(n));
    return n;
  }

  static size_t OnHeader(char* AData, size_t ASize, size_t ACount, void* AUser) {
    auto* self = static_cast<Impl*>(AUser);
    std::string line(AData, ASize * ACount);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0) {
      // A new answer begins (after an interim 1xx one): its headers only.
      self->owner.fResponseHeaders.Clear();
      size_t codeStart = line.find(' ');
      // The reason is what follows the second space: "HTTP/1.1 404 Not Found" gives "Not Found",
      // and "HTTP/1.1 200" gives an empty text.
      size_t reasonStart = codeStart == std::string::npos ? std::string::npos : line.find(' ', codeStart + 1);
      self->owner.fResultString = reasonStart == std::string::npos ? std::string() : Trim(line.substr(reasonStart + 1));
    } else if (!line.empty()) {
      self->owner.fResponseHeaders.Add(line);
    }
    // The full size must be returned even for lines not kept, such as the blank one ending the
    // headers; less would abort the transfer.
    return ASize * ACount;
  }

  // Passes libcurl's texts to OnStatus and the sizes of plain headers and data to OnMonitor; raw
  // TLS records are left out. The return value cannot abort, so an exception from these hooks
  // takes effect at the next callback that can.
  static int OnDebug(CURL*, curl_infotype AType, char* AData, size_t ASize, void* AUser) {
    auto* self = static_cast<Impl*>(AUser);
    auto& sock = self->owner.fSock;
    switch (AType) {
      case CURLINFO_TEXT:
        self->Status(THookSocketReason::HR_Info, Trim(std::string(AData, ASize)));
        break;
      case CURLINFO_HEADER_OUT:
      case CURLINFO_DATA_OUT:
      case CURLINFO_HEADER_IN:
      case CURLINFO_DATA_IN:
        if (sock.OnMonitor) {
          const bool writing = AType == CURLINFO_HEADER_OUT || AType == CURLINFO_DATA_OUT;
          self->Guard([&] { sock.OnMonitor(writing, static_cast<int>(ASize)); });
        }
        break;
      default:
        break;
    }
    return 0;
  }

  // Creates the socket itself so the hooks run before libcurl connects it.
  static curl_socket_t OnOpenSocket(void* AUser, curlsocktype, curl_sockaddr* AAddress) {
    auto* self = static_cast<Impl*>(AUser);
    const curl_socket_t fd = ::socket(AAddress->family, AAddress->socktype, AAddress->protocol);
    if (fd == CURL_SOCKET_BAD) return fd;
    self->Status(THookSocketReason::HR_SocketCreate, AAddress->family == AF_INET6 ? "IPv6" : "IPv4");
    if (self->owner.fSock.OnCreateSocket) self->Guard([&] { self->owner.fSock.OnCreateSocket(); });
    // libcurl does not learn of this descriptor once CURL_SOCKET_BAD is returned, so it has to be
    // closed here.
    if (self->pending) {
      ::close(fd);
      return CURL_SOCKET_BAD;
    }
    return fd;
  }

  static int OnCloseSocket(void* AUser, curl_socket_t AFd) {
    auto* self = static_cast<Impl*>(AUser);
    self->Status(THookSocketReason::HR_SocketClose, "");
    // This callback replaces libcurl's own close, so without this call the descriptor would leak.
    return ::close(AFd);
  }

  // Runs once the connection is ready and before the request goes out, so a failing OnAfterConnect
  // hook still prevents sending.
  static int OnPrereq(void* AUser, char* APrimaryIP, char*, int APrimaryPort, int) {
    auto* self = static_cast<Impl*>(AUser);
    self->Status(THookSocketReason::HR_Connect, std::string(APrimaryIP) + ":" + std::to_string(APrimaryPort));
    if (self->owner.fSock.OnAfterConnect) self->Guard([&] { self->owner.fSock.OnAfterConnect(); });
    return self->pending ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  // Also called about once a second while nothing arrives.
  static int OnProgress(void* AUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<Impl*>(AUser);
    // Nonzero aborts the transfer. A pending exception is then rethrown by HTTPMethod, while a
    // plain interruption comes back as an ordinary failure, with false.
    return self->pending || self->owner.Interrompido() ? 1 : 0;
  }

  // Fills two pairs of fields: fTransportError keeps libcurl's own code and text, and fLastError
  // gets the Winsock number where one applies. Success clears both pairs.
  void SetSocketError(CURLcode ACode) {
    auto& sock = owner.fSock;
    if (ACode == CURLE_OK) {
      sock.fLastError = 0;
      sock.fLastErrorDesc.clear();
      sock.fTransportError = 0;
      sock.fTransportErrorDesc.clear();
      return;
    }
    sock.fTransportError = static_cast<int>(ACode);
    // The buffer holds the details of this failure when libcurl wrote any; the fixed text for the
    // code is the fallback.
    sock.fTransportErrorDesc = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(ACode));
    auto setNumber = [&](int number) {
      // 11001 is already a Winsock number and stays, whereas ECONNREFUSED is below 10000 and gets
      // translated.
      sock.fLastError = number < 10000 ? WinsockErrorOfErrno(number) : number;
      sock.fLastErrorDesc = TTCPBlockSocket::GetErrorDesc(sock.fLastError);
    };
    if (ACode == CURLE_COULDNT_CONNECT) {
      long osErrno = 0;
      curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osErrno);
      for (int e : kConnectErrnos)
        if (e == osErrno) return setNumber(e);
    }
    for (const auto& e : kCurlSocketErrors)
      if (e.code == ACode) return setNumber(e.number);
    // Failures with no socket counterpart keep libcurl's code in both places: a rejected server
    // certificate reports CURLE_PEER_FAILED_VERIFICATION, 60.
    sock.fLastError = static_cast<int>(ACode);
    sock.fLastErrorDesc = sock.fTransportErrorDesc;
  }
};

THTTPSend::THTTPSend() : fImpl(std::make_unique<Impl>(*this)) {}

THTTPSend::~THTTPSend() {
  // Closing the kept connection must not call back into an owner that is
  // going away.
  fSock.OnStatus = nullptr;
  fSock.OnCreateSocket = nullptr;
  fSock.OnAfterConnect = nullptr;
  fSock.OnMonitor = nullptr;
  // Done here while the other members still exist: closing a kept connection calls OnCloseSocket,
  // which reads fSock through the owner.
  fImpl.reset();
}

// Prepares the client for another request. User, proxy, timeout and the last result code are not
// touched.
void THTTPSend::Clear() {
  fHeaders.Clear();
  fDocument.clear();
  fMimeType = "text/html";
  fResponseHeaders.Clear();
  OutputStream().str(std::string());
  // str() replaces the contents but not the state flags. An end-of-file flag left by a reader
  // would make later writes fail.
  OutputStream().clear();
}

// Returns true when an answer arrived, whatever its status: a 404 gives true with fResultCode 404.
// A transport failure gives false and fills the fSock error fields. Credential errors, hook
// exceptions and an oversized body are thrown.
bool THTTPSend::HTTPMethod(const std::string& AMethod, const std::string& AURL) {
  Impl& impl = *fImpl;
  impl.Abrir();
  CURL* curl = impl.curl;
  fResultCode = 0;
  fResultString.clear();
  fResponseHeaders.Clear();
  fSock.fLastError = 0;
  fSock.fLastErrorDesc.clear();
  fSock.fTransportError = 0;
  fSock.fTransportErrorDesc.clear();
  OutputStream().str(std::string());
  OutputStream().clear();
  impl.pending = nullptr;
  impl.errorBuffer[0] = '\0';
  impl.recebidos = 0;
  impl.inicio.clear();
  impl.limite = fLimiteResposta > 0 ? fLimiteResposta : vero::foundation::LimiteResposta();

  std::string url = Trim(AURL);
  if (url.compare(0, 2, "//") == 0) url = impl.lastScheme + ":" + url;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd != std::string::npos) impl.lastScheme = LowerCase(url.substr(0, schemeEnd));
  const bool tls = StartsWithText(url, "https://");

  // Read before anything is sent, so a bad certificate or password is an
  // error of its own and not a failed handshake.
  TClientCredentials credentials;
  if (tls) credentials = LoadClientCredentials(fSock.fSSL);

  // Every option a request may change is set again.
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Method and body.
  const bool sendsBody = !fDocument.empty() || AMethod == "POST" || AMethod == "PUT" || AMethod == "PATCH";
  // The handle keeps its options, so it first goes back to a plain GET; otherwise the HEAD or
  // custom method of the previous request would carry over.
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  if (sendsBody) {
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
    // without a size it would stop at the first zero byte.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fDocument.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, fDocument.c_str());
    // Setting the fields makes the request a POST, and this changes only the verb on the request
    // line. A GET with a document therefore sends its body too.
    if (AMethod != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, AMethod.c_str());
  } else if (AMethod == "HEAD") {
    // HEAD needs its own option: as a mere custom verb, libcurl would wait for a body that does
    // not come.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (AMethod != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, AMethod.c_str());
  }

  // Headers: the caller's lines as they are; a Content-Type from MimeType
  // only for a body, and none of libcurl's own.
  curl_slist* lines = nullptr;
  auto addHeader = [&](const std::string& ALine) {
    // A failed append returns null; keeping the old head preserves the lines gathered so far.
    if (curl_slist* head = curl_slist_append(lines, ALine.c_str())) lines = head;
  };
  bool hasContentType = false;
  for (int i = 0; i < fHeaders.Count(); ++i) {
    // "Name: " with nothing after it is a header with an empty value, which
    // libcurl only sends as "Name;" (it takes "Name:" as "send none").
    const std::string& linha = fHeaders[i];
    const bool vazio = linha.size() >= 2 && linha.compare(linha.size() - 2, 2, ": ") == 0;
    // "X-Id: " is passed on as "X-Id;".
    addHeader(vazio ? linha.substr(0, linha.size() - 2) + ";" : linha);
    if (StartsWithText(fHeaders[i], "content-type:")) hasContentType = true;
  }
  // A name with nothing after the colon tells libcurl to leave out the Content-Type it would add
  // to a POST by itself.
  if (!hasContentType) addHeader(!fDocument.empty() && !fMimeType.empty() ? "Content-Type: " + fMimeType : "Content-Type:");
  // Stops libcurl from announcing larger bodies with "Expect: 100-continue" and waiting for the
  // server's go-ahead.
  addHeader("Expect:");
  // Takes ownership only now, when the list is complete. libcurl does not copy the list, so it has
  // to live until the transfer is over.
  std::unique_ptr<curl_slist, TSlistFree> headerList(lines);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());

  const bool withUser = !fUserName.empty();
  curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  // Null removes the name and password that an earlier request may have left on the handle.
  curl_easy_setopt(curl, CURLOPT_USERNAME, withUser ? fUserName.c_str() : nullptr);
  curl_easy_setopt(curl, CURLOPT_PASSWORD, withUser ? fPassword.c_str() : nullptr);

  // An empty proxy also keeps the environment's proxy variables out.
  const std::string proxy = fProxyHost.empty() || fProxyPort.empty() ? fProxyHost : fProxyHost + ":" + fProxyPort;
  const bool withProxyUser = !fProxyHost.empty() && !fProxyUser.empty();
  curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
  // Only the exceptions given: libcurl would otherwise take no_proxy from
  // the environment and send some requests around a configured proxy.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, fProxyHost.empty() ? nullptr : fProxyExcecoes.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, withProxyUser ? fProxyUser.c_str() : nullptr);
  curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, withProxyUser ? fProxyPass.c_str() : nullptr);

  // The second limit covers the whole transfer, connecting included. A zero or negative fTimeout
  // passes 0, which lifts that limit and restores libcurl's default for connecting.
  const long timeout = fTimeout > 0 ? static_cast<long>(fTimeout) : 0L;
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);

  // TLS: the server is always verified.
  const TSSLSettings& ssl = fSock.fSSL;
  const std::string& caFile = ssl.CertCAFile().empty() ? impl.defaultCAInfo : ssl.CertCAFile();
  curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
  curl_blob ca{const_cast<char*>(ssl.CertCA().data()), ssl.CertCA().size(), CURL_BLOB_COPY};
  curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, ssl.CertCA().empty() ? nullptr : &ca);
  // CURL_BLOB_COPY makes libcurl keep its own copy, so the handle does not point into
  // `credentials`. Null in place of an empty blob removes the certificate of an earlier request.
  curl_blob cert{credentials.certPEM.data(), credentials.certPEM.size(), CURL_BLOB_COPY};
  curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, credentials.certPEM.empty() ? nullptr : &cert);
  curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
  curl_blob key{credentials.keyPEM.data(), credentials.keyPEM.size(), CURL_BLOB_COPY};
  curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, credentials.keyPEM.empty() ? nullptr : &key);
  curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");

  // libcurl takes both bounds in one value; a kept connection made with
  // other bounds is not reused.
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CurlSSLVersion(ssl.MinVersion(), ssl.MaxVersion()));

  // The callbacks of the transfer run inside this call, on the calling thread.
  const CURLcode res = curl_easy_perform(curl);

  // The key copy held by the handle goes with the request.
  curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, nullptr);
  // The list is freed when this method returns, so the handle must not keep pointing at it.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  // Checked before the result code, because an abort by a callback reaches `res` only as a general
  // libcurl error; the parked exception is the real cause.
  if (impl.pending) {
    std::exception_ptr pending = impl.pending;
    impl.pending = nullptr;
    // Nothing of a broken-off answer stays to be read or saved.
    OutputStream().str(std::string());
    OutputStream().clear();
    std::rethrow_exception(pending);
  }

  impl.SetSocketError(res);
  if (res != CURLE_OK) {
    // A broken answer is no answer.
    fResultCode = 0;
    fResultString.clear();
    impl.Status(THookSocketReason::HR_Error, fSock.fLastErrorDesc);
    // The HR_Error hook just called may have thrown as well, and its exception replaces the false
    // result.
    if (impl.pending) {
      std::exception_ptr pending = impl.pending;
      impl.pending = nullptr;
      std::rethrow_exception(pending);
    }
    return false;
  }
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  fResultCode = static_cast<int>(code);
  return true;
}

}  // namespace vero::foundation
