#include "foundation/crypto/VozuOpenSSLUtils.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <mutex>
#include <sstream>
#include <vector>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

using vero::rtl::Format;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {

struct TAlgorithmInfo {
  TVozuOpenSSLAlgorithm value;
  const char* name;
  const char* digest;
};

constexpr TAlgorithmInfo kAlgorithms[] = {
    {TVozuOpenSSLAlgorithm::algMD2, "algMD2", "md2"},
    {TVozuOpenSSLAlgorithm::algMD4, "algMD4", "md4"},
    {TVozuOpenSSLAlgorithm::algMD5, "algMD5", "md5"},
    {TVozuOpenSSLAlgorithm::algRMD160, "algRMD160", "rmd160"},
    {TVozuOpenSSLAlgorithm::algSHA, "algSHA", "sha"},
    {TVozuOpenSSLAlgorithm::algSHA1, "algSHA1", "sha1"},
    {TVozuOpenSSLAlgorithm::algSHA256, "algSHA256", "sha256"},
    {TVozuOpenSSLAlgorithm::algSHA512, "algSHA512", "sha512"},
};

const TAlgorithmInfo& AlgorithmInfo(TVozuOpenSSLAlgorithm AAlgorithm) {
  return kAlgorithms[static_cast<size_t>(AAlgorithm)];
}

// A signature is written into a buffer of this size: RSA keys up to 8192 bits.
constexpr int kResultBufferSize = 1024;
constexpr int kMinBufferSize = 1024;
constexpr int kBioChunk = 1024;

// The unit's once-flag. The lock only keeps two threads from loading the
// providers twice.
std::mutex gPrepareLock;
bool gPrepared = false;
bool gReleaseAtExit = false;
OSSL_PROVIDER* gDefaultProvider = nullptr;
OSSL_PROVIDER* gLegacyProvider = nullptr;

extern "C" void ReleaseOpenSSLAtExit() { ReleaseOpenSSL(); }

std::string Bytes(const unsigned char* AData, size_t ALength) {
  return std::string(reinterpret_cast<const char*>(AData), ALength);
}

std::string Bytes(const ASN1_STRING* AString) {
  if (AString == nullptr) return {};
  const int len = ASN1_STRING_length(AString);
  if (len <= 0) return {};
  return Bytes(ASN1_STRING_get0_data(AString), static_cast<size_t>(len));
}

// Standard alphabet, '=' fill, no line breaks.
std::string EncodeBase64(std::string_view AData) {
  if (AData.empty()) return {};
  std::string out(4 * ((AData.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(AData.data()), static_cast<int>(AData.size()));
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

// Blanks and line breaks are skipped; text that is not Base64 gives empty.
std::string DecodeBase64(std::string_view AText) {
  if (AText.empty()) return {};
  std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> ctx(EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
  if (!ctx) return {};
  std::string out(AText.size() / 4 * 3 + 3, '\0');
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  int len = 0;
  int fin = 0;
  EVP_DecodeInit(ctx.get());
  if (EVP_DecodeUpdate(ctx.get(), dst, &len, reinterpret_cast<const unsigned char*>(AText.data()),
                       static_cast<int>(AText.size())) < 0)
    return {};
  if (EVP_DecodeFinal(ctx.get(), dst + len, &fin) < 0) return {};
  out.resize(static_cast<size_t>(len + fin));
  return out;
}

// Copies the password, cut to OpenSSL's buffer, and answers its length.
extern "C" int PasswordCallback(char* buf, int size, int /*rwflag*/, void* userdata) {
  if (buf == nullptr || size <= 0) return 0;
  const auto* password = static_cast<const std::string*>(userdata);
  const int n = std::min(static_cast<int>(password->size()), size - 1);
  std::memcpy(buf, password->data(), static_cast<size_t>(n));
  buf[n] = '\0';
  return n;
}

// The version text of the linked library: "03.00.00.080" for 3.0.8.
std::string OpenSSLVersionText() {
  const unsigned long num = OpenSSL_version_num();
  if (num >= 1) {
    const std::string h = vero::rtl::IntToHex(num, 9);
    return h.substr(0, 2) + "." + h.substr(2, 2) + "." + h.substr(4, 2) + "." + h.substr(6, 3);
  }
  const std::string text = OpenSSL_version(OPENSSL_VERSION);
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return {};
  const size_t next = text.find(' ', blank + 1);
  return Trim(text.substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1));
}

const EVP_MD* FindDigest(TVozuOpenSSLAlgorithm Algorithm) {
  const TAlgorithmInfo& info = AlgorithmInfo(Algorithm);
  const EVP_MD* md = EVP_get_digestbyname(info.digest);
  if (md == nullptr) throw EVozuOpenSSLException(Format("Algorithm %s not found in OpenSSL", {info.name}));
  return md;
}

std::string InOutputForm(std::string_view ABytes, TVozuDigestOutput Output) {
  switch (Output) {
    case TVozuDigestOutput::dgoHex:
      return AsciiToHex(ABytes);
    case TVozuDigestOutput::dgoBase64:
      return Trim(EncodeBase64(ABytes));
    case TVozuDigestOutput::dgoBinary:
      break;
  }
  return std::string(ABytes);
}

// ASN.1 UTCTime or GeneralizedTime to local time; 0 when there is no time.
TDateTime Asn1TimeToDateTime(const ASN1_TIME* ATime) {
  if (ATime == nullptr) return 0;
  std::string digits;
  for (char c : Bytes(ATime))
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return 0;
  if (ASN1_STRING_type(ATime) == V_ASN1_UTCTIME) {
    // Two-digit years 50-99 are 19xx (RFC 5280); the current century would
    // put the start date of an old root certificate a hundred years ahead.
    digits.insert(0, digits.compare(0, 2, "50") >= 0 ? "19" : "20");
  }
  try {
    return vero::rtl::UniversalTimeToLocal(TextoDTParaDataHora(digits));
  } catch (const vero::rtl::Exception&) {
    return 0;
  }
}

std::string X509NameText(const X509_NAME* AName) {
  // XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT: "C=BR, O=..." in UTF-8.
  constexpr unsigned long kFlags = 0x20010;
  BIO* bio = BIO_new(BIO_s_mem());
  if (bio == nullptr) return {};
  X509_NAME_print_ex(bio, AName, 0, kFlags);
  std::string text = ReadBioText(bio);
  BIO_free_all(bio);
  return text;
}

}  // namespace

std::string_view OpenSSLAlgorithmName(TVozuOpenSSLAlgorithm AAlgorithm) { return AlgorithmInfo(AAlgorithm).name; }

std::string_view OpenSSLDigestName(TVozuOpenSSLAlgorithm AAlgorithm) { return AlgorithmInfo(AAlgorithm).digest; }

void TEVPPKeyFree::operator()(evp_pkey_st* AKey) const { EVP_PKEY_free(AKey); }

void TX509Free::operator()(x509_st* ACert) const { X509_free(ACert); }

// ---- unit functions ----

void PrepareOpenSSL() {
  std::lock_guard<std::mutex> lock(gPrepareLock);
  if (gPrepared) return;
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS,
                      nullptr);
  // Loading a provider by name switches off the implicit default one, so
  // both are loaded. A missing legacy module leaves no error behind.
  ERR_set_mark();
  gDefaultProvider = OSSL_PROVIDER_load(nullptr, "default");
  gLegacyProvider = OSSL_PROVIDER_load(nullptr, "legacy");
  ERR_pop_to_mark();
  if (!gReleaseAtExit) {
    // Registered after OpenSSL's own exit handler, so it runs before it.
    std::atexit(ReleaseOpenSSLAtExit);
    gReleaseAtExit = true;
  }
  gPrepared = true;
}

void ReleaseOpenSSL() {
  std::lock_guard<std::mutex> lock(gPrepareLock);
  if (!gPrepared) return;
  if (gLegacyProvider != nullptr) OSSL_PROVIDER_unload(gLegacyProvider);
  if (gDefaultProvider != nullptr) OSSL_PROVIDER_unload(gDefaultProvider);
  gLegacyProvider = nullptr;
  gDefaultProvider = nullptr;
  gPrepared = false;
}

bool HasPEMMarkers(std::string_view AText) {
  const size_t begin = AText.find("BEGIN");
  return begin != std::string_view::npos && AText.find("END", begin) != std::string_view::npos;
}

std::string DecodePEMBody(std::string_view AText) {
  if (!HasPEMMarkers(AText)) return {};
  auto contains = [](const std::string& upper, std::initializer_list<const char*> marks) {
    return std::any_of(marks.begin(), marks.end(),
                       [&](const char* m) { return upper.find(m) != std::string::npos; });
  };
  std::string gathered;
  bool inside = false;
  size_t pos = 0;
  // Lines as a string list sees them: a final line break opens no new line.
  while (pos < AText.size()) {
    size_t end = AText.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = AText.size();
    const std::string line(AText.substr(pos, end - pos));
    pos = end + 1;
    if (end < AText.size() && AText[end] == '\r' && end + 1 < AText.size() && AText[end + 1] == '\n') ++pos;

    const std::string upper = vero::rtl::UpperCase(line);
    if (!inside) {
      inside = contains(upper, {"BEGIN CERTIFICATE", "BEGIN RSA", "BEGIN PRIVATE"});
      continue;
    }
    if (contains(upper, {"END CERTIFICATE", "END RSA", "END PRIVATE"})) break;
    // A blank line ends the header lines of an encrypted block.
    if (Trim(line).empty())
      gathered.clear();
    else
      gathered += line;
  }
  return DecodeBase64(gathered);
}

std::string ReadBioText(bio_st* ABio) {
  std::string text;
  if (ABio == nullptr) return text;
  char buffer[kBioChunk];
  for (;;) {
    const int n = BIO_read(ABio, buffer, kBioChunk);
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

std::string LastOpenSSLErrorText() {
  const unsigned long code = ERR_get_error();
  char buffer[1024];
  ERR_error_string_n(code, buffer, sizeof buffer);
  return Format("Error: %d - %s", {code, std::string(buffer)});
}

// ---- certificate functions ----

std::string CertDERAsBase64(x509_st* ACert) {
  if (ACert == nullptr) return {};
  BIO* bio = BIO_new(BIO_s_mem());
  if (bio == nullptr) return {};
  i2d_X509_bio(bio, ACert);
  const std::string der = ReadBioText(bio);
  BIO_free_all(bio);
  return EncodeBase64(der);
}

TDateTime CertStartDate(x509_st* ACert) {
  return ACert == nullptr ? 0 : Asn1TimeToDateTime(X509_get0_notBefore(ACert));
}

TDateTime CertExpiryDate(x509_st* ACert) {
  return ACert == nullptr ? 0 : Asn1TimeToDateTime(X509_get0_notAfter(ACert));
}

std::string CertSerialHex(x509_st* ACert) {
  if (ACert == nullptr) return {};
  return AsciiToHex(Bytes(X509_get_serialNumber(ACert)));
}

std::string CertSHA1Hex(x509_st* ACert) {
  if (ACert == nullptr) return {};
  const EVP_MD* md = EVP_get_digestbyname("sha1");
  if (md == nullptr) return {};
  unsigned char buffer[64];
  unsigned int len = 0;
  if (X509_digest(ACert, md, buffer, &len) != 1) return {};
  return AsciiToHex(Bytes(buffer, len));
}

std::string CertSubjectText(x509_st* ACert) {
  if (ACert == nullptr) return {};
  const X509_NAME* name = X509_get_subject_name(ACert);
  return name == nullptr ? std::string() : X509NameText(name);
}

std::string CertIssuerText(x509_st* ACert) {
  if (ACert == nullptr) return {};
  const X509_NAME* name = X509_get_issuer_name(ACert);
  return name == nullptr ? std::string() : X509NameText(name);
}

std::string CertExtensionValueAfter(x509_st* ACert, std::string_view AMarker) {
  if (ACert == nullptr || AMarker.empty()) return {};
  for (int i = 0;; ++i) {
    X509_EXTENSION* ext = X509_get_ext(ACert, i);
    if (ext == nullptr) return {};
    const std::string data = Bytes(X509_EXTENSION_get_data(ext));
    const size_t at = data.find(AMarker);
    if (at == std::string::npos) continue;

    // One length byte, then the value; an OCTET STRING inside is unwrapped.
    const size_t lenPos = at + AMarker.size();
    if (lenPos >= data.size()) return {};
    const auto len = static_cast<unsigned char>(data[lenPos]);
    std::string value = data.substr(lenPos + 1, len);
    if (!value.empty() && value[0] == '\x04') {
      const size_t inner = value.size() > 1 ? static_cast<unsigned char>(value[1]) : 0;
      value = value.size() > 2 ? value.substr(2, inner) : std::string();
    }
    return value;
  }
}

std::string CertHolderTaxId(x509_st* ACert) {
  // The last bytes of the ICP-Brasil identifiers 2.16.76.1.3.3 (CNPJ) and
  // 2.16.76.1.3.1 (holder's data: birth date, then CPF), each followed by
  // the tag of its value.
  static constexpr char kCNPJMarker[] = {'\x01', '\x03', '\x03', '\xA0'};
  static constexpr char kCPFMarker[] = {'\x01', '\x03', '\x01', '\xA0'};
  std::string id =
      vero::rtl::Copy(Trim(CertExtensionValueAfter(ACert, std::string_view(kCNPJMarker, sizeof kCNPJMarker))), 1, 14);
  if (id.empty())
    id = vero::rtl::Copy(Trim(CertExtensionValueAfter(ACert, std::string_view(kCPFMarker, sizeof kCPFMarker))), 9,
                         11);
  return id;
}

// ---- TVozuOpenSSLUtils ----

TVozuOpenSSLUtils::TVozuOpenSSLUtils(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuOpenSSLUtils::~TVozuOpenSSLUtils() {
  ReleaseCertificate();
  ReleaseKeys();
}

void TVozuOpenSSLUtils::SetBufferSize(int32_t AValue) { fBufferSize = std::max(AValue, kMinBufferSize); }

const std::string& TVozuOpenSSLUtils::LibraryVersion() const {
  if (!fVersionRead) {
    fLibraryVersion = OpenSSLVersionText();
    fIsPre110Library = CompararVersoes(fLibraryVersion, "1.1.0", '.') < 0;
    fVersionRead = true;
  }
  return fLibraryVersion;
}

bool TVozuOpenSSLUtils::IsPre110Library() const {
  LibraryVersion();
  return fIsPre110Library;
}

void TVozuOpenSSLUtils::LoadPrivateKeyPEM(const std::string& AKey, const std::string& APassword) {
  PrepareOpenSSL();
  ReleasePrivateKey();
  const std::string key = ChangeLineBreak(Trim(AKey), "\n");
  // Older errors would be taken for this one's.
  ERR_clear_error();
  BIO* bio = BIO_new_mem_buf(key.c_str(), static_cast<int>(key.size() + 1));
  std::string password = APassword;
  fPrivateKey.reset(PEM_read_bio_PrivateKey(bio, nullptr, PasswordCallback, &password));
  BIO_free_all(bio);
  if (!fPrivateKey)
    throw EVozuOpenSSLException(Format("Error loading %s Key", {"Private"}) + "\r\n" + LastOpenSSLErrorText());
}

std::string TVozuOpenSSLUtils::DigestText(const std::string& AText, TVozuOpenSSLAlgorithm Algorithm,
                                          TVozuDigestOutput Output, bool Sign) {
  std::istringstream stream(AText);
  return DigestStream(stream, Algorithm, Output, Sign);
}

std::string TVozuOpenSSLUtils::DigestStream(std::istream& AStream, TVozuOpenSSLAlgorithm Algorithm,
                                            TVozuDigestOutput Output, bool Sign) {
  PrepareOpenSSL();
  if (Sign) RequirePrivateKey();

  std::vector<char> buffer(static_cast<size_t>(fBufferSize));
  const EVP_MD* md = FindDigest(Algorithm);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // An update on a context whose set-up failed would call through a null
  // pointer; such a digest just comes out empty.
  const bool ready = ctx && EVP_DigestInit(ctx.get(), md) == 1;

  AStream.clear();
  AStream.seekg(0, std::ios::end);
  const std::streamoff end = AStream.tellg();
  const int64_t size = end > 0 ? static_cast<int64_t>(end) : 0;
  AStream.seekg(0, std::ios::beg);
  int64_t done = 0;
  if (OnProgress) OnProgress(0, size);
  while (size > done) {
    AStream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize count = AStream.gcount();
    if (count <= 0) break;
    if (ready) EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(count));
    done += count;
    if (OnProgress) OnProgress(done, size);
  }

  unsigned char result[kResultBufferSize];
  unsigned int len = 0;
  if (ready && Sign) {
    // A key whose signature would not fit gives no signature.
    if (EVP_PKEY_get_size(fPrivateKey.get()) <= kResultBufferSize)
      EVP_SignFinal(ctx.get(), result, &len, fPrivateKey.get());
  } else if (ready) {
    EVP_DigestFinal(ctx.get(), result, &len);
  }
  return InOutputForm(Bytes(result, len), Output);
}

void TVozuOpenSSLUtils::RequirePrivateKey() {
  if (!fPrivateKey && OnNeedCredentials) OnNeedCredentials(TVozuOpenSSLCredential::crePrivKey);
  if (!fPrivateKey) throw EVozuOpenSSLException(Format("%s Key not loaded", {"Private"}));
}

void TVozuOpenSSLUtils::ReleasePrivateKey() { fPrivateKey.reset(); }

void TVozuOpenSSLUtils::ReleasePublicKey() { fPublicKey.reset(); }

void TVozuOpenSSLUtils::ReleaseKeys() {
  ReleasePrivateKey();
  ReleasePublicKey();
}

void TVozuOpenSSLUtils::ReleaseCertificate() { fCertificate.reset(); }

}  // namespace vero::foundation
