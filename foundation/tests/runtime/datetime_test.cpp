/*
 * Checks the date and time routines, in which a TDateTime is a double counting days from 30
 * December 1899 with the time of day as its fraction. Calendar results are compared with the C
 * library, and the other groups cover arithmetic, formatting, parsing, Unix time and time zones.
 * Many tests build the expected moment with EncodeDateTime and compare doubles for exact equality,
 * so encoding has to be right before the rest means anything. Zone tests change the process-wide
 * TZ variable through ScopedTZ, which restores it when the test's scope ends.
 */
#include "foundation/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace vero::rtl;

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTZ {
 public:
  explicit ScopedTZ(const char* tz) {
    // The text is copied because the pointer from getenv may become invalid once setenv changes
    // the variable. An empty optional records that TZ was not set at all, which differs from being
    // set to an empty text.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // The C library has to read TZ again before local times follow the new zone; the destructor
    // does the same after restoring it.
    tzset();
  }
  ~ScopedTZ() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// Runs f and returns the message of the EConvertError it raises. A call that raises nothing yields
// a marker text that fails the comparison, and an exception of another type passes through to the
// test framework.
template <typename F>
std::string ConvertMessage(F&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "<no EConvertError>";
}

// ---- calendar against the C library's proleptic Gregorian calendar ----

TEST(DateTimeCalendar, EncodeDecodeAndWeekdayAgreeWithGmtime) {
  const int64_t first = static_cast<int64_t>(EncodeDate(1, 1, 1));
  const int64_t last = static_cast<int64_t>(EncodeDate(9999, 12, 31));
  EXPECT_EQ(first, -693593);
  EXPECT_EQ(last, 2958465);
  // A step of 37 days shares no factor with 7, so the samples run through all weekdays while
  // keeping the loop over 9999 years short.
  for (int64_t day = first; day <= last; day += 37) {
    // Day 25569 is 1 January 1970, so it maps to second 0; earlier days give negative seconds,
    // which gmtime_r must accept here.
    const time_t t = static_cast<time_t>((day - 25569) * 86400);
    struct tm tmv {};
    ASSERT_NE(gmtime_r(&t, &tmv), nullptr);
    int y, m, d;
    DecodeDate(static_cast<double>(day), y, m, d);
    ASSERT_EQ(y, tmv.tm_year + 1900) << day;
    ASSERT_EQ(m, tmv.tm_mon + 1) << day;
    ASSERT_EQ(d, tmv.tm_mday) << day;
    // The C library counts weekdays from Sunday as 0, DayOfWeek from Sunday as 1.
    ASSERT_EQ(DayOfWeek(static_cast<double>(day)), tmv.tm_wday + 1) << day;
    ASSERT_EQ(EncodeDate(y, m, d), static_cast<double>(day));
  }
}

TEST(DateTimeCalendar, KnownDaysAndLeapRules) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  // 1 January 1900 is day 2; 31 days of January and 28 of February lead to 61, as 1900 is not a
  // leap year.
  EXPECT_EQ(EncodeDate(1900, 3, 1), 61.0);
  EXPECT_EQ(EncodeDate(2024, 3, 5), 45356.0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);  // Tuesday
  // DayOfTheWeek starts at Monday as 1, so Sunday is 7, where DayOfWeek would give 1.
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 3, 10)), 7);  // Sunday
  struct Case {
    int year, month, days;
    bool leap;
  };
  // 1900 is divisible by 100 but not by 400, so it has no leap day, while 2000 has one. Month 13
  // yields 0 days instead of an exception.
  const Case cases[] = {{2024, 2, 29, true}, {2023, 2, 28, false}, {1900, 2, 28, false}, {2000, 2, 29, true},
                        {2023, 4, 30, false}, {2023, 12, 31, false}, {2023, 13, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInAMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  }
}

// ---- time of day: exact milliseconds, no roll-over ----

TEST(DateTimeTime, EveryMillisecondPatternSurvivesEncodeDecodeOnFarDates) {
  // The days are the two ends of the range, the day before the epoch, the epoch itself and a
  // recent date. A double has less precision left for the time the further the day lies from zero,
  // so the ends are the hardest cases.
  const int days[] = {-693593, -1, 0, 45356, 2958465};
  const int msValues[] = {0, 1, 499, 500, 998, 999};
  for (int day : days) {
    for (int sec = 0; sec < 86400; sec += 7) {
      for (int ms : msValues) {
        const int h = sec / 3600, n = sec / 60 % 60, s = sec % 60;
        // Before day 0 the time is subtracted, since the fraction's size is the time of day
        // whatever the sign: day -1 at 06:00 is -1.25, not -0.75.
        TDateTime v = day >= 0 ? day + EncodeTime(h, n, s, ms) : day - EncodeTime(h, n, s, ms);
        int hh, nn, ss, zz;
        DecodeTime(v, hh, nn, ss, zz);
        ASSERT_TRUE(hh == h && nn == n && ss == s && zz == ms) << day << " " << sec << " " << ms;
        ASSERT_EQ(DateOf(v), static_cast<double>(day));
      }
    }
  }
}

TEST(DateTimeTime, LastMillisecondStaysOnItsDay) {
  const TDateTime v = EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
  int y, m, d, h, n, s, z;
  DecodeDateTime(v, y, m, d, h, n, s, z);
  EXPECT_EQ((std::array<int, 7>{y, m, d, h, n, s, z}), (std::array<int, 7>{9999, 12, 31, 23, 59, 59, 999}));
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", EndOfTheDay(EncodeDate(2024, 3, 5))),
            "05/03/2024 23:59:59.999");
  // Within half a millisecond of midnight: the next day, date and time alike.
  const TDateTime nearMidnight = 45356.0 + (86400000.0 - 0.2) / 86400000.0;
  // The fraction amounts to 86,399,999.8 ms, which rounds to a full day and so must carry from day
  // 45356 to 45357. Rounding the time without the carry would show midnight of 5 March.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", nearMidnight), "06/03/2024 00:00:00.000");
}

TEST(DateTimeTime, BeforeTheEpochTheFractionCountsForward) {
  const TDateTime v = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  EXPECT_EQ(v, -1.25);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25), "1899-12-29 06:00");
  // The result is 1.25. Plain addition would give 0.75, which reads as 18:00 on 30 December, so a
  // shift across day 0 cannot simply add to the double.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", IncDay(-1.25, 2)), "1899-12-31 06:00");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", IncHour(-1.25, -7)), "1899-12-28 23:00");
  // The moments are 06:00 on 29 and on 30 December, 24 hours apart, although the doubles differ by
  // 1.5.
  EXPECT_EQ(HoursBetween(-1.25, 0.25), 24);
}

TEST(DateTimeEncode, InvalidArgumentsRaiseConversionErrors) {
  EXPECT_EQ(ConvertMessage([] { EncodeDate(2023, 2, 29); }), "Invalid argument to date encode");
  EXPECT_EQ(ConvertMessage([] { EncodeDate(0, 1, 1); }), "Invalid argument to date encode");
  EXPECT_EQ(ConvertMessage([] { EncodeDate(10000, 1, 1); }), "Invalid argument to date encode");
  EXPECT_EQ(ConvertMessage([] { EncodeTime(24, 0, 0, 0); }), "Invalid argument to time encode");
  EXPECT_EQ(ConvertMessage([] { EncodeTime(0, 0, 0, 1000); }), "Invalid argument to time encode");
  EXPECT_EQ(ConvertMessage([] { EncodeDateTime(2024, 2, 30, 10, 0, 0, 0); }),
            "\"2024/2/30 10:0:0,0\" is not a valid date and time");
  // The value 7 is a sentinel: a failed Try call must leave its output argument as it was.
  TDateTime v = 7;
  EXPECT_FALSE(TryEncodeDate(2024, 4, 31, v));
  EXPECT_FALSE(TryEncodeTime(12, 60, 0, 0, v));
  EXPECT_FALSE(TryEncodeDateTime(2024, 1, 1, 0, 0, -1, 0, v));
  EXPECT_EQ(v, 7);
}

// ---- parts and arithmetic ----

TEST(DateTimeParts, FieldsAndDayBounds) {
  // Each time field has a different value, so routines that mix up two fields cannot pass.
  const TDateTime v = EncodeDateTime(2024, 3, 5, 8, 7, 6, 45);
  EXPECT_EQ(YearOf(v), 2024);
  EXPECT_EQ(MonthOf(v), 3);
  EXPECT_EQ(DayOf(v), 5);
  EXPECT_EQ(HourOf(v), 8);
  EXPECT_EQ(MinuteOf(v), 7);
  EXPECT_EQ(SecondOf(v), 6);
  EXPECT_EQ(MilliSecondOf(v), 45);
  EXPECT_EQ(StartOfTheDay(v), 45356.0);
  EXPECT_EQ(TimeOf(v), EncodeTime(8, 7, 6, 45));
  // The end of the day is its last millisecond, not the next midnight: 86,400,000 - 1.
  EXPECT_EQ(MilliSecondsBetween(EndOfTheDay(v), StartOfTheDay(v)), 86399999);
}

TEST(DateTimeArithmetic, MonthsClipTheDayAndKeepTheTime) {
  struct Case {
    int y, m, d, months, ey, em, ed;
  };
  // The day is cut to the length of the target month: 31 January plus one month is 29 February in
  // 2024 and 28 February in 2023. Going back 13 months from January 2024 crosses two year ends, to
  // December 2022.
  const Case cases[] = {{2024, 1, 31, 1, 2024, 2, 29},  {2023, 1, 31, 1, 2023, 2, 28}, {2024, 3, 31, -1, 2024, 2, 29},
                        {2024, 11, 15, 3, 2025, 2, 15}, {2024, 1, 15, -13, 2022, 12, 15},
                        {2024, 2, 29, 12, 2025, 2, 28}};
  for (const Case& c : cases) {
    const TDateTime r = IncMonth(EncodeDateTime(c.y, c.m, c.d, 13, 14, 15, 16), c.months);
    EXPECT_EQ(r, EncodeDateTime(c.ey, c.em, c.ed, 13, 14, 15, 16)) << c.y << "-" << c.m << "-" << c.d << " " << c.months;
  }
  EXPECT_EQ(IncYear(EncodeDate(2024, 2, 29), -4), EncodeDate(2020, 2, 29));
  // The result would fall in year 10000, beyond the last year that can be encoded.
  EXPECT_THROW(IncYear(EncodeDate(9999, 1, 1), 1), EConvertError);
}

TEST(DateTimeArithmetic, SmallUnitsCrossDaysExactly) {
  const TDateTime last = EncodeDateTime(2024, 12, 31, 23, 59, 59, 999);
  // Without a second argument the step is one unit. The sum must equal the whole day exactly, with
  // no tiny fraction left over.
  EXPECT_EQ(IncMilliSecond(last), EncodeDate(2025, 1, 1));
  EXPECT_EQ(IncSecond(EncodeDateTime(2024, 2, 28, 23, 59, 30, 0), 45), EncodeDateTime(2024, 2, 29, 0, 0, 15, 0));
  EXPECT_EQ(IncMinute(EncodeDateTime(2024, 3, 5, 10, 0, 0, 0), -61), EncodeDateTime(2024, 3, 5, 8, 59, 0, 0));
  EXPECT_EQ(IncHour(EncodeDateTime(2024, 3, 5, 23, 0, 0, 0), 2), EncodeDateTime(2024, 3, 6, 1, 0, 0, 0));
  EXPECT_EQ(IncDay(EncodeDate(2024, 3, 1), -1), EncodeDate(2024, 2, 29));
  EXPECT_EQ(IncWeek(EncodeDate(2024, 3, 1)), EncodeDate(2024, 3, 8));
}

TEST(DateTimeArithmetic, BetweenCountsWholeUnitsWithoutFloatLoss) {
  // 0.1 steps do not add up exactly in a double; the counts must still be whole.
  TDateTime v = 45356.1;
  const TDateTime start = v;
  for (int i = 0; i < 10; ++i) v = v + 0.1;
  // The ten additions may end slightly below 45357.1, and cutting the raw difference to an integer
  // could then give 0 days.
  EXPECT_EQ(DaysBetween(v, start), 1);
  // Swapping the arguments gives the same count: the result carries no sign.
  EXPECT_EQ(DaysBetween(start, v), 1);
  const TDateTime a = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
  const TDateTime b = EncodeDateTime(2024, 3, 5, 10, 59, 59, 999);
  // Partial units are dropped: 59 minutes and 59.999 seconds count as 59 minutes, 0 hours and 3599
  // seconds.
  EXPECT_EQ(MinutesBetween(a, b), 59);
  EXPECT_EQ(HoursBetween(a, b), 0);
  EXPECT_EQ(SecondsBetween(b, a), 3599);
  EXPECT_EQ(MilliSecondsBetween(a, b), 3599999);
  EXPECT_EQ(DaysBetween(EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 1)), 366);
}

// ---- formatting ----

struct FormatCase {
  const char* format;
  const char* expected;
};

class FormatDateTimeTokens : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeTokens, Formats) {
  // Tuesday 5 March 2024, 08:07:06.045
  const TDateTime v = EncodeDateTime(2024, 3, 5, 8, 7, 6, 45);
  EXPECT_EQ(FormatDateTime(GetParam().format, v), GetParam().expected) << GetParam().format;
}

// The token mm is the month unless it follows an hour: "hh:mm" shows minutes, but in "hh:nn mm"
// the nn has already taken them and mm is the month again. An empty format acts like "c", quoted
// text is copied as it stands, and an unclosed quote runs to the end. Characters that are no
// token, as in "[x] ~", pass through.
INSTANTIATE_TEST_SUITE_P(
    Tokens, FormatDateTimeTokens,
    ::testing::Values(FormatCase{"d dd ddd dddd", "5 05 ter terça-feira"}, FormatCase{"ddddd", "05/03/2024"},
                      FormatCase{"dddddd", "terça-feira, 5 de março de 2024"},
                      FormatCase{"m mm mmm mmmm", "3 03 mar março"}, FormatCase{"yy yyyy y", "24 2024 24"},
                      FormatCase{"h hh n nn s ss", "8 08 7 07 6 06"}, FormatCase{"hh:mm", "08:07"},
                      FormatCase{"h:m", "8:7"}, FormatCase{"hh:nn mm", "08:07 03"},
                      FormatCase{"mm/dd hh mm", "03/05 08 07"}, FormatCase{"z zzz", "45 045"},
                      FormatCase{"t", "08:07"}, FormatCase{"tt", "08:07:06"},
                      FormatCase{"c", "05/03/2024 08:07:06"}, FormatCase{"", "05/03/2024 08:07:06"},
                      FormatCase{"h am/pm", "8 am"}, FormatCase{"hh A/P", "08 A"}, FormatCase{"h AM/PM", "8 AM"},
                      FormatCase{"yyyy-mm-dd'T'hh:nn:ss", "2024-03-05T08:07:06"},
                      FormatCase{"\"dia\" d 'de' mmmm", "dia 5 de março"}, FormatCase{"'unclosed", "unclosed"},
                      FormatCase{"DD/MM/YYYY HH:NN:SS", "05/03/2024 08:07:06"}, FormatCase{"[x] ~", "[x] ~"}));

TEST(FormatDateTime, TwelveHourClockAndMarkers) {
  const TDateTime afternoon = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
  const TDateTime midnight = EncodeDate(2024, 3, 5);
  const TDateTime noon = EncodeDateTime(2024, 3, 5, 12, 0, 0, 0);
  EXPECT_EQ(FormatDateTime("h:nn am/pm", afternoon), "2:30 pm");
  // On the 12-hour clock hour 0 is written 12 AM and hour 12 stays 12 PM, while 14 becomes 2.
  EXPECT_EQ(FormatDateTime("hh:nn AM/PM", midnight), "12:00 AM");
  EXPECT_EQ(FormatDateTime("h a/p", noon), "12 p");
  EXPECT_EQ(FormatDateTime("hh:nn", afternoon), "14:30");
  // A marker written before the hour also switches to the 12-hour clock.
  EXPECT_EQ(FormatDateTime("am/pm h", afternoon), "pm 2");
  TFormatSettings fs;
  fs.TimeAMString = "manhã";
  fs.TimePMString = "tarde";
  // The ampm token takes its texts from the settings, unlike am/pm and a/p, whose texts stand in
  // the format itself.
  EXPECT_EQ(FormatDateTime("h ampm", afternoon, fs), "2 tarde");
  EXPECT_EQ(FormatDateTime("h ampm", midnight, fs), "12 manhã");
}

TEST(FormatDateTime, StrRoutinesFollowTheSettingsPassed) {
  const TDateTime v = EncodeDateTime(2024, 3, 5, 8, 7, 6, 0);
  EXPECT_EQ(DateToStr(v), "05/03/2024");
  EXPECT_EQ(TimeToStr(v), "08:07:06");
  EXPECT_EQ(DateTimeToStr(v), "05/03/2024 08:07:06");
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05/03/2024");  // midnight shows no time
  TFormatSettings fs;
  fs.DateSeparator = '-';
  fs.TimeSeparator = '.';
  fs.ShortDateFormat = "yyyy/mm/dd";
  fs.LongTimeFormat = "hh:nn";
  // In a format "/" and ":" stand for the separators in the settings, so "yyyy/mm/dd" comes out
  // with "-" and "hh:nn" with ".".
  EXPECT_EQ(DateTimeToStr(v, fs), "2024-03-05 08.07");
  EXPECT_EQ(FormatDateTime("dd/mm hh:nn", v, fs), "05-03 08.07");
}

// ---- reading ----

struct ParseCase {
  const char* text;
  int y, m, d, h, n, s, z;
};

class StrToDateTimeGood : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToDateTimeGood, Reads) {
  const ParseCase& c = GetParam();
  const TDateTime expected = EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, c.z);
  EXPECT_EQ(StrToDateTime(c.text), expected) << c.text;
}

// The fraction of a second may follow a comma or a point and counts as decimals: ",5" is 500 ms,
// and digits past the third add nothing in ".123456". 12:00 am is hour 0. The last two rows lie on
// either side of day 0, where the time is added or subtracted.
INSTANTIATE_TEST_SUITE_P(Texts, StrToDateTimeGood,
                         ::testing::Values(ParseCase{"15/03/2024", 2024, 3, 15, 0, 0, 0, 0},
                                           ParseCase{" 5/3/2024 ", 2024, 3, 5, 0, 0, 0, 0},
                                           ParseCase{"15/03/2024 10:20", 2024, 3, 15, 10, 20, 0, 0},
                                           ParseCase{"15/03/2024  10:20:30", 2024, 3, 15, 10, 20, 30, 0},
                                           ParseCase{"15/03/2024 10:20:30,5", 2024, 3, 15, 10, 20, 30, 500},
                                           ParseCase{"15/03/2024 10:20:30.123456", 2024, 3, 15, 10, 20, 30, 123},
                                           ParseCase{"15/03/2024 2:05 PM", 2024, 3, 15, 14, 5, 0, 0},
                                           ParseCase{"15/03/2024 12:00 am", 2024, 3, 15, 0, 0, 0, 0},
                                           ParseCase{"29/02/2024 23:59:59,999", 2024, 2, 29, 23, 59, 59, 999},
                                           ParseCase{"31/12/1899 06:00", 1899, 12, 31, 6, 0, 0, 0},
                                           ParseCase{"29/12/1899 06:00", 1899, 12, 29, 6, 0, 0, 0}));

TEST(StrToDateTime, TimeAloneAndDateAlone) {
  // A time without a date falls on day 0, so it equals the bare fraction from EncodeTime.
  EXPECT_EQ(StrToDateTime("10:20"), EncodeTime(10, 20, 0, 0));
  EXPECT_EQ(StrToTime("08:07:06"), EncodeTime(8, 7, 6, 0));
  EXPECT_EQ(StrToTime("7"), EncodeTime(7, 0, 0, 0));
  // A year written with four digits is taken literally: 0001 is year 1 and not moved into the
  // current century.
  EXPECT_EQ(StrToDate("01/01/0001"), EncodeDate(1, 1, 1));
  // Two numbers: the current year.
  EXPECT_EQ(StrToDate("15/03"), EncodeDate(YearOf(Date()), 3, 15));
}

TEST(StrToDateTime, TwoDigitYearsFallInTheCenturyWindow) {
  const int year = YearOf(Date());
  TFormatSettings fs;
  fs.TwoDigitYearCenturyWindow = 50;
  // A year within the last 50 and the next 50.
  const int past = (year - 10) % 100, future = (year + 10) % 100;
  const std::string pastText = "01/01/" + std::to_string(past);
  const std::string futureText = "01/01/" + std::to_string(future);
  EXPECT_EQ(YearOf(StrToDate(pastText, fs)), year - 10);
  EXPECT_EQ(YearOf(StrToDate(futureText, fs)), year + 10);
  fs.TwoDigitYearCenturyWindow = 0;  // plain current century
  // For a current year of 2024 the expression gives 2000 + 5 = 2005.
  EXPECT_EQ(YearOf(StrToDate("01/01/05", fs)), year / 100 * 100 + 5);
}

TEST(StrToDateTime, OrderAndSeparatorsComeFromTheSettings) {
  TFormatSettings iso;
  iso.ShortDateFormat = "yyyy-mm-dd";
  iso.DateSeparator = '-';
  EXPECT_EQ(StrToDate("2024-03-15", iso), EncodeDate(2024, 3, 15));
  EXPECT_EQ(StrToDateTime("2024-03-15 10:20:30", iso), EncodeDateTime(2024, 3, 15, 10, 20, 30, 0));
  TFormatSettings us;
  us.ShortDateFormat = "MM/dd/yyyy";
  EXPECT_EQ(StrToDate("03/15/2024", us), EncodeDate(2024, 3, 15));
  TDateTime v = 0;
  // With the month first, 15 is no valid month; the reader does not fall back to another order.
  EXPECT_FALSE(TryStrToDate("15/03/2024", v, us));
  TFormatSettings dots;
  dots.TimeSeparator = '.';
  // The point can also introduce a fraction, but as the time separator it must still lead to the
  // seconds here.
  EXPECT_EQ(StrToTime("10.20.30", dots), EncodeTime(10, 20, 30, 0));
}

TEST(StrToDateTime, BadTextsRaiseTheRunTimeMessages) {
  EXPECT_EQ(ConvertMessage([] { StrToDate("31/02/2024"); }), "\"31/02/2024\" is not a valid date");
  EXPECT_EQ(ConvertMessage([] { StrToDate("15/03/2024 10:00"); }), "\"15/03/2024 10:00\" is not a valid date");
  EXPECT_EQ(ConvertMessage([] { StrToTime("25:00"); }), "\"25:00\" is not a valid time");
  // With a marker the hour has to fit the 12-hour clock, so 13 PM is refused, as is "0 AM" in the
  // list below.
  EXPECT_EQ(ConvertMessage([] { StrToTime("13:00 PM"); }), "\"13:00 PM\" is not a valid time");
  EXPECT_EQ(ConvertMessage([] { StrToDateTime("15/03/2024 10:00 x"); }),
            "\"15/03/2024 10:00 x\" is not a valid date and time");
  EXPECT_EQ(ConvertMessage([] { StrToDateTime(""); }), "\"\" is not a valid date and time");
  // Among these are a foreign separator, an empty month, a trailing colon and a fraction mark
  // without digits. Text left over after a valid date also fails the whole reading.
  const char* bad[] = {"", "abc", "15-03-2024", "15/03/2024x", "15/03/2024 10:", "10:20:30,", "15//2024",
                       "1/1/10000", "10:60", "0 AM"};
  for (const char* s : bad) {
    // A failed read must keep 42 in v, while the Def variant returns its own default, -7.
    TDateTime v = 42;
    EXPECT_FALSE(TryStrToDateTime(s, v)) << s;
    EXPECT_EQ(v, 42) << s;
    EXPECT_EQ(StrToDateTimeDef(s, -7), -7) << s;
  }
  EXPECT_EQ(StrToDateDef("xx", 3), 3);
  EXPECT_EQ(StrToTimeDef("xx", 4), 4);
}

TEST(StrToDateTime, FormatThenReadGivesTheSameMoment) {
  // The uneven step varies date and time together and crosses day 0. Texts are compared instead of
  // doubles, because v may hold parts of a millisecond that the text drops.
  for (TDateTime v = -693000.0; v < 2958000.0; v += 12345.678) {
    const std::string text = FormatDateTime("dd/mm/yyyy hh:nn:ss,zzz", v);
    ASSERT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss,zzz", StrToDateTime(text)), text);
  }
}

// ---- Unix time and zones ----

TEST(DateTimeUnix, SecondsSince1970) {
  EXPECT_EQ(DateTimeToUnix(EncodeDate(1970, 1, 1)), 0);
  EXPECT_EQ(DateTimeToUnix(EncodeDateTime(2024, 3, 5, 8, 7, 6, 999)), 1709626026);
  // The moment is half a second before 1970, and seconds are rounded down, not towards zero: -0.5
  // gives -1. The 999 ms in the line above are dropped by the same rule.
  EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1969, 12, 31, 23, 59, 59, 500)), -1);
  EXPECT_EQ(UnixToDateTime(1709626026), EncodeDateTime(2024, 3, 5, 8, 7, 6, 0));
  EXPECT_EQ(UnixToDateTime(-86400), EncodeDate(1969, 12, 31));
  // The range runs from about 1811 to 9892, so both signs of the Unix time and of the day number
  // are met.
  for (int64_t t = -5000000000LL; t < 250000000000LL; t += 987654321LL) {
    const time_t tt = static_cast<time_t>(t);
    struct tm tmv {};
    gmtime_r(&tt, &tmv);
    const TDateTime v = UnixToDateTime(t);
    ASSERT_EQ(v, EncodeDateTime(tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec, 0));
    ASSERT_EQ(DateTimeToUnix(v), t);
  }
}

TEST(DateTimeZone, FixedOffsetZoneFromTZ) {
  // POSIX zone texts count hours west of UTC, so "BRT3" is UTC-3 and the offset in minutes east is
  // -180.
  ScopedTZ tz("BRT3");
  EXPECT_EQ(LocalUTCOffsetMinutes(), -180);
  EXPECT_EQ(LocalUTCOffsetMinutes(EncodeDate(2024, 3, 5)), -180);
  const TDateTime local = EncodeDateTime(2024, 3, 5, 22, 30, 0, 123);
  EXPECT_EQ(LocalTimeToUniversal(local), EncodeDateTime(2024, 3, 6, 1, 30, 0, 123));
  EXPECT_EQ(UniversalTimeToLocal(EncodeDateTime(2024, 3, 6, 1, 30, 0, 123)), local);
  // With false the date is taken as local time: 22:30 at UTC-3 is 01:30 UTC on the next day.
  EXPECT_EQ(DateTimeToUnix(local, false), DateTimeToUnix(EncodeDateTime(2024, 3, 6, 1, 30, 0, 0)));
  EXPECT_EQ(UnixToDateTime(0, false), EncodeDateTime(1969, 12, 31, 21, 0, 0, 0));
}

TEST(DateTimeZone, DaylightSavingFollowsTheDate) {
  // Summer time runs from the second Sunday of March to the first Sunday of November. January is
  // therefore at -300 minutes and July at -240, so a single offset for the whole year would fail
  // one of the two.
  ScopedTZ tz("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(LocalUTCOffsetMinutes(EncodeDate(2024, 1, 15)), -300);
  EXPECT_EQ(LocalUTCOffsetMinutes(EncodeDate(2024, 7, 15)), -240);
  EXPECT_EQ(UniversalTimeToLocal(EncodeDateTime(2024, 7, 15, 12, 0, 0, 0)), EncodeDateTime(2024, 7, 15, 8, 0, 0, 0));
  EXPECT_EQ(UniversalTimeToLocal(EncodeDateTime(2024, 1, 15, 12, 0, 0, 0)), EncodeDateTime(2024, 1, 15, 7, 0, 0, 0));
  EXPECT_EQ(LocalTimeToUniversal(EncodeDateTime(2024, 7, 15, 8, 0, 0, 0)), EncodeDateTime(2024, 7, 15, 12, 0, 0, 0));
  // The offset now agrees with what the C library says for this moment.
  const time_t t = time(nullptr);
  struct tm tmv {};
  localtime_r(&t, &tmv);
  // tm_gmtoff is in seconds east of UTC, hence the division by 60.
  EXPECT_EQ(LocalUTCOffsetMinutes(), tmv.tm_gmtoff / 60);
}

TEST(DateTimeClock, NowIsTheLocalClock) {
  ScopedTZ tz("BRT3");
  // time() reads the kernel's coarse clock, which lags the one Now() reads
  // by a tick: at a second's edge it could still name the second before.
  const auto realSeconds = [] {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec);
  };
  const int64_t before = realSeconds();
  const TDateTime now = Now();
  const int64_t after = realSeconds();
  // The local time is turned back to Unix seconds, which drops the milliseconds, so it must lie
  // between the two whole-second readings, both included.
  const int64_t fromNow = DateTimeToUnix(now, false);
  EXPECT_GE(fromNow, before);
  EXPECT_LE(fromNow, after);
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}

}  // namespace
