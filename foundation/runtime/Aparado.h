#pragma once
// A text without the blanks and control characters at its ends (what Trim
// cuts), as a view of the same bytes.

#include <cstddef>
#include <string_view>

namespace vero::rtl {

inline std::string_view Aparado(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

}  // namespace vero::rtl
