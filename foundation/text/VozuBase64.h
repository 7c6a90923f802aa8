#pragma once
// Base64 with the standard alphabet ("+" and "/"), padded with "=", without
// line breaks.

#include <string>
#include <string_view>

namespace vero::foundation {

std::string EncodeBase64(std::string_view ABinaryString);

// Tolerant, as texts reach us from other programs: characters outside the
// alphabet (line breaks, blanks) are skipped, the first "=" ends the data,
// and a last group of a single character, which holds no whole byte, is
// dropped. Never fails.
std::string DecodeBase64(std::string_view ABase64);

}  // namespace vero::foundation
