#include "foundation/text/VozuBase64.h"

#include <array>
#include <cstdint>

namespace vero::foundation {

namespace {

constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> TabelaReversa() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (size_t i = 0; i < kAlfabeto.size(); ++i) t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<int8_t>(i);
  return t;
}

constexpr std::array<int8_t, 256> kReversa = TabelaReversa();

}  // namespace

std::string EncodeBase64(std::string_view ABinaryString) {
  std::string r;
  r.reserve((ABinaryString.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= ABinaryString.size(); i += 3) {
    uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(ABinaryString[i])) << 16 |
                 static_cast<uint32_t>(static_cast<unsigned char>(ABinaryString[i + 1])) << 8 |
                 static_cast<unsigned char>(ABinaryString[i + 2]);
    r += kAlfabeto[v >> 18 & 63];
    r += kAlfabeto[v >> 12 & 63];
    r += kAlfabeto[v >> 6 & 63];
    r += kAlfabeto[v & 63];
  }
  size_t resto = ABinaryString.size() - i;
  if (resto > 0) {
    uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(ABinaryString[i])) << 16;
    if (resto == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(ABinaryString[i + 1])) << 8;
    r += kAlfabeto[v >> 18 & 63];
    r += kAlfabeto[v >> 12 & 63];
    r += resto == 2 ? kAlfabeto[v >> 6 & 63] : '=';
    r += '=';
  }
  return r;
}

std::string DecodeBase64(std::string_view ABase64) {
  std::string r;
  r.reserve(ABase64.size() / 4 * 3);
  uint32_t acumulado = 0;
  int bits = 0;
  for (char c : ABase64) {
    if (c == '=') break;
    int8_t v = kReversa[static_cast<unsigned char>(c)];
    if (v < 0) continue;
    acumulado = (acumulado << 6 | static_cast<uint32_t>(v)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      r += static_cast<char>(acumulado >> bits & 0xFF);
    }
  }
  return r;
}

}  // namespace vero::foundation
