#include "foundation/crypto/VozuAES.h"

#include <openssl/evp.h>

namespace vero::foundation {

void TEVPCipherCtxFree::operator()(evp_cipher_ctx_st* ACtx) const { EVP_CIPHER_CTX_free(ACtx); }

namespace {

std::string ChaveAjustada(std::string_view AChave) {
  std::string chave(AChave.substr(0, 32));
  const size_t tamanho = chave.size() <= 16 ? 16 : chave.size() <= 24 ? 24 : 32;
  chave.resize(tamanho, '\0');
  return chave;
}

const EVP_CIPHER* CifraDoTamanho(size_t tamanho) {
  if (tamanho == 16) return EVP_aes_128_ecb();
  if (tamanho == 24) return EVP_aes_192_ecb();
  return EVP_aes_256_ecb();
}

}  // namespace

TVozuAESBloco::TVozuAESBloco(std::string_view AChave) : fChave(ChaveAjustada(AChave)), fCtx(EVP_CIPHER_CTX_new()) {
  if (!fCtx ||
      EVP_EncryptInit_ex(fCtx.get(), CifraDoTamanho(fChave.size()), nullptr,
                         reinterpret_cast<const unsigned char*>(fChave.data()), nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(fCtx.get(), 0) != 1)
    throw EVozuOpenSSLException("AES: " + LastOpenSSLErrorText());
}

void TVozuAESBloco::Cifrar(const unsigned char* ABloco, unsigned char* ASaida) {
  // ECB keeps no state between blocks: one context serves every block.
  int escritos = 0;
  if (EVP_EncryptUpdate(fCtx.get(), ASaida, &escritos, ABloco, static_cast<int>(kTamanhoBloco)) != 1 ||
      escritos != static_cast<int>(kTamanhoBloco))
    throw EVozuOpenSSLException("AES: " + LastOpenSSLErrorText());
}

std::string TVozuAESBloco::Cifrar(std::string_view ABloco) {
  if (ABloco.size() != kTamanhoBloco)
    throw EVozuOpenSSLException("AES: a block of " + std::to_string(ABloco.size()) + " bytes, 16 expected");
  std::string saida(kTamanhoBloco, '\0');
  Cifrar(reinterpret_cast<const unsigned char*>(ABloco.data()), reinterpret_cast<unsigned char*>(saida.data()));
  return saida;
}

}  // namespace vero::foundation
