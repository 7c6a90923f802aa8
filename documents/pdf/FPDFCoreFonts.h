#pragma once
// Tables of the 14 standard fonts: widths and the Unicode maps of the two
// symbol fonts.

#include <array>
#include <cstdint>

namespace vero::documents::pdf {

using TWidths = std::array<int32_t, 256>;

struct TCoreFontWidths {
  const char* Name;
  const TWidths* Widths;
};
// Helvetica (4 styles), Times (4 styles), Symbol, ZapfDingbats.
extern const TCoreFontWidths kCoreFontWidths[10];

// One run of a Unicode map: Count codes from Code map to consecutive values
// from Unicode; a Count of 0 is a single code.
struct TUnicodeRun {
  int16_t Code;
  int32_t Unicode;
  int16_t Count;
};

}  // namespace vero::documents::pdf
