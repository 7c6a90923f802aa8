#pragma once
// TiraAcentos the long way, through the ANSI code page and back: what it
// does for code pages other than our own, and what its direct path is
// held to.

#include <string>
#include <string_view>

namespace vero::foundation {

std::string TiraAcentosPelaAnsi(std::string_view AString);

}  // namespace vero::foundation
