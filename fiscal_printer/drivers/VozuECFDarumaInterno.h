#pragma once
// Shared by the Daruma driver's units: the message tables and the field
// helpers of its command layouts and answers.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer::daruma {

extern const std::map<int32_t, const char*> kStatus;
extern const std::map<int32_t, const char*> kEstendido;
extern const std::map<int32_t, const char*> kRetornoEscECF;

constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr char GS = 0x1D;
constexpr char CR = 0x0D;
constexpr char LF = 0x0A;
constexpr char FF = static_cast<char>(0xFF);

// The value times AFator, rounded to the nearest, as ADigitos digits; a
// value that does not fit its field is refused before anything is sent.
inline std::string Digitos(double AValor, int ADigitos, double AFator = 1.0) {
  const double n = std::round(std::nearbyint(AValor * AFator * 1e6) / 1e6);
  if (n < 0 || n >= std::pow(10.0, ADigitos))
    throw EVozuECFCMDInvalido("Valor " + std::to_string(AValor) + " não cabe em " + std::to_string(ADigitos) +
                              " dígitos");
  return vero::foundation::IntToStrZero(static_cast<int64_t>(n), ADigitos);
}

using campos::Arred;

// A digit field of an answer, a sign allowed in front; blank, or anything
// else that is no number, reads 0.
inline double NumeroDeDigitos(const std::string& ATexto) {
  std::string t;
  for (char c : ATexto)
    if (c != ' ') t += c;
  bool negativo = false;
  size_t i = 0;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativo = t[0] == '-';
    i = 1;
  }
  if (i >= t.size()) return 0;
  double v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
  }
  return negativo ? -v : v;
}

// An amount in cents read from a digit field.
inline double Centavos(const std::string& ATexto) { return Arred(NumeroDeDigitos(ATexto) / 100.0, 2); }

// A hexadecimal digit's value, -1 when it is none.
inline int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace vero::fiscal_printer::daruma
