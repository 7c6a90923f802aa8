#include "documents/core/ssl/OpenSSLExt.h"

#include <openssl/crypto.h>

#include <atomic>

#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::OpenSSLExt {

namespace {

std::atomic<bool> gCarregado{false};

int InteiroOuZero(const std::string& ATexto) {
  int valor = 0;
  return vero::rtl::TryStrToInt(ATexto, valor) ? valor : 0;
}

}  // namespace

bool InitSSLInterface() {
  if (gCarregado) return true;
  vero::foundation::PrepareOpenSSL();
  gCarregado = true;
  return true;
}

bool DestroySSLInterface() {
  if (gCarregado) vero::foundation::ReleaseOpenSSL();
  gCarregado = false;
  return true;
}

bool IsSSLloaded() { return gCarregado; }

unsigned long OpenSSLVersionNum() { return OpenSSL_version_num(); }

std::string OpenSSLVersion(int AType) {
  const char* texto = OpenSSL_version(AType);
  return texto != nullptr ? std::string(texto) : std::string();
}

std::string OpenSSLFullVersion() {
  static const std::string versao = vero::foundation::TVozuOpenSSLUtils().LibraryVersion();
  return versao;
}

bool IsOpenSSL3() {
  const std::string versao = OpenSSLFullVersion();
  const size_t ponto = versao.find('.');
  return InteiroOuZero(versao.substr(0, ponto)) >= 3;
}

bool IsOpenSSL1_1OrLater() {
  const std::string h = vero::rtl::IntToHex(static_cast<uint64_t>(OpenSSLVersionNum()), 9);
  const int maior = InteiroOuZero(h.substr(0, 2));
  const int menor = InteiroOuZero(h.substr(2, 2));
  return maior > 1 || (maior == 1 && menor > 0);
}

}  // namespace vero::documents::OpenSSLExt
