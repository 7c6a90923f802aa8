#include "documents/core/ssl/certstore/TokenPKCS11.h"

#include <libp11.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include "documents/core/xml/VozuDFeException.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

// PKCS#11 statuses the card gives for a PIN.
constexpr unsigned long cCKR_OK = 0x00;
constexpr unsigned long cCKR_GENERAL_ERROR = 0x05;
constexpr unsigned long cCKR_PIN_INCORRECT = 0xA0;
constexpr unsigned long cCKR_PIN_INVALID = 0xA1;
constexpr unsigned long cCKR_PIN_LEN_RANGE = 0xA2;
constexpr unsigned long cCKR_PIN_LOCKED = 0xA4;
constexpr unsigned long cCKR_USER_ALREADY_LOGGED_IN = 0x100;

// The status libp11 put into OpenSSL's error queue last; the queue is
// emptied.
unsigned long UltimoStatusPKCS11() {
  unsigned long status = cCKR_GENERAL_ERROR;
  const int biblioteca = ERR_get_CKR_code();
  for (unsigned long e = ERR_get_error(); e != 0; e = ERR_get_error())
    if (ERR_GET_LIB(e) == biblioteca) status = ERR_GET_REASON(e);
  return status;
}

}  // namespace

struct TTokenPKCS11::TImpl {
  PKCS11_CTX* Ctx = nullptr;
  PKCS11_SLOT* Slots = nullptr;
  unsigned int NSlots = 0;

  // The slot and certificate of that serial number; false when no token
  // holds it.
  bool Localizar(const std::string& ANumeroSerie, PKCS11_SLOT*& ASlot, PKCS11_CERT*& ACert) {
    for (unsigned int i = 0; i < NSlots; ++i) {
      PKCS11_SLOT* slot = &Slots[i];
      if (slot->token == nullptr || !slot->token->initialized) continue;
      PKCS11_CERT* certs = nullptr;
      unsigned int n = 0;
      if (PKCS11_enumerate_certs(slot->token, &certs, &n) != 0) continue;
      for (unsigned int k = 0; k < n; ++k)
        if (certs[k].x509 != nullptr && vero::foundation::CertSerialHex(certs[k].x509) == ANumeroSerie) {
          ASlot = slot;
          ACert = &certs[k];
          return true;
        }
    }
    return false;
  }
};

TTokenPKCS11::TTokenPKCS11(const std::string& AModulo) : fImpl(std::make_unique<TImpl>()) {
  vero::foundation::PrepareOpenSSL();
  fImpl->Ctx = PKCS11_CTX_new();
  if (fImpl->Ctx == nullptr || PKCS11_CTX_load(fImpl->Ctx, AModulo.c_str()) != 0) {
    ERR_clear_error();
    if (fImpl->Ctx != nullptr) PKCS11_CTX_free(fImpl->Ctx);
    fImpl->Ctx = nullptr;
    throw EVozuDFeException(CreateTexto, "Erro ao carregar a biblioteca PKCS#11: " + AModulo);
  }
  if (PKCS11_enumerate_slots(fImpl->Ctx, &fImpl->Slots, &fImpl->NSlots) != 0) {
    fImpl->Slots = nullptr;
    fImpl->NSlots = 0;
    ERR_clear_error();
  }
}

TTokenPKCS11::~TTokenPKCS11() {
  if (fImpl->Ctx == nullptr) return;
  if (fImpl->Slots != nullptr) PKCS11_release_all_slots(fImpl->Ctx, fImpl->Slots, fImpl->NSlots);
  PKCS11_CTX_unload(fImpl->Ctx);
  PKCS11_CTX_free(fImpl->Ctx);
}

std::vector<x509_st*> TTokenPKCS11::Certificados() {
  std::vector<x509_st*> lista;
  for (unsigned int i = 0; i < fImpl->NSlots; ++i) {
    PKCS11_SLOT* slot = &fImpl->Slots[i];
    if (slot->token == nullptr || !slot->token->initialized) continue;
    PKCS11_CERT* certs = nullptr;
    unsigned int n = 0;
    if (PKCS11_enumerate_certs(slot->token, &certs, &n) != 0) {
      ERR_clear_error();
      continue;
    }
    for (unsigned int k = 0; k < n; ++k)
      if (certs[k].x509 != nullptr) lista.push_back(X509_dup(certs[k].x509));
  }
  return lista;
}

void TTokenPKCS11::CheckPinError(unsigned long AStatus, bool ALevantarOutros) {
  switch (AStatus) {
    case cCKR_OK:
    case cCKR_USER_ALREADY_LOGGED_IN:
      return;
    case cCKR_PIN_INCORRECT:
    case cCKR_PIN_INVALID:
    case cCKR_PIN_LEN_RANGE:
      throw EVozuDFeException("O cartão não pode ser acessado porque o PIN errado foi apresentado.");
    case cCKR_PIN_LOCKED:
      throw EVozuDFeException(
          "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido");
    default:
      if (ALevantarOutros)
        throw EVozuDFeException("Falha ao Definir PIN do Certificado. Erro: " +
                                vero::rtl::IntToHex(static_cast<uint64_t>(AStatus), 8));
  }
}

void TTokenPKCS11::Login(const std::string& ANumeroSerie, const std::string& APIN, bool ALevantarOutros) {
  PKCS11_SLOT* slot = nullptr;
  PKCS11_CERT* cert = nullptr;
  if (!fImpl->Localizar(ANumeroSerie, slot, cert)) return;
  int logado = 0;
  if (PKCS11_is_logged_in(slot, 0, &logado) == 0 && logado) return;
  ERR_clear_error();
  if (PKCS11_login(slot, 0, APIN.c_str()) == 0) return;
  CheckPinError(UltimoStatusPKCS11(), ALevantarOutros);
}

void TTokenPKCS11::Logout(const std::string& ANumeroSerie) {
  PKCS11_SLOT* slot = nullptr;
  PKCS11_CERT* cert = nullptr;
  if (fImpl->Localizar(ANumeroSerie, slot, cert)) PKCS11_logout(slot);
  ERR_clear_error();
}

evp_pkey_st* TTokenPKCS11::ChavePrivada(const std::string& ANumeroSerie) {
  PKCS11_SLOT* slot = nullptr;
  PKCS11_CERT* cert = nullptr;
  if (!fImpl->Localizar(ANumeroSerie, slot, cert)) return nullptr;
  PKCS11_KEY* chave = PKCS11_find_key(cert);
  EVP_PKEY* evp = chave != nullptr ? PKCS11_get_private_key(chave) : nullptr;
  ERR_clear_error();
  return evp;
}

}  // namespace vero::documents
