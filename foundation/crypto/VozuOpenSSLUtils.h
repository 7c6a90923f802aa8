#pragma once
// What the library needs of libcrypto outside TLS and XML signing: a
// component that loads an RSA private key from PEM text and digests or signs
// streams and texts (the JWT assertions of the bank clients), functions that
// describe an X509 certificate, and PEM text helpers.
//
// The OpenSSL types are only named here; their headers stay in the .cpp.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/DateTime.h"

struct evp_pkey_st;  // EVP_PKEY
struct x509_st;      // X509
struct bio_st;       // BIO

namespace vero::foundation {

enum class TVozuOpenSSLAlgorithm { algMD2, algMD4, algMD5, algRMD160, algSHA, algSHA1, algSHA256, algSHA512 };

enum class TVozuOpenSSLCredential { crePubKey, crePrivKey, crePFX, creCertX09 };

// dgoHex: upper-case, two digits a byte; dgoBase64: standard alphabet with
// '=' fill; dgoBinary: the raw bytes.
enum class TVozuDigestOutput { dgoHex, dgoBase64, dgoBinary };

// The value's name ("algSHA256") and the OpenSSL digest it stands for ("sha256").
std::string_view OpenSSLAlgorithmName(TVozuOpenSSLAlgorithm AAlgorithm);
std::string_view OpenSSLDigestName(TVozuOpenSSLAlgorithm AAlgorithm);

using TVozuOpenSSLOnProgress = std::function<void(int64_t PosByte, int64_t TotalSize)>;
// Expected to load the credential asked for.
using TVozuOpenSSLOnNeedCredentials = std::function<void(TVozuOpenSSLCredential CredentialNeeded)>;

class EVozuOpenSSLException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

struct TEVPPKeyFree {
  void operator()(evp_pkey_st* AKey) const;
};
struct TX509Free {
  void operator()(x509_st* ACert) const;
};

class TVozuOpenSSLUtils : public TVozuComponent {
 public:
  explicit TVozuOpenSSLUtils(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuOpenSSLUtils() override;

  // Chunk size of stream reads; values below 1024 store 1024.
  int32_t BufferSize() const { return fBufferSize; }
  void SetBufferSize(int32_t AValue);

  // (0, size) before the first chunk, then (bytes so far, size) after each.
  TVozuOpenSSLOnProgress OnProgress;
  TVozuOpenSSLOnNeedCredentials OnNeedCredentials;

  evp_pkey_st* PrivateKey() const { return fPrivateKey.get(); }
  evp_pkey_st* PublicKey() const { return fPublicKey.get(); }
  x509_st* Certificate() const { return fCertificate.get(); }

  // The version of the linked OpenSSL ("03.00.00.130"), read once.
  const std::string& LibraryVersion() const;
  bool IsPre110Library() const;

  // Replaces PrivateKey by the key of the PEM text, decrypted with
  // APassword when the PEM is encrypted. EVozuOpenSSLException when the
  // text holds no readable key.
  void LoadPrivateKeyPEM(const std::string& AKey, const std::string& APassword = "");

  // The digest of AText's bytes or, with Sign, its signature by PrivateKey.
  std::string DigestText(const std::string& AText, TVozuOpenSSLAlgorithm Algorithm, TVozuDigestOutput Output,
                         bool Sign = false);
  // The same over the whole stream, read from its start in BufferSize chunks.
  std::string DigestStream(std::istream& AStream, TVozuOpenSSLAlgorithm Algorithm, TVozuDigestOutput Output,
                           bool Sign = false);

  // Asks OnNeedCredentials for a missing key; EVozuOpenSSLException when
  // there is still none.
  void RequirePrivateKey();
  void ReleasePrivateKey();
  void ReleasePublicKey();
  void ReleaseKeys();
  void ReleaseCertificate();

 private:
  int32_t fBufferSize = 32768;
  std::unique_ptr<evp_pkey_st, TEVPPKeyFree> fPrivateKey;
  std::unique_ptr<evp_pkey_st, TEVPPKeyFree> fPublicKey;
  std::unique_ptr<x509_st, TX509Free> fCertificate;
  mutable std::string fLibraryVersion;
  mutable bool fIsPre110Library = false;
  mutable bool fVersionRead = false;
};

// Once per process: registers the algorithms and error texts and loads the
// "default" and "legacy" providers (old PKCS#12 files need RC2 and 3DES).
// ReleaseOpenSSL undoes it; it also runs by itself when the program ends.
void PrepareOpenSSL();
void ReleaseOpenSSL();

// "BEGIN" occurs, and "END" from that position on (case-sensitive).
bool HasPEMMarkers(std::string_view AText);
// The decoded bytes of the first certificate, RSA or private-key block;
// empty without markers.
std::string DecodePEMBody(std::string_view AText);
// Everything left to read in the BIO.
std::string ReadBioText(bio_st* ABio);
// "Error: <code> - <text>" of the oldest error in the thread's queue.
std::string LastOpenSSLErrorText();

// The certificate functions answer an empty text or 0 for what OpenSSL
// cannot give; they raise nothing.
std::string CertDERAsBase64(x509_st* ACert);
// Local date-times.
vero::rtl::TDateTime CertStartDate(x509_st* ACert);
vero::rtl::TDateTime CertExpiryDate(x509_st* ACert);
std::string CertSerialHex(x509_st* ACert);
std::string CertSHA1Hex(x509_st* ACert);
// "C=BR, O=..., CN=..." in UTF-8.
std::string CertSubjectText(x509_st* ACert);
std::string CertIssuerText(x509_st* ACert);
// The value that follows AMarker in the first extension whose bytes hold it.
std::string CertExtensionValueAfter(x509_st* ACert, std::string_view AMarker);
// The holder's CNPJ (14 characters) or, failing that, CPF (11), from the
// ICP-Brasil other-names.
std::string CertHolderTaxId(x509_st* ACert);

}  // namespace vero::foundation
