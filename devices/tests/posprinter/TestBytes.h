#pragma once
// Byte strings written as hexadecimal in the tests ("1B 21 08"), with
// quoted runs of literal text ("1D 6B 43 0C '000007891234'").

#include <cctype>
#include <string>

namespace vero::devices::test {

inline std::string H(const std::string& texto) {
  std::string out;
  for (std::size_t i = 0; i < texto.size();) {
    const char c = texto[i];
    if (c == '\'') {
      const std::size_t end = texto.find('\'', i + 1);
      out += texto.substr(i + 1, end - i - 1);
      i = end + 1;
    } else if (std::isxdigit(static_cast<unsigned char>(c))) {
      out += char(std::stoi(texto.substr(i, 2), nullptr, 16));
      i += 2;
    } else {
      ++i;
    }
  }
  return out;
}

inline std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

}  // namespace vero::devices::test
