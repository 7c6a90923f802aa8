#pragma once
// Number fields and small helpers shared by the Sweda driver's files.

#include <cmath>
#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer::sweda {

// Nearest hundredth, a tie to the even one.
inline double Arredonda2(double AValor) { return std::nearbyint(AValor / 0.01) * 0.01; }

// round(AValor * AEscala) as ATam digits; a value that does not fit is
// refused before anything is sent, not cut.
inline std::string Digitos(double AValor, double AEscala, int ATam) {
  const double v = std::nearbyint(AValor * AEscala);
  if (v < 0 || v >= std::pow(10.0, ATam))
    throw EVozuECFCMDInvalido("Valor fora da faixa do campo de " + std::to_string(ATam) + " dígitos");
  return vero::foundation::IntToStrZero(static_cast<int64_t>(v), ATam);
}
inline std::string Valor12(double AValor) { return Digitos(AValor, 100, 12); }
inline std::string Valor11(double AValor) { return Digitos(AValor, 100, 11); }

// An amount of implied cents read from an answer; what is no number reads 0.
inline double Montante(const std::string& ACampo) {
  return vero::rtl::StrToFloatDef(vero::rtl::Trim(ACampo), 0) / 100.0;
}


}  // namespace vero::fiscal_printer::sweda
