#pragma once
// The printed forms of the values the boleto blocks show, shared by the
// files of the PDF printer.

#include <string>
#include <string_view>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto {

// Characters (not bytes) inicio (1-based) to inicio + quantidade - 1, so a
// cut never splits an accented letter; empty when the text is shorter.
std::string Caracteres(std::string_view texto, int inicio, int quantidade);
// The short date form.
std::string DataImpressa(vero::rtl::TDateTime data);
// Two decimals, "," and "." whatever the process's settings.
std::string ValorImpresso(vero::rtl::Currency valor);

}  // namespace vero::boleto
