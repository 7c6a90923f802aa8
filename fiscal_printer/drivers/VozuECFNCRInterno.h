#pragma once
// What the NCR driver's files share: field conversions and the texts of
// numbers as the printer takes them.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::ncr {

// A digit field: blank, or anything else that is no number, reads 0.
int64_t Numero(const std::string& ACampo);
// Two digits of a date or time at APos (from 0); -1 when they are none.
int Par(const std::string& s, size_t APos);
// An 18-digit field of cents.
double Dinheiro(const std::string& ACampo);
// "ddmmyy"; "000000" (or blank) is no date (0); a field that is no date raises.
vero::rtl::TDateTime Data(const std::string& ACampo);
// The shortest decimal text of the number, with the decimal comma.
std::string NumeroTexto(double AValor);
// Whether the error is the printer's refusal 012/015: no document open.
bool EhRepouso(const std::exception& E);

}  // namespace vero::fiscal_printer::ncr
