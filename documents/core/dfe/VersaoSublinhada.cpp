/*
 * Converts a layout version to three digits joined by underscores and back; both directions bring
 * the digits to exactly three before using them.
 */
#include "documents/core/dfe/VersaoSublinhada.h"

#include <cctype>

#include "foundation/text/VozuUtilBase.h"

namespace vero::documents {

std::string VersaoComSublinhados(double AVersao) {
  if (AVersao <= 0) return std::string();
  std::string digitos;
  for (char c : vero::foundation::FloatToString(AVersao, '.', "0.00"))
    if (c != '.') digitos += c;
  digitos.resize(3, '0');
  return std::string(1, digitos[0]) + "_" + digitos[1] + "_" + digitos[2];
}

double VersaoDeSublinhados(const std::string& AVersaoStr) {
  if (AVersaoStr.empty()) return 0;
  std::string s;
  for (char c : AVersaoStr)
    if (c != '_') s += c;
  // "1_5" becomes "150" here and so 1.5 below; a letter among the three characters makes the
  // answer 0.
  s.resize(3, '0');
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return (s[0] - '0') + (s[1] - '0') / 10.0 + (s[2] - '0') / 100.0;
}

}  // namespace vero::documents
