#pragma once
// The run time's date and time routines. A TDateTime is a count of days
// since 1899-12-30 in a double: the whole part is the date, the fraction the
// time of day. Before 1899-12-30 the whole part is negative and the fraction
// still counts forward from midnight (-1.25 is 1899-12-29 06:00).
//
// Every routine that takes a value apart rounds it to the nearest
// millisecond first, so the date and the time of one value always agree:
// 23:59:59.999 stays on its day, and a value within half a millisecond of
// midnight belongs to the next day as 00:00:00.000.

#include <ctime>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::rtl {

using TDateTime = double;

inline constexpr int HoursPerDay = 24;
inline constexpr int MinsPerDay = 24 * 60;
inline constexpr int SecsPerDay = MinsPerDay * 60;
inline constexpr int64_t MSecsPerDay = static_cast<int64_t>(SecsPerDay) * 1000;
// 1970-01-01 as a TDateTime.
inline constexpr double UnixDateDelta = 25569.0;

// ---- the clock (local time) ----

TDateTime Now();
TDateTime Date();
TDateTime Time();

// ---- calendar ----

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInAMonth(int year, int month);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO day: 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(TDateTime value);

// ---- encoding and decoding ----

// Years 1..9999. EConvertError "Invalid argument to date encode" otherwise.
TDateTime EncodeDate(int year, int month, int day);
// Hour 0..23, minute and second 0..59, ms 0..999. EConvertError
// "Invalid argument to time encode" otherwise.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value);
// EConvertError "\"<y>/<m>/<d> <h>:<n>:<s>,<ms>\" is not a valid date and time".
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                       TDateTime& value);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& millisecond);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);

// ---- parts ----

TDateTime DateOf(TDateTime value);  // midnight of the value's day
TDateTime TimeOf(TDateTime value);  // the time of day alone
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
int MilliSecondOf(TDateTime value);
TDateTime StartOfTheDay(TDateTime value);  // 00:00:00.000
TDateTime EndOfTheDay(TDateTime value);    // 23:59:59.999

// ---- arithmetic ----
// Days, hours, minutes, seconds and milliseconds are added on a straight
// time line, so the results are also right before 1899-12-30.

TDateTime IncMilliSecond(TDateTime value, int64_t count = 1);
TDateTime IncSecond(TDateTime value, int64_t count = 1);
TDateTime IncMinute(TDateTime value, int64_t count = 1);
TDateTime IncHour(TDateTime value, int64_t count = 1);
TDateTime IncDay(TDateTime value, int64_t count = 1);
TDateTime IncWeek(TDateTime value, int64_t count = 1);
// The day is clipped to the last day of the target month (31 Jan + 1 month
// = 28/29 Feb); the time is kept.
TDateTime IncMonth(TDateTime value, int count = 1);
TDateTime IncYear(TDateTime value, int count = 1);

// Whole units between two moments, never negative (partial units dropped).
int64_t MilliSecondsBetween(TDateTime now, TDateTime then);
int64_t SecondsBetween(TDateTime now, TDateTime then);
int64_t MinutesBetween(TDateTime now, TDateTime then);
int64_t HoursBetween(TDateTime now, TDateTime then);
int64_t DaysBetween(TDateTime now, TDateTime then);

// ---- Unix time ----

// Whole seconds since 1970-01-01 00:00 UTC (a moment inside a second
// belongs to that second). With inputIsUTC false the value is local time
// and is converted to UTC first.
int64_t DateTimeToUnix(TDateTime value, bool inputIsUTC = true);
// With returnUTC false the result is local time.
TDateTime UnixToDateTime(int64_t seconds, bool returnUTC = true);

// ---- local time and UTC (the C library's zone, TZ honoured) ----

// Minutes to add to UTC to get local time now (-180 in Brasília).
// The calendar fields of a Unix time in the process's zone (TZ read again),
// safe beside other threads asking the same.
struct tm LocalTm(int64_t unixSeconds);
int LocalUTCOffsetMinutes();
// The same for the offset in force at a given local time.
int LocalUTCOffsetMinutes(TDateTime localTime);
TDateTime LocalTimeToUniversal(TDateTime localTime);
TDateTime UniversalTimeToLocal(TDateTime utcTime);

// ---- formatting ----
//
// FormatDateTime tokens (letters in either case):
//   c       short date, then the long time when the time is not midnight
//   d dd    day; ddd dddd short/long day name; ddddd short date; dddddd long date
//   m mm    month; mmm mmmm short/long month name; right after an hour
//           token (h, hh) m and mm are minutes
//   yy yyyy year with 2 / 4 digits
//   h hh    hour (12-hour clock when an am/pm token follows)
//   n nn    minute; s ss second; z zzz millisecond
//   t tt    short / long time
//   am/pm a/p   the marker, in the case written; ampm the settings' texts
//   /  :    the settings' date and time separators
//   '...' "..."  literal text
// Any other character is copied. An empty format means "c".
std::string FormatDateTime(std::string_view format, TDateTime value);
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs);
std::string DateToStr(TDateTime value);
std::string DateToStr(TDateTime value, const TFormatSettings& fs);
std::string TimeToStr(TDateTime value);
std::string TimeToStr(TDateTime value, const TFormatSettings& fs);
std::string DateTimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs);

// ---- reading ----
//
// A date is two or three numbers separated by the date separator, in the
// order of the short date format (d, m and y as they first appear); with two
// numbers the year is the current one; a year of one or two digits is put
// in the century window of the settings. A time is hours, optionally
// ":minutes", ":seconds" and a fraction after the decimal separator or ".",
// optionally followed or preceded by AM/PM (or the settings' texts). A date
// and time are separated by blanks; blanks at the ends are allowed.
// Failures raise EConvertError "\"<text>\" is not a valid date" (time,
// date and time).
TDateTime StrToDate(std::string_view s);
TDateTime StrToDate(std::string_view s, const TFormatSettings& fs);
TDateTime StrToDateDef(std::string_view s, TDateTime def);
TDateTime StrToDateDef(std::string_view s, TDateTime def, const TFormatSettings& fs);
bool TryStrToDate(std::string_view s, TDateTime& value);
bool TryStrToDate(std::string_view s, TDateTime& value, const TFormatSettings& fs);

TDateTime StrToTime(std::string_view s);
TDateTime StrToTime(std::string_view s, const TFormatSettings& fs);
TDateTime StrToTimeDef(std::string_view s, TDateTime def);
TDateTime StrToTimeDef(std::string_view s, TDateTime def, const TFormatSettings& fs);
bool TryStrToTime(std::string_view s, TDateTime& value);
bool TryStrToTime(std::string_view s, TDateTime& value, const TFormatSettings& fs);

// A date, a date followed by a time, or a time alone.
TDateTime StrToDateTime(std::string_view s);
TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs);
TDateTime StrToDateTimeDef(std::string_view s, TDateTime def);
TDateTime StrToDateTimeDef(std::string_view s, TDateTime def, const TFormatSettings& fs);
bool TryStrToDateTime(std::string_view s, TDateTime& value);
bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs);

}  // namespace vero::rtl
