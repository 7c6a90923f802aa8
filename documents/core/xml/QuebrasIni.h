#pragma once
// Line breaks in the values of a document's INI text. Each key is one line
// of the text, so a value with line breaks (an observation of several
// lines) is written with CR, LF and the backslash as "\X0D", "\X0A" and
// "\X5C"; a value without a line break is written as it stands. The
// capital X keeps them apart from the "\x" escapes a loaded INI text has
// already turned into bytes (there "\x0D\x0A" ends a line). Reading turns
// those three back and leaves everything else alone.

#include <string>
#include <string_view>

#include "foundation/runtime/IniFile.h"

namespace vero::documents {

std::string EscaparQuebrasIni(std::string_view valor);
std::string DesfazerQuebrasIni(std::string_view valor);

// Every value of the INI, in place: before its text is made, and after a
// text is loaded.
void EscaparQuebrasIni(vero::rtl::TCustomIniFile& ini);
void DesfazerQuebrasIni(vero::rtl::TCustomIniFile& ini);

}  // namespace vero::documents
