#include "foundation/dates/DataRFC822.h"

#include <gtest/gtest.h>

using vero::foundation::LerDataRFC822;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

namespace {

TEST(DataRFC822, Formas) {
  const struct {
    const char* texto;
    vero::rtl::TDateTime esperado;
    bool zona;
    int minutos;
  } casos[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", EncodeDateTime(1994, 11, 6, 8, 49, 37, 0), true, 0},
      {"Sunday, 06-Nov-94 08:49:37 GMT", EncodeDateTime(1994, 11, 6, 8, 49, 37, 0), true, 0},
      {"Sun Nov  6 08:49:37 1994", EncodeDateTime(1994, 11, 6, 8, 49, 37, 0), false, 0},
      {"5 Mar 2024 10:20 -0300", EncodeDateTime(2024, 3, 5, 10, 20, 0, 0), true, -180},
      {"05 mar 2024 +0130", EncodeDate(2024, 3, 5), true, 90},
      {"29 Feb 2024", EncodeDate(2024, 2, 29), false, 0},
      {"01 Jan 49", EncodeDate(2049, 1, 1), false, 0},
      {"01 Jan 50", EncodeDate(1950, 1, 1), false, 0},
      {"1 December 2023 EST", EncodeDate(2023, 12, 1), true, -300},
      {"Tue, 05 Mar", 0, false, 0},         // no year
      {"29 Feb 2023", 0, false, 0},         // no such day
      {"05/03/2024", 0, false, 0},          // not this form
      {"2024-03-05", 0, false, 0},
      {"05 Mar 2024 25:00", 0, false, 0},   // no such hour
      {"05 Xyz 2024", 0, false, 0},         // no month
      {"05 Mar 2024 10:20 -0377", 0, false, 0},
      {"", 0, false, 0},
      {"   ", 0, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LerDataRFC822(c.texto);
    EXPECT_EQ(r.DataHora, c.esperado);
    if (c.esperado != 0) {
      EXPECT_EQ(r.TemZona, c.zona);
      EXPECT_EQ(r.MinutosZona, c.minutos);
    }
  }
}

// The layouts take a cut of a longer text: the date alone still reads.
TEST(DataRFC822, TrechoDoInicio) {
  const std::string texto = "06 Nov 1994 08:49:37 GMT";
  EXPECT_EQ(LerDataRFC822(std::string_view(texto).substr(0, 11)).DataHora, EncodeDate(1994, 11, 6));
}

}  // namespace
