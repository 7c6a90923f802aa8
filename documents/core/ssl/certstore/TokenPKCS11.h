#pragma once
// Hardware certificates through a PKCS#11 module (libp11): the certificates
// of every token present, logging in with the PIN, and the private key of a
// certificate as an OpenSSL key whose operations run on the token.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct x509_st;      // X509
struct evp_pkey_st;  // EVP_PKEY

namespace vero::documents {

class TTokenPKCS11 {
 public:
  // Loads the module; EVozuDFeException when it cannot be loaded.
  explicit TTokenPKCS11(const std::string& AModulo);
  // Keys taken from the token must be freed before.
  ~TTokenPKCS11();
  TTokenPKCS11(const TTokenPKCS11&) = delete;
  TTokenPKCS11& operator=(const TTokenPKCS11&) = delete;

  // Copies of the certificates of every token present (the caller frees
  // them), in slot order.
  std::vector<x509_st*> Certificados();

  // Logs in to the token that holds the certificate with that serial
  // number. The card's answers become exceptions: a wrong PIN and a blocked
  // PIN always, other failures when ALevantarOutros.
  void Login(const std::string& ANumeroSerie, const std::string& APIN, bool ALevantarOutros);
  void Logout(const std::string& ANumeroSerie);

  // The private key paired with that certificate (the caller frees it), or
  // none.
  evp_pkey_st* ChavePrivada(const std::string& ANumeroSerie);

  // Raises for a PKCS#11 status: 0 and CKR_USER_ALREADY_LOGGED_IN are no
  // failure.
  static void CheckPinError(unsigned long AStatus, bool ALevantarOutros);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> fImpl;
};

}  // namespace vero::documents
