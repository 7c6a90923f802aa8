#pragma once
// Fixed-width fields of the printers' commands and answers, for the drivers
// whose layouts share these rules: amounts times a factor in n digits,
// integers in n digits, and digit fields read back.

#include <cmath>
#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer::campos {

// The value times AFator, rounded half to even, as ADigitos digits; a value
// that does not fit its field is refused before anything is sent.
inline std::string Digitos(double AValor, int ADigitos, double AFator) {
  const double v = std::nearbyint(AValor * AFator * 1e6) / 1e6;  // float noise off
  const double n = std::nearbyint(v);
  if (n < 0 || n >= std::pow(10.0, ADigitos))
    throw EVozuECFCMDInvalido("Valor " + std::to_string(AValor) + " não cabe em " + std::to_string(ADigitos) +
                              " dígitos");
  return vero::foundation::IntToStrZero(static_cast<int64_t>(n), ADigitos);
}

// A whole number as ADigitos digits, refused when negative or too wide.
inline std::string Digitos(int64_t AValor, int ADigitos) {
  const std::string s = std::to_string(AValor);
  if (AValor < 0 || static_cast<int>(s.size()) > ADigitos)
    throw EVozuECFCMDInvalido("Valor " + s + " não cabe em " + std::to_string(ADigitos) + " dígitos");
  return std::string(static_cast<size_t>(ADigitos) - s.size(), '0') + s;
}

inline double Arred(double AValor, int ADecimais) {
  const double f = std::pow(10.0, ADecimais);
  return std::round(AValor * f + (AValor >= 0 ? 1e-9 : -1e-9)) / f;
}

// A digit text as a number; blanks are left out, and a text that is then
// empty or no number reads 0.
inline double NumeroDeDigitos(const std::string& ATexto) {
  std::string t;
  for (char c : ATexto)
    if (c != ' ') t += c;
  if (t.empty()) return 0;
  for (char c : t)
    if (c < '0' || c > '9') return 0;
  return std::stod(t);
}

// The same for a field that must be a number: blank reads 0, anything else
// that is no number raises.
inline double NumeroDeDigitosEstrito(const std::string& ATexto) {
  std::string t;
  for (char c : ATexto)
    if (c != ' ') t += c;
  if (t.empty()) return 0;
  for (char c : t)
    if (c < '0' || c > '9') throw EVozuECFErro("Resposta inválida da impressora: \"" + ATexto + "\"");
  return std::stod(t);
}

}  // namespace vero::fiscal_printer::campos
