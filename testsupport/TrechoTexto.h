#pragma once
// A piece of a text cut out for a test to compare.

#include <string>

namespace vero::testsupport {

// The text from the first `de` to the end of the next `ate`; names what
// is missing instead.
inline std::string Entre(const std::string& texto, const std::string& de, const std::string& ate) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) return "(sem " + de + ")";
  const size_t f = texto.find(ate, i);
  if (f == std::string::npos) return "(sem " + ate + ")";
  return texto.substr(i, f + ate.size() - i);
}

}  // namespace vero::testsupport
