#pragma once
// Names hashed and compared without regard to ASCII case, for maps looked
// up by a string_view: a look-up needs no upper-cased copy of the name.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/runtime/SysUtils.h"

namespace vero::rtl {

// FNV-1a over the upper-cased letters: names SameText holds equal hash alike.
inline size_t HashSemCaixa(std::string_view s) noexcept {
  size_t h = 14695981039346656037ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    h *= 1099511628211ull;
  }
  return h;
}

struct THashSemCaixa {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return HashSemCaixa(s); }
};
struct TIgualSemCaixa {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
template <class T>
using TMapaSemCaixa = std::unordered_map<std::string, T, THashSemCaixa, TIgualSemCaixa>;

}  // namespace vero::rtl
