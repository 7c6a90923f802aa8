#pragma once
// Field readers shared by the ESC/ECF driver's files.

#include <cstdint>
#include <string>

namespace vero::fiscal_printer::escecf {

// A whole-number field: blank reads 0, anything else that is no number
// raises (a damaged answer must not pass for a zero).
int64_t Inteiro(const std::string& ACampo);
// A whole number, or ADefault when the field is no number at all.
int64_t InteiroOu(const std::string& ACampo, int64_t ADefault);
// An amount in cents as a value with two decimals; blank reads 0.
double Valor(const std::string& ACampo);
// The date "ddmmyyyy" (and time "hhnnss" after it when present).
double DataHora(const std::string& ATexto);

}  // namespace vero::fiscal_printer::escecf
