#include "foundation/runtime/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

#include "foundation/runtime/Trecho.h"

namespace vero::rtl {

namespace {

// ---- the value as milliseconds ----
//
// A TDateTime is taken apart through one rounding to whole milliseconds so
// every routine sees the same date and time for the same value. The "line"
// is a straight count of milliseconds from 1899-12-30 00:00, negative
// before it; arithmetic happens there, because the double itself is not
// linear before 1899-12-30 (the fraction counts forward from a negative day).

constexpr int64_t kUnixEpochMs = 25569 * MSecsPerDay;
// Far beyond 9999-12-31; keeps llround defined for absurd inputs.
constexpr double kMaxDays = 1.0e7;

struct Parts {
  int64_t days;    // the date part, as written in the double
  int64_t timeMs;  // 0 .. MSecsPerDay-1
};

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

Parts Split(TDateTime value) {
  if (!std::isfinite(value)) value = 0;
  if (value > kMaxDays) value = kMaxDays;
  if (value < -kMaxDays) value = -kMaxDays;
  const int64_t ms = std::llround(value * static_cast<double>(MSecsPerDay));
  return Parts{ms / MSecsPerDay, std::llabs(ms) % MSecsPerDay};
}

TDateTime Compose(int64_t days, int64_t timeMs) {
  const double t = static_cast<double>(timeMs) / static_cast<double>(MSecsPerDay);
  return days >= 0 ? static_cast<double>(days) + t : static_cast<double>(days) - t;
}

int64_t ToLine(TDateTime value) {
  const Parts p = Split(value);
  return p.days * MSecsPerDay + p.timeMs;
}

TDateTime FromLine(int64_t line) {
  const int64_t days = FloorDiv(line, MSecsPerDay);
  return Compose(days, line - days * MSecsPerDay);
}

// ---- the proleptic Gregorian calendar (day 0 = 1899-12-30) ----

int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 25569;  // 719468: 0000-03-01 .. 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  const int64_t z = days - 25569 + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

void SplitTime(int64_t timeMs, int& hour, int& minute, int& second, int& millisecond) {
  millisecond = static_cast<int>(timeMs % 1000);
  int64_t s = timeMs / 1000;
  second = static_cast<int>(s % 60);
  s /= 60;
  minute = static_cast<int>(s % 60);
  hour = static_cast<int>(s / 60);
}

int64_t TimeToMs(int hour, int minute, int second, int millisecond) {
  return ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

// ---- the C library's zone ----

// tzset() replaces the C library's zone under a lock of the library's own,
// which thread checkers cannot see; one lock of ours around every use of
// that zone keeps the threads visibly apart.
std::mutex& ZonaDaBiblioteca() {
  static std::mutex m;
  return m;
}

// tzset(), which looks at the system's zone file each time it is called (a
// file-system look-up that every log line paid): called again at once when
// TZ changes, otherwise at most once a second, so a new system zone is
// still seen within a second. Called with ZonaDaBiblioteca() held.
void AtualizarZona() {
  static bool comTZ = false;
  static std::string ultimoTZ;
  static time_t ultimaVez = -1;
  const char* tz = std::getenv("TZ");
  struct timespec agora {};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &agora);
  if (ultimaVez == agora.tv_sec && comTZ == (tz != nullptr) && (!tz || ultimoTZ == tz)) return;
  tzset();
  comTZ = tz != nullptr;
  ultimoTZ = tz ? tz : "";
  ultimaVez = agora.tv_sec;
}

// Local civil time (as a line) to its Unix milliseconds; DST resolved by mktime.
int64_t LocalLineToUnixMs(int64_t line, long* gmtoff) {
  const int64_t days = FloorDiv(line, MSecsPerDay);
  const int64_t timeMs = line - days * MSecsPerDay;
  int y, m, d, hh, nn, ss, ms;
  CivilFromDays(days, y, m, d);
  SplitTime(timeMs, hh, nn, ss, ms);
  struct tm tmv {};
  tmv.tm_year = y - 1900;
  tmv.tm_mon = m - 1;
  tmv.tm_mday = d;
  tmv.tm_hour = hh;
  tmv.tm_min = nn;
  tmv.tm_sec = ss;
  tmv.tm_isdst = -1;
  std::lock_guard<std::mutex> trava(ZonaDaBiblioteca());
  AtualizarZona();
  const time_t t = mktime(&tmv);
  if (gmtoff) *gmtoff = tmv.tm_gmtoff;
  return static_cast<int64_t>(t) * 1000 + ms;
}

}  // namespace

struct tm LocalTm(int64_t unixSeconds) {
  const time_t t = static_cast<time_t>(unixSeconds);
  struct tm tmv {};
  std::lock_guard<std::mutex> trava(ZonaDaBiblioteca());
  AtualizarZona();  // localtime_r alone may keep a zone read before TZ changed
  localtime_r(&t, &tmv);
  return tmv;
}

// ---- the clock ----

TDateTime Now() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  const struct tm tmv = LocalTm(ts.tv_sec);
  const int64_t unixMs = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  return FromLine(unixMs + kUnixEpochMs + static_cast<int64_t>(tmv.tm_gmtoff) * 1000);
}

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// ---- calendar ----

bool IsLeapYear(int year) { return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0)); }

int DaysInAMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

int DayOfWeek(TDateTime value) {
  // Day 0 (1899-12-30) was a Saturday.
  const int64_t days = Split(value).days;
  return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

int DayOfTheWeek(TDateTime value) {
  const int d = DayOfWeek(value);
  return d == 1 ? 7 : d - 1;
}

// ---- encoding and decoding ----

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInAMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  if (!IsValidDate(year, month, day)) return false;
  value = static_cast<double>(DaysFromCivil(year, month, day));
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value) {
  if (!IsValidTime(hour, minute, second, millisecond)) return false;
  value = Compose(0, TimeToMs(hour, minute, second, millisecond));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime v;
  if (!TryEncodeDate(year, month, day, v)) throw EConvertError("Invalid argument to date encode");
  return v;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime v;
  if (!TryEncodeTime(hour, minute, second, millisecond, v)) throw EConvertError("Invalid argument to time encode");
  return v;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                       TDateTime& value) {
  if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second, millisecond)) return false;
  value = Compose(DaysFromCivil(year, month, day), TimeToMs(hour, minute, second, millisecond));
  return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  TDateTime v;
  if (!TryEncodeDateTime(year, month, day, hour, minute, second, millisecond, v)) {
    const TFormatSettings& fs = DefaultFormatSettings();
    const std::string text = std::to_string(year) + fs.DateSeparator + std::to_string(month) + fs.DateSeparator +
                             std::to_string(day) + ' ' + std::to_string(hour) + fs.TimeSeparator +
                             std::to_string(minute) + fs.TimeSeparator + std::to_string(second) +
                             fs.DecimalSeparator + std::to_string(millisecond);
    throw EConvertError("\"" + text + "\" is not a valid date and time");
  }
  return v;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  CivilFromDays(Split(value).days, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  SplitTime(Split(value).timeMs, hour, minute, second, millisecond);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& millisecond) {
  const Parts p = Split(value);
  CivilFromDays(p.days, year, month, day);
  SplitTime(p.timeMs, hour, minute, second, millisecond);
}

// ---- parts ----

TDateTime DateOf(TDateTime value) { return static_cast<double>(Split(value).days); }
TDateTime TimeOf(TDateTime value) { return Compose(0, Split(value).timeMs); }

int YearOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return y;
}
int MonthOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return m;
}
int DayOf(TDateTime value) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  return d;
}
int HourOf(TDateTime value) { return static_cast<int>(Split(value).timeMs / 3600000); }
int MinuteOf(TDateTime value) { return static_cast<int>(Split(value).timeMs / 60000 % 60); }
int SecondOf(TDateTime value) { return static_cast<int>(Split(value).timeMs / 1000 % 60); }
int MilliSecondOf(TDateTime value) { return static_cast<int>(Split(value).timeMs % 1000); }

TDateTime StartOfTheDay(TDateTime value) { return DateOf(value); }
TDateTime EndOfTheDay(TDateTime value) { return Compose(Split(value).days, MSecsPerDay - 1); }

// ---- arithmetic ----

TDateTime IncMilliSecond(TDateTime value, int64_t count) { return FromLine(ToLine(value) + count); }
TDateTime IncSecond(TDateTime value, int64_t count) { return IncMilliSecond(value, count * 1000); }
TDateTime IncMinute(TDateTime value, int64_t count) { return IncMilliSecond(value, count * 60000); }
TDateTime IncHour(TDateTime value, int64_t count) { return IncMilliSecond(value, count * 3600000); }
TDateTime IncDay(TDateTime value, int64_t count) { return IncMilliSecond(value, count * MSecsPerDay); }
TDateTime IncWeek(TDateTime value, int64_t count) { return IncDay(value, count * 7); }

TDateTime IncMonth(TDateTime value, int count) {
  const Parts p = Split(value);
  int y, m, d;
  CivilFromDays(p.days, y, m, d);
  const int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + count;
  const int64_t ny = FloorDiv(total, 12);
  const int nm = static_cast<int>(total - ny * 12) + 1;
  if (ny < 1 || ny > 9999) throw EConvertError("Invalid argument to date encode");
  const int nd = std::min(d, DaysInAMonth(static_cast<int>(ny), nm));
  return Compose(DaysFromCivil(ny, nm, nd), p.timeMs);
}

TDateTime IncYear(TDateTime value, int count) { return IncMonth(value, count * 12); }

int64_t MilliSecondsBetween(TDateTime now, TDateTime then) { return std::llabs(ToLine(now) - ToLine(then)); }
int64_t SecondsBetween(TDateTime now, TDateTime then) { return MilliSecondsBetween(now, then) / 1000; }
int64_t MinutesBetween(TDateTime now, TDateTime then) { return MilliSecondsBetween(now, then) / 60000; }
int64_t HoursBetween(TDateTime now, TDateTime then) { return MilliSecondsBetween(now, then) / 3600000; }
int64_t DaysBetween(TDateTime now, TDateTime then) { return MilliSecondsBetween(now, then) / MSecsPerDay; }

// ---- Unix time ----

int64_t DateTimeToUnix(TDateTime value, bool inputIsUTC) {
  const TDateTime utc = inputIsUTC ? value : LocalTimeToUniversal(value);
  return FloorDiv(ToLine(utc) - kUnixEpochMs, 1000);
}

TDateTime UnixToDateTime(int64_t seconds, bool returnUTC) {
  const TDateTime utc = FromLine(seconds * 1000 + kUnixEpochMs);
  return returnUTC ? utc : UniversalTimeToLocal(utc);
}

// ---- local time and UTC ----

int LocalUTCOffsetMinutes() {
  const struct tm tmv = LocalTm(static_cast<int64_t>(time(nullptr)));
  return static_cast<int>(tmv.tm_gmtoff / 60);
}

int LocalUTCOffsetMinutes(TDateTime localTime) {
  long gmtoff = 0;
  LocalLineToUnixMs(ToLine(localTime), &gmtoff);
  return static_cast<int>(gmtoff / 60);
}

TDateTime LocalTimeToUniversal(TDateTime localTime) {
  return FromLine(LocalLineToUnixMs(ToLine(localTime), nullptr) + kUnixEpochMs);
}

TDateTime UniversalTimeToLocal(TDateTime utcTime) {
  const int64_t line = ToLine(utcTime);
  const struct tm tmv = LocalTm(FloorDiv(line - kUnixEpochMs, 1000));
  return FromLine(line + static_cast<int64_t>(tmv.tm_gmtoff) * 1000);
}

// ---- formatting ----

namespace {

struct Fields {
  int year, month, day, hour, minute, second, ms, dow;  // dow 1 = Sunday
  bool hasTime;
};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool StartsNoCase(std::string_view s, size_t pos, std::string_view what) {
  if (s.size() - pos < what.size()) return false;
  for (size_t i = 0; i < what.size(); ++i)
    if (Upper(s[pos + i]) != Upper(what[i])) return false;
  return true;
}

void AppendNumber(std::string& out, int value, int digits) {
  std::string n = std::to_string(value);
  if (static_cast<int>(n.size()) < digits) out.append(digits - n.size(), '0');
  out += n;
}

// Does an am/pm marker come before the next hour token (outside quotes)?
bool AmPmFollows(std::string_view f, size_t pos) {
  char quote = 0;
  for (size_t i = pos; i < f.size(); ++i) {
    const char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == 'a' || c == 'A') {
      return StartsNoCase(f, i, "am/pm") || StartsNoCase(f, i, "a/p") || StartsNoCase(f, i, "ampm");
    } else if (c == 'h' || c == 'H') {
      return false;
    }
  }
  return false;
}

void AppendFormat(std::string& out, std::string_view f, const Fields& v, const TFormatSettings& fs, int depth,
                  bool& use12Hour) {
  // ddddd, c, t and the like expand to other formats; two levels are plenty
  // and stop a format that names itself.
  if (depth > 2) return;
  char lastToken = ' ';
  size_t i = 0;
  while (i < f.size()) {
    const char starter = f[i];
    char token = Upper(starter);
    const bool letter = token >= 'A' && token <= 'Z';
    if (letter) {
      if (token == 'M' && lastToken == 'H') token = 'N';
      lastToken = token;
    }
    size_t count = 1;
    auto takeRun = [&] {
      while (i + count < f.size() && f[i + count] == starter) ++count;
    };
    switch (token) {
      case 'Y':
        takeRun();
        if (count <= 2)
          AppendNumber(out, v.year % 100, 2);
        else
          AppendNumber(out, v.year, 4);
        break;
      case 'M':
        takeRun();
        if (count <= 2)
          AppendNumber(out, v.month, static_cast<int>(count));
        else if (count == 3)
          out += fs.ShortMonthNames[v.month - 1];
        else
          out += fs.LongMonthNames[v.month - 1];
        break;
      case 'D':
        takeRun();
        if (count <= 2)
          AppendNumber(out, v.day, static_cast<int>(count));
        else if (count == 3)
          out += fs.ShortDayNames[v.dow - 1];
        else if (count == 4)
          out += fs.LongDayNames[v.dow - 1];
        else if (count == 5)
          AppendFormat(out, fs.ShortDateFormat, v, fs, depth + 1, use12Hour);
        else
          AppendFormat(out, fs.LongDateFormat, v, fs, depth + 1, use12Hour);
        break;
      case 'H': {
        takeRun();
        if (AmPmFollows(f, i + count)) use12Hour = true;
        int h = v.hour;
        if (use12Hour) {
          if (h == 0)
            h = 12;
          else if (h > 12)
            h -= 12;
        }
        AppendNumber(out, h, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      }
      case 'N':
        takeRun();
        AppendNumber(out, v.minute, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      case 'S':
        takeRun();
        AppendNumber(out, v.second, static_cast<int>(std::min<size_t>(count, 2)));
        break;
      case 'Z':
        takeRun();
        AppendNumber(out, v.ms, count < 3 ? 1 : 3);
        break;
      case 'T':
        takeRun();
        AppendFormat(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, v, fs, depth + 1, use12Hour);
        break;
      case 'C':
        takeRun();
        AppendFormat(out, fs.ShortDateFormat, v, fs, depth + 1, use12Hour);
        if (v.hasTime) {
          out += ' ';
          AppendFormat(out, fs.LongTimeFormat, v, fs, depth + 1, use12Hour);
        }
        break;
      case 'A':
        if (StartsNoCase(f, i, "am/pm")) {
          out.append(f.substr(v.hour >= 12 ? i + 3 : i, 2));
          count = 5;
          use12Hour = true;
        } else if (StartsNoCase(f, i, "a/p")) {
          out += f[v.hour >= 12 ? i + 2 : i];
          count = 3;
          use12Hour = true;
        } else if (StartsNoCase(f, i, "ampm")) {
          out += v.hour < 12 ? fs.TimeAMString : fs.TimePMString;
          count = 4;
          use12Hour = true;
        } else {
          out += starter;
        }
        break;
      case '/':
        if (fs.DateSeparator != '\0') out += fs.DateSeparator;
        break;
      case ':':
        if (fs.TimeSeparator != '\0') out += fs.TimeSeparator;
        break;
      case '\'':
      case '"': {
        const size_t close = f.find(starter, i + 1);
        const size_t end = close == std::string_view::npos ? f.size() : close;
        out.append(f.substr(i + 1, end - i - 1));
        count = (close == std::string_view::npos ? end : end + 1) - i;
        break;
      }
      default:
        out += starter;
        break;
    }
    i += count;
  }
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs) {
  const Parts p = Split(value);
  Fields v{};
  CivilFromDays(p.days, v.year, v.month, v.day);
  SplitTime(p.timeMs, v.hour, v.minute, v.second, v.ms);
  v.dow = DayOfWeek(value);
  v.hasTime = p.timeMs != 0;
  std::string out;
  bool use12Hour = false;
  AppendFormat(out, format.empty() ? std::string_view("c") : format, v, fs, 0, use12Hour);
  return out;
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  return FormatDateTime(format, value, DefaultFormatSettings());
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("ddddd", value, fs); }
std::string DateToStr(TDateTime value) { return DateToStr(value, DefaultFormatSettings()); }
std::string TimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("tt", value, fs); }
std::string TimeToStr(TDateTime value) { return TimeToStr(value, DefaultFormatSettings()); }
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }
std::string DateTimeToStr(TDateTime value) { return DateTimeToStr(value, DefaultFormatSettings()); }

// ---- reading ----

namespace {

class Scanner {
 public:
  Scanner(std::string_view s, const TFormatSettings& fs) : s_(s), fs_(fs) {}

  bool AtEnd() const { return pos_ >= s_.size(); }
  size_t Pos() const { return pos_; }
  void Reset() { pos_ = 0; }

  // Returns whether any blank was skipped.
  bool SkipBlanks() {
    const size_t start = pos_;
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    return pos_ != start;
  }

  bool Char(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Up to maxDigits digits; len gets how many were read.
  bool Number(int& value, int& len, int maxDigits = 4) {
    value = 0;
    len = 0;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      if (len == maxDigits) return false;
      value = value * 10 + (s_[pos_] - '0');
      ++len;
      ++pos_;
    }
    return len > 0;
  }

  bool Text(std::string_view what) {
    if (what.empty() || !StartsNoCase(s_, pos_, what)) return false;
    pos_ += what.size();
    return true;
  }

  // 0 for AM, 12 for PM, -1 for none.
  int AmPm() {
    if (Text(fs_.TimeAMString) || Text("AM")) return 0;
    if (Text(fs_.TimePMString) || Text("PM")) return 12;
    return -1;
  }

  bool Date(TDateTime& value) {
    enum class Order { DMY, MDY, YMD };
    Order order = Order::DMY;
    for (char c : fs_.ShortDateFormat) {
      const char u = Upper(c);
      if (u == 'D') break;
      if (u == 'M') {
        order = Order::MDY;
        break;
      }
      if (u == 'Y') {
        order = Order::YMD;
        break;
      }
    }
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!Number(n1, l1) || !Char(fs_.DateSeparator) || !Number(n2, l2)) return false;
    int y, m, d, yearLen;
    auto currentYear = [] { return YearOf(vero::rtl::Date()); };
    if (Char(fs_.DateSeparator)) {
      if (!Number(n3, l3)) return false;
      switch (order) {
        case Order::DMY: d = n1, m = n2, y = n3, yearLen = l3; break;
        case Order::MDY: m = n1, d = n2, y = n3, yearLen = l3; break;
        default: y = n1, m = n2, d = n3, yearLen = l1; break;
      }
    } else {
      y = currentYear();
      yearLen = 4;
      if (order == Order::DMY)
        d = n1, m = n2;
      else
        m = n1, d = n2;
    }
    if (yearLen <= 2) {
      const int window = fs_.TwoDigitYearCenturyWindow;
      const int base = currentYear() - window;
      y += base / 100 * 100;
      if (window > 0 && y < base) y += 100;
    }
    return TryEncodeDate(y, m, d, value);
  }

  bool Time(TDateTime& value) {
    int baseHour = AmPm();
    if (baseHour >= 0) SkipBlanks();
    int hour, minute = 0, second = 0, ms = 0, len;
    if (!Number(hour, len, 2)) return false;
    if (Char(fs_.TimeSeparator)) {
      if (!Number(minute, len, 2)) return false;
      if (Char(fs_.TimeSeparator)) {
        if (!Number(second, len, 2)) return false;
        if (Char(fs_.DecimalSeparator) || Char('.')) {
          // A fraction of a second: the first three digits are milliseconds.
          int digits = 0;
          while (!AtEnd() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            if (digits < 3) ms = ms * 10 + (s_[pos_] - '0');
            ++digits;
            ++pos_;
          }
          if (digits == 0) return false;
          for (int k = digits; k < 3; ++k) ms *= 10;
        }
      }
    }
    if (baseHour < 0) {
      const size_t before = pos_;
      SkipBlanks();
      baseHour = AmPm();
      if (baseHour < 0) pos_ = before;
    }
    if (baseHour >= 0) {
      if (hour == 0 || hour > 12) return false;
      if (hour == 12) hour = 0;
      hour += baseHour;
    }
    return TryEncodeTime(hour, minute, second, ms, value);
  }

 private:
  std::string_view s_;
  const TFormatSettings& fs_;
  size_t pos_ = 0;
};

TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

[[noreturn]] void Fail(std::string_view s, const char* what) {
  throw EConvertError("\"" + TrechoEntrada(s) + "\" is not a valid " + what);
}

}  // namespace

bool TryStrToDate(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  Scanner sc(s, fs);
  sc.SkipBlanks();
  TDateTime d;
  if (!sc.Date(d)) return false;
  sc.SkipBlanks();
  if (!sc.AtEnd()) return false;
  value = d;
  return true;
}

bool TryStrToTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  Scanner sc(s, fs);
  sc.SkipBlanks();
  TDateTime t;
  if (!sc.Time(t)) return false;
  sc.SkipBlanks();
  if (!sc.AtEnd()) return false;
  value = t;
  return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
  Scanner sc(s, fs);
  sc.SkipBlanks();
  TDateTime d;
  if (sc.Date(d)) {
    const bool blank = sc.SkipBlanks();
    if (sc.AtEnd()) {
      value = d;
      return true;
    }
    TDateTime t;
    if (!blank || !sc.Time(t)) return false;
    sc.SkipBlanks();
    if (!sc.AtEnd()) return false;
    value = Combine(d, t);
    return true;
  }
  return TryStrToTime(s, value, fs);
}

bool TryStrToDate(std::string_view s, TDateTime& value) { return TryStrToDate(s, value, DefaultFormatSettings()); }
bool TryStrToTime(std::string_view s, TDateTime& value) { return TryStrToTime(s, value, DefaultFormatSettings()); }
bool TryStrToDateTime(std::string_view s, TDateTime& value) {
  return TryStrToDateTime(s, value, DefaultFormatSettings());
}

TDateTime StrToDate(std::string_view s, const TFormatSettings& fs) {
  TDateTime v;
  if (!TryStrToDate(s, v, fs)) Fail(s, "date");
  return v;
}
TDateTime StrToTime(std::string_view s, const TFormatSettings& fs) {
  TDateTime v;
  if (!TryStrToTime(s, v, fs)) Fail(s, "time");
  return v;
}
TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs) {
  TDateTime v;
  if (!TryStrToDateTime(s, v, fs)) Fail(s, "date and time");
  return v;
}
TDateTime StrToDate(std::string_view s) { return StrToDate(s, DefaultFormatSettings()); }
TDateTime StrToTime(std::string_view s) { return StrToTime(s, DefaultFormatSettings()); }
TDateTime StrToDateTime(std::string_view s) { return StrToDateTime(s, DefaultFormatSettings()); }

TDateTime StrToDateDef(std::string_view s, TDateTime def, const TFormatSettings& fs) {
  TDateTime v;
  return TryStrToDate(s, v, fs) ? v : def;
}
TDateTime StrToTimeDef(std::string_view s, TDateTime def, const TFormatSettings& fs) {
  TDateTime v;
  return TryStrToTime(s, v, fs) ? v : def;
}
TDateTime StrToDateTimeDef(std::string_view s, TDateTime def, const TFormatSettings& fs) {
  TDateTime v;
  return TryStrToDateTime(s, v, fs) ? v : def;
}
TDateTime StrToDateDef(std::string_view s, TDateTime def) { return StrToDateDef(s, def, DefaultFormatSettings()); }
TDateTime StrToTimeDef(std::string_view s, TDateTime def) { return StrToTimeDef(s, def, DefaultFormatSettings()); }
TDateTime StrToDateTimeDef(std::string_view s, TDateTime def) {
  return StrToDateTimeDef(s, def, DefaultFormatSettings());
}

}  // namespace vero::rtl
