// The one-block AES routine, judged by "openssl enc -nopad" in ECB mode on
// the key as the routine must complete it, and by the FIPS-197 vectors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/crypto/VozuAES.h"
#include "foundation/tests/crypto/CryptoTestTools.h"

namespace vero::foundation {
namespace {

using testing::TToolSandbox;

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string r;
  for (unsigned char c : bytes) {
    r += digits[c >> 4];
    r += digits[c & 15];
  }
  return r;
}

std::string Bytes(const std::string& hex) {
  std::string r;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) r += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return r;
}

TEST(AESBloco, Fips197Vectors) {
  const std::string texto = Bytes("00112233445566778899aabbccddeeff");
  const struct {
    const char* chave;
    const char* cifrado;
  } casos[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    TVozuAESBloco aes(Bytes(c.chave));
    EXPECT_EQ(Hex(aes.Cifrar(texto)), c.cifrado);
  }
}

// Each key length against the command on the zero-filled key of the size
// the length selects; a key over 32 bytes enciphers as its first 32.
TEST(AESBloco, KeyLengthsMatchOpensslOnTheZeroFilledKey) {
  TToolSandbox box;
  const std::string base = "chave-de-autorizacao-0123456789-ABCDEFGHIJ";  // 42 bytes
  const std::vector<std::string> blocos = {std::string(16, '\0'), std::string("2,50") + std::string(12, '\0'),
                                           "0123456789abcdef", std::string("\xff\x80\x01\xc3\xa7", 5) + std::string(11, 'x')};
  const struct {
    size_t tamanho;
    int bits;
  } casos[] = {{0, 128}, {1, 128}, {15, 128}, {16, 128}, {17, 192}, {24, 192},
               {25, 256}, {31, 256}, {32, 256}, {33, 256}, {42, 256}};
  for (const auto& c : casos) {
    SCOPED_TRACE("chave de " + std::to_string(c.tamanho) + " bytes");
    const std::string chave = base.substr(0, c.tamanho);
    std::string completa = chave.substr(0, 32);
    completa.resize(static_cast<size_t>(c.bits / 8), '\0');
    TVozuAESBloco aes(chave);
    EXPECT_EQ(aes.Chave(), completa);
    for (const std::string& b : blocos) {
      ASSERT_EQ(b.size(), 16u);
      box.Write("in.bin", b);
      const std::string esperado = box.Must("openssl enc -aes-" + std::to_string(c.bits) + "-ecb -nopad -K " +
                                            Hex(completa) + " -in in.bin");
      EXPECT_EQ(Hex(aes.Cifrar(b)), Hex(esperado)) << Hex(b);
    }
  }
}

TEST(AESBloco, OneCipherServesManyBlocksAndRefusesOtherSizes) {
  TVozuAESBloco aes("k");
  const std::string a = aes.Cifrar("aaaaaaaaaaaaaaaa");
  const std::string b = aes.Cifrar("bbbbbbbbbbbbbbbb");
  // ECB: the same block gives the same text, whatever came before.
  EXPECT_EQ(aes.Cifrar("aaaaaaaaaaaaaaaa"), a);
  EXPECT_NE(a, b);
  for (const std::string& ruim : {std::string(), std::string(15, 'a'), std::string(17, 'a'), std::string(32, 'a')}) {
    EXPECT_THROW(aes.Cifrar(ruim), EVozuOpenSSLException) << ruim.size();
  }
}

}  // namespace
}  // namespace vero::foundation
