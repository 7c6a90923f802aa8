#pragma once
// Helpers shared by the Schalter driver's source files.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"

namespace vero::fiscal_printer::schalter {

inline constexpr char ESC = 0x1B;
inline constexpr char EOT = 0x04;

// Positions count from 1 at the answer's ESC; a short answer is refused so
// that a field is never read from beyond what came.
std::string Campo(const std::string& AResposta, int32_t APos, int32_t ATam, const std::string& AModelo);
// Amounts travel as decimal text with "." for thousands and "," for
// decimals; blank is 0.
double Valor(const std::string& ACampo);
// A whole number in exactly ATam digits, refused when it does not fit.
using campos::Digitos;
// Value x 100, halves to even.
int64_t Centavos(double AValor);

}  // namespace vero::fiscal_printer::schalter
