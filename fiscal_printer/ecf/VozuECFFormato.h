#pragma once
// How the component writes values into the printer log texts and the tape
// image: numbers in the general format with the process's separator,
// flags as -1 and 0, and the default memo settings.

#include <string>

#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::formato {

// Up to 15 significant digits, the process's decimal separator, no
// thousands separator.
std::string Num(double AValor);
std::string Flag(bool AValor);
// CR LF, then LF, then "|" become LF.
std::string QuebrasParaLF(const std::string& ATexto);
// The tape image's default settings (INI lines).
void MemoParamsPadrao(vero::rtl::TStringList& AParams);

}  // namespace vero::fiscal_printer::formato
