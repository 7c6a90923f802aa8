#include "foundation/dates/VozuUtilDateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/runtime/FormatSettings.h"

using namespace vero::foundation;
using vero::rtl::EConvertError;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

namespace {

template <typename F>
std::string ConvertMessage(F&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "<no EConvertError>";
}

// ---- writing ----

TEST(DateTimeTexts, DocumentAndCompactLayouts) {
  const TDateTime v = EncodeDateTime(2024, 3, 5, 8, 7, 6, 999);
  EXPECT_EQ(DateTimeTodh(v), "2024-03-05T08:07:06");
  EXPECT_EQ(DateTimeTodhUTC(v, "-03:00"), "2024-03-05T08:07:06-03:00");
  EXPECT_EQ(DateTimeTodh(EncodeDateTime(987, 12, 31, 23, 59, 59, 999)), "0987-12-31T23:59:59");
  EXPECT_EQ(DtoS(v), "20240305");
  EXPECT_EQ(DTtoS(v), "20240305080706");
}

TEST(DateTimeTexts, BrazilianFormatsIgnoreChangedDefaultSeparators) {
  vero::rtl::TFormatSettings& fs = vero::rtl::DefaultFormatSettings();
  const vero::rtl::TFormatSettings saved = fs;
  fs.DateSeparator = '-';
  fs.TimeSeparator = '.';
  const TDateTime v = EncodeDateTime(2024, 3, 5, 8, 7, 6, 0);
  EXPECT_EQ(FormatDateBr(v), "05/03/2024");
  EXPECT_EQ(FormatDateTimeBr(v), "05/03/2024 08:07:06");
  EXPECT_EQ(FormatDateTimeBr(v, "yyyy/mm/dd hh:nn"), "2024/03/05 08:07");
  EXPECT_EQ(FormatDateBr(v, "mmmm/yyyy"), "março/2024");
  fs = saved;
}

// ---- zone suffixes ----

TEST(DateTimeZoneSuffix, Recognition) {
  struct Case {
    const char* text;
    bool isZone, hasZone;
    int minutes;
  };
  const Case cases[] = {
      {"Z", true, true, 0},
      {"z", true, true, 0},
      {"-03:00", true, true, 180},
      {"+02:00", true, true, -120},
      {"+05:30", true, true, -330},
      {"-0300", false, false, -1},
      {"-03-00", false, false, -1},
      {"-0a:00", false, false, -1},
      {"", false, false, -1},
      {"2024-03-15T10:20:30Z", false, true, 0},
      {"2024-03-15T10:20:30-03:00", false, true, 180},
      {"2024-03-15T10:20:30", false, false, -1},
      {"2024-03-15", false, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EhTimeZone(c.text), c.isZone) << c.text;
    EXPECT_EQ(TemTimeZone(c.text), c.hasZone) << c.text;
    EXPECT_EQ(MinutosParaUTC(c.text), c.minutes) << c.text;
  }
}

TEST(DateTimeZoneSuffix, Removal) {
  EXPECT_EQ(RemoverTimeZone(" 2024-03-15T10:20:30Z "), "2024-03-15T10:20:30");
  EXPECT_EQ(RemoverTimeZone("2024-03-15T10:20:30-03:00"), "2024-03-15T10:20:30");
  EXPECT_EQ(RemoverTimeZone("2024-03-15T10:20:30"), "2024-03-15T10:20:30");
}

// ---- reading with a format ----

TEST(TextoParaDataHora, FormatsGiveOrderAndSeparator) {
  struct Case {
    const char* text;
    const char* format;
    TDateTime expected;
  };
  const Case cases[] = {
      {"15-03-2024", "DD-MM-YYYY", EncodeDate(2024, 3, 15)},
      {"2024/03/15", "yyyy-MM-dd", EncodeDate(2024, 3, 15)},
      {"15.03.2024", "", EncodeDate(2024, 3, 15)},
      {"03/15/2024", "MM/DD/YYYY", EncodeDate(2024, 3, 15)},
      {"15/03/2024 10:20:30", "DD/MM/YYYY hh:nn:ss", EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)},
      {"2024-03-15 10:20:30Z", "YYYY-MM-DD", EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)},
      {"2024-03-15 10:20:30-03:00", "YYYY-MM-DD", EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)},
      {"0", "DD/MM/YYYY", 0},
      {"", "DD/MM/YYYY", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextoParaDataHora(c.text, c.format), c.expected) << c.text << " " << c.format;
}

TEST(TextoParaDataHora, UnreadableTextsRaiseOrGiveTheDefault) {
  EXPECT_EQ(ConvertMessage([] { TextoParaDataHora("31/02/2024", "DD/MM/YYYY"); }),
            "\"31/02/2024\" is not a valid date and time");
  EXPECT_EQ(ConvertMessage([] { TextoParaDataHora("2024-03-15T10:20:30", "YYYY-MM-DD"); }),
            "\"2024-03-15T10:20:30\" is not a valid date and time");
  EXPECT_EQ(TextoParaDataHoraDef("", 7), 7);
  EXPECT_EQ(TextoParaDataHoraDef("abc", 7, "DD/MM/YYYY"), 7);
  EXPECT_EQ(TextoParaDataHoraDef("0", 7), 0);
  EXPECT_EQ(TextoParaDataHoraDef("15/03/2024", 7, "DD/MM/YYYY"), EncodeDate(2024, 3, 15));
}

// ---- normalising and reading any layout ----

TEST(ParseDataHora, Layouts) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"2024-03-15T10:20:30.123-03:00", "2024/03/15 10:20:30-03:00"},
      {"2024-03-15T10:20:30+01:00", "2024/03/15 10:20:30+01:00"},
      {"2024-03-15T10:20:30Z", "2024/03/15 10:20:30"},
      {"2024-03-15 10:20:30", "2024/03/15 10:20:30"},
      {" 15/mar/2024 ", "15/03/2024"},
      {"15/Dec/2023", "15/12/2023"},
      {"DEZ/2023", "01/12/2023"},
      {"2024-03", "2024/03/01"},
      {"2024/3/5", "2024/03/05"},
      {"5/3/24", "05/03/2024"},
      {"5/3/2024", "05/03/2024"},
      {"20240315", "20240315"},
      {"00/00/0000", "00/00/0000"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDataHora(c.text), c.expected) << c.text;
}

TEST(ParseDataHora, MonthNamesAndBadParts) {
  EXPECT_EQ(ConverteNomeMes("JAN FEV FEB MAR ABR APR MAI MAY JUN JUL AGO AUG SET SEP OUT OCT NOV DEZ DEC"),
            "01 02 02 03 04 04 05 05 06 07 08 08 09 09 10 10 11 12 12");
  EXPECT_EQ(AjustarData("2024-03-15"), "2024-03-15");  // no '/': unchanged
  EXPECT_EQ(ConvertMessage([] { AjustarData("ab/03/2024"); }), "\"ab\" is an invalid integer");
  EXPECT_THROW(ParseDataHora("2024/xx/15"), EConvertError);
}

TEST(TextoParaDataFormato, ReadsEveryLayoutWithAHint) {
  struct Case {
    const char* text;
    const char* format;
    TDateTime expected;
  };
  const Case cases[] = {
      {"20240315", "YYYY/MM/DD", EncodeDate(2024, 3, 15)},
      {"2024-03", "YYYY/MM/DD", EncodeDate(2024, 3, 1)},
      {"202403", "YYYY/MM/DD", EncodeDate(2024, 3, 1)},
      {"15/MAR/2024", "DD/MM/YYYY", EncodeDate(2024, 3, 15)},
      {"2024-03-15T10:20:30.123-03:00", "YYYY/MM/DD", EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)},
      // As servers answer them: a fraction before the zone letter, seven
      // fraction digits before an offset, a date with the zone letter.
      {"2016-08-15T13:50:31.016Z", "YYYY/MM/DD", EncodeDateTime(2016, 8, 15, 13, 50, 31, 0)},
      {"2016-07-29T09:38:24.4803985-03:00", "YYYY/MM/DD", EncodeDateTime(2016, 7, 29, 9, 38, 24, 0)},
      {"2016-08-12Z", "YYYY/MM/DD", EncodeDate(2016, 8, 12)},
      {"2024-03-15", "", EncodeDate(2024, 3, 15)},
      {"00/00/0000", "DD/MM/YYYY", 0},
      {"0000-00-00", "YYYY/MM/DD", 0},
      {"", "YYYY/MM/DD", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextoParaDataFormato(c.text, c.format), c.expected) << c.text;
  EXPECT_THROW(TextoParaDataFormato("2024-02-30", "YYYY/MM/DD"), EConvertError);
}

TEST(TextoDTParaDataHora, CompactText) {
  EXPECT_EQ(TextoDTParaDataHora("20240305080706"), EncodeDateTime(2024, 3, 5, 8, 7, 6, 0));
  EXPECT_EQ(TextoDTParaDataHora(" 20240305 "), EncodeDate(2024, 3, 5));
  EXPECT_EQ(TextoDTParaDataHora("2024030508xx06"), EncodeDateTime(2024, 3, 5, 8, 0, 6, 0));
  EXPECT_THROW(TextoDTParaDataHora("20240230000000"), EConvertError);
  EXPECT_THROW(TextoDTParaDataHora(""), EConvertError);
}

TEST(TextoISOParaDataHora, IsoText) {
  EXPECT_EQ(TextoISOParaDataHora("2024-03-15T10:20:30.123-03:00"), EncodeDateTime(2024, 3, 15, 10, 20, 30, 123));
  EXPECT_EQ(TextoISOParaDataHora("2024-03-15T10:20:30.5-03:00"), EncodeDateTime(2024, 3, 15, 10, 20, 30, 500));
  EXPECT_EQ(TextoISOParaDataHora("2024-03-15T10:20:30Z"), EncodeDateTime(2024, 3, 15, 10, 20, 30, 0));
  EXPECT_EQ(TextoISOParaDataHora("2016-08-15T13:50:31.016Z"), EncodeDateTime(2016, 8, 15, 13, 50, 31, 16));
  EXPECT_EQ(TextoISOParaDataHora("2016-07-29T09:38:24.4803985-03:00"), EncodeDateTime(2016, 7, 29, 9, 38, 24, 480));
  EXPECT_EQ(TextoISOParaDataHora("2024-03-15"), EncodeDate(2024, 3, 15));
  EXPECT_EQ(TextoISOParaDataHora("2024-03-15Txx:20"), EncodeDateTime(2024, 3, 15, 0, 20, 0, 0));
  EXPECT_EQ(ConvertMessage([] { TextoISOParaDataHora("20x4-03-15T10:20:30"); }), "\"20x4\" is an invalid integer");
}

// ---- working days ----

TEST(DiasUteis, StepsSkipWeekends) {
  const TDateTime friday = EncodeDate(2024, 3, 1);
  const TDateTime saturday = EncodeDate(2024, 3, 2);
  const TDateTime monday = EncodeDate(2024, 3, 4);
  EXPECT_TRUE(EhDiaUtil(friday));
  EXPECT_FALSE(EhDiaUtil(saturday));
  EXPECT_FALSE(EhDiaUtil(EncodeDate(2024, 3, 3)));
  EXPECT_EQ(IncDiasUteis(friday, 1), monday);
  EXPECT_EQ(IncDiasUteis(saturday, 0), monday);
  EXPECT_EQ(IncDiasUteis(friday, 0), friday);
  EXPECT_EQ(IncDiasUteis(monday, -1), friday);
  EXPECT_EQ(IncDiasUteis(friday, 5), EncodeDate(2024, 3, 8));
  EXPECT_EQ(IncDiasUteis(EncodeDate(2024, 3, 6), -3), friday);
  EXPECT_EQ(IncDiasUteis(EncodeDateTime(2024, 3, 1, 15, 0, 0, 0), 1), EncodeDateTime(2024, 3, 4, 15, 0, 0, 0));
}

TEST(DiasUteis, Counting) {
  const TDateTime friday = EncodeDate(2024, 3, 1);
  EXPECT_EQ(ContarDiasUteis(friday, EncodeDate(2024, 3, 4)), 1);
  EXPECT_EQ(ContarDiasUteis(friday, EncodeDate(2024, 3, 31)), 20);
  EXPECT_EQ(ContarDiasUteis(friday, friday), 0);
  EXPECT_EQ(ContarDiasUteis(EncodeDate(2024, 3, 4), friday), 0);
  EXPECT_EQ(ContarDiasUteis(0, friday), 0);
  EXPECT_EQ(ContarDiasUteis(-5, friday), 0);
}

}  // namespace
