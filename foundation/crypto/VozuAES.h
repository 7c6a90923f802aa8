#pragma once
// AES on single 16-byte blocks in ECB mode (no vector, no padding), for the
// layouts that encipher each field on its own. The key handling is the one
// those layouts rely on: a key shorter than 16 bytes is completed with zero
// bytes, one longer than 32 is cut to 32; up to 16 bytes give AES-128, up
// to 24 AES-192 and up to 32 AES-256, the key completed with zero bytes to
// that size.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/crypto/VozuOpenSSLUtils.h"

struct evp_cipher_ctx_st;  // EVP_CIPHER_CTX

namespace vero::foundation {

struct TEVPCipherCtxFree {
  void operator()(evp_cipher_ctx_st* ACtx) const;
};

class TVozuAESBloco {
 public:
  static constexpr size_t kTamanhoBloco = 16;

  // EVozuOpenSSLException when the library refuses the cipher.
  explicit TVozuAESBloco(std::string_view AChave);

  // The key as the cipher uses it (16, 24 or 32 bytes).
  const std::string& Chave() const { return fChave; }

  // The 16 bytes of ciphertext of a 16-byte block; EVozuOpenSSLException
  // for a block of any other size.
  std::string Cifrar(std::string_view ABloco);
  // The same into a buffer of 16 bytes, without allocating.
  void Cifrar(const unsigned char* ABloco, unsigned char* ASaida);

 private:
  std::string fChave;
  std::unique_ptr<evp_cipher_ctx_st, TEVPCipherCtxFree> fCtx;
};

}  // namespace vero::foundation
