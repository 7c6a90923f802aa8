#pragma once
// The common masks of FormatFloat ("#,##0.00", "0.000", "#.##" ...) without
// the general engine's sections, literals and allocations. Same text, byte
// for byte.

#include <string>
#include <string_view>

#include "foundation/runtime/FormatSettings.h"

namespace vero::rtl {

// A mask made only of '#', '0' and ',' before an optional '.' followed by
// '#' and '0', with one placeholder at least, and a finite value of
// moderate size: writes the text to `out` and answers true. Anything else
// answers false and leaves `out` alone.
bool FormatPlainFloatMask(std::string_view mask, double value, const TFormatSettings& fs, std::string& out);

}  // namespace vero::rtl
