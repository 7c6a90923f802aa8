#pragma once
// Dates of mail and HTTP headers (RFC 822 and its successors): an optional
// day name, day, English month name and year (two digits: 00-49 are
// 20xx, 50-99 19xx), an optional time and an optional zone, in the
// RFC 850 ("06-Nov-94") and asctime ("Nov  6 08:49:37 1994") orders too.

#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::foundation {

struct TDataRFC822 {
  // The date and time as written, in the text's own zone; 0 when the text
  // holds no day, month and year, or a word or number that is none of them.
  rtl::TDateTime DataHora = 0;
  bool TemZona = false;
  // The zone's distance east of UTC (-0300: -180).
  int MinutosZona = 0;
};

TDataRFC822 LerDataRFC822(std::string_view ATexto);

}  // namespace vero::foundation
