#pragma once
// The text cut both Sicredi clients apply to their members.

#include <algorithm>
#include <string>

namespace vero::boleto::ws::sicredi {

// The first n characters (UTF-8 sequences kept whole).
inline std::string Primeiros(const std::string& s, size_t n) {
  size_t i = 0, contados = 0;
  while (i < s.size() && contados < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++contados;
  }
  return s.substr(0, std::min(i, s.size()));
}

}  // namespace vero::boleto::ws::sicredi
