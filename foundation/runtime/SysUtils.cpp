#include "foundation/runtime/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/PlainFloatMask.h"
#include "foundation/runtime/Trecho.h"

namespace vero::rtl {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// ---- positions and pieces ----

int Pos(std::string_view sub, std::string_view s, int offset) {
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  size_t p = s.find(sub, static_cast<size_t>(offset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int PosEx(std::string_view sub, std::string_view s, int offset) { return Pos(sub, s, offset); }

int RPos(std::string_view sub, std::string_view s) {
  if (sub.empty() || sub.size() > s.size()) return 0;
  size_t p = s.rfind(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
  size_t start = static_cast<size_t>(index - 1);
  size_t n = std::min(static_cast<size_t>(count), s.size() - start);
  return std::string(s.substr(start, n));
}

void Delete(std::string& s, int index, int count) {
  if (index < 1 || count <= 0 || static_cast<size_t>(index) > s.size()) return;
  size_t start = static_cast<size_t>(index - 1);
  s.erase(start, std::min(static_cast<size_t>(count), s.size() - start));
}

void Insert(std::string_view sub, std::string& s, int index) {
  if (index < 1) index = 1;
  size_t at = std::min(static_cast<size_t>(index - 1), s.size());
  s.insert(at, sub);
}

std::string LeftStr(std::string_view s, int count) {
  if (count <= 0) return {};
  return std::string(s.substr(0, std::min(static_cast<size_t>(count), s.size())));
}

std::string RightStr(std::string_view s, int count) {
  if (count <= 0) return {};
  size_t n = std::min(static_cast<size_t>(count), s.size());
  return std::string(s.substr(s.size() - n));
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string(); }

// ---- blanks and case ----

std::string Trim(std::string_view s) { return std::string(Aparado(s)); }

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(0, e));
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiUpper(c);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiLower(c);
  return r;
}

namespace {

// Latin-1 letters in UTF-8 are C3 80..C3 BF; upper case is C3 80..9E (but
// C3 97, the multiplication sign), lower case C3 A0..BE (but C3 B7).
std::string ChangeLatinCase(std::string_view s, bool upper) {
  // Every change keeps the byte count (ÿ and Ÿ are both two bytes), so the
  // copy is changed in place.
  std::string r(s);
  const size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(r[i]);
    if (c < 0x80) {
      r[i] = upper ? AsciiUpper(static_cast<char>(c)) : AsciiLower(static_cast<char>(c));
    } else if (c == 0xC3 && i + 1 < n) {
      const unsigned char d = static_cast<unsigned char>(r[i + 1]);
      if (upper && d >= 0xA0 && d <= 0xBE && d != 0xB7) {
        r[i + 1] = static_cast<char>(d - 0x20);
      } else if (upper && d == 0xBF) {  // ÿ -> Ÿ
        r[i] = '\xC5';
        r[i + 1] = '\xB8';
      } else if (!upper && d >= 0x80 && d <= 0x9E && d != 0x97) {
        r[i + 1] = static_cast<char>(d + 0x20);
      }
      ++i;
    } else if (!upper && c == 0xC5 && i + 1 < n && static_cast<unsigned char>(r[i + 1]) == 0xB8) {
      r[i] = '\xC3';
      r[i + 1] = '\xBF';
      ++i;
    } else {
      r[i] = upper ? AsciiUpper(static_cast<char>(c)) : AsciiLower(static_cast<char>(c));
    }
  }
  return r;
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

std::string AnsiUpperCase(std::string_view s) { return ChangeLatinCase(s, true); }
std::string AnsiLowerCase(std::string_view s) { return ChangeLatinCase(s, false); }

int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

int CompareText(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(AsciiUpper(a[i]));
    unsigned char y = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
  // Names are mostly compared with themselves, written the same way.
  return a.size() == b.size() && (a == b || CompareText(a, b) == 0);
}
bool SameStr(std::string_view a, std::string_view b) { return a == b; }

namespace {
bool SoAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

namespace {

// The bytes of AnsiUpperCase(s), one at a time, without making the copy:
// sorting a list of accented names upper-cased two copies per comparison.
class TMaiusculas {
 public:
  explicit TMaiusculas(std::string_view s) : s_(s) {}
  bool Fim() const { return !pendente_ && i_ >= s_.size(); }
  unsigned char Proximo() {
    if (pendente_) {
      pendente_ = false;
      return segundo_;
    }
    const auto c = static_cast<unsigned char>(s_[i_++]);
    if (c < 0x80) return static_cast<unsigned char>(AsciiUpper(static_cast<char>(c)));
    if (c == 0xC3 && i_ < s_.size()) {
      auto d = static_cast<unsigned char>(s_[i_++]);
      pendente_ = true;
      if (d == 0xBF) {  // ÿ -> Ÿ
        segundo_ = 0xB8;
        return 0xC5;
      }
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d -= 0x20;
      segundo_ = d;
      return 0xC3;
    }
    return static_cast<unsigned char>(AsciiUpper(static_cast<char>(c)));
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
  bool pendente_ = false;
  unsigned char segundo_ = 0;
};

int CompararMaiusculas(std::string_view a, std::string_view b) {
  TMaiusculas x(a), y(b);
  while (!x.Fim() && !y.Fim()) {
    const unsigned char p = x.Proximo(), q = y.Proximo();
    if (p != q) return p < q ? -1 : 1;
  }
  return x.Fim() == y.Fim() ? 0 : (x.Fim() ? -1 : 1);
}

}  // namespace

// One pass that stops at the first difference; plain ASCII costs no more.
int AnsiCompareText(std::string_view a, std::string_view b) { return CompararMaiusculas(a, b); }
bool AnsiSameText(std::string_view a, std::string_view b) {
  if (SoAscii(a) && SoAscii(b)) return SameText(a, b);
  return CompararMaiusculas(a, b) == 0;
}

bool StartsText(std::string_view prefix, std::string_view s) {
  return prefix.size() <= s.size() && SameText(prefix, s.substr(0, prefix.size()));
}
bool EndsText(std::string_view suffix, std::string_view s) {
  return suffix.size() <= s.size() && SameText(suffix, s.substr(s.size() - suffix.size()));
}
bool StartsStr(std::string_view prefix, std::string_view s) { return s.substr(0, prefix.size()) == prefix; }
bool EndsStr(std::string_view suffix, std::string_view s) {
  return suffix.size() <= s.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool ContainsText(std::string_view s, std::string_view sub) { return Pos(UpperCase(sub), UpperCase(s)) > 0 || sub.empty(); }

namespace {

// Replaces in `s` what is found of `needle` in `hay`, a text of the same
// length as `s` (itself, or its folded copy).
std::string Substituir(std::string_view s, std::string_view hay, std::string_view needle, std::string_view novo,
                       bool all) {
  std::string result;
  size_t from = 0;
  while (true) {
    const size_t p = hay.find(needle, from);
    if (p == std::string_view::npos) break;
    result.append(s.substr(from, p - from));
    result.append(novo);
    from = p + needle.size();
    if (!all) break;
  }
  result.append(s.substr(from));
  return result;
}

}  // namespace

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlag flags) {
  if (oldPattern.empty()) return std::string(s);
  const bool all = HasFlag(flags, ReplaceFlag::ReplaceAll);
  // The usual case searches the text itself: no folded copies to make.
  if (!HasFlag(flags, ReplaceFlag::IgnoreCase)) return Substituir(s, s, oldPattern, newPattern, all);
  std::string hay = AnsiUpperCase(s);
  std::string needle = AnsiUpperCase(oldPattern);
  // Case folding of the Latin letters keeps byte lengths, except ÿ/Ÿ; fall
  // back to ASCII folding when lengths differ so positions stay aligned.
  if (hay.size() != s.size() || needle.size() != oldPattern.size()) {
    hay = UpperCase(s);
    needle = UpperCase(oldPattern);
  }
  return Substituir(s, hay, needle, newPattern, all);
}

bool StringReplaceAllIn(std::string& s, std::string_view oldPattern, std::string_view newPattern) {
  if (oldPattern.empty()) return false;
  const size_t primeiro = s.find(oldPattern);
  if (primeiro == std::string::npos) return false;
  std::string r;
  r.reserve(s.size());
  size_t de = 0;
  for (size_t p = primeiro; p != std::string::npos; p = s.find(oldPattern, de)) {
    r.append(s, de, p - de);
    r.append(newPattern);
    de = p + oldPattern.size();
  }
  r.append(s, de);
  s = std::move(r);
  return true;
}

std::string AnsiQuotedStr(std::string_view s, char quote) {
  std::string r(1, quote);
  for (char c : s) {
    r += c;
    if (c == quote) r += c;
  }
  r += quote;
  return r;
}

std::string QuotedStr(std::string_view s) { return AnsiQuotedStr(s, '\''); }

std::string AnsiDequotedStr(std::string_view s, char quote) {
  if (s.empty() || s[0] != quote) return std::string(s);
  std::string r;
  size_t i = 1;
  while (i < s.size()) {
    if (s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        r += quote;
        i += 2;
        continue;
      }
      return r;  // closing quote; whatever follows is dropped
    }
    r += s[i++];
  }
  // No closing quote: the text is returned as it was.
  return std::string(s);
}

// ---- integers ----

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(uint64_t value, int digits) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  do {
    r.insert(r.begin(), hex[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  while (static_cast<int>(r.size()) < digits) r.insert(r.begin(), '0');
  return r;
}

namespace {

bool ParseInt64(std::string_view s, int64_t& out, int64_t lo, int64_t hi) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  }
  if (i >= s.size()) return false;
  unsigned __int128 acc = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    acc = acc * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    if (acc > (static_cast<unsigned __int128>(1) << 64)) return false;
  }
  __int128 v = neg ? -static_cast<__int128>(acc) : static_cast<__int128>(acc);
  // Hexadecimal texts may spell the two's complement of a negative number.
  if (base == 16 && !neg && hi == INT32_MAX && acc <= 0xFFFFFFFFu && acc > 0x7FFFFFFFu)
    v = static_cast<int32_t>(static_cast<uint32_t>(acc));
  if (base == 16 && !neg && hi == INT64_MAX && acc <= UINT64_MAX && acc > static_cast<unsigned __int128>(INT64_MAX))
    v = static_cast<int64_t>(static_cast<uint64_t>(acc));
  if (v < lo || v > hi) return false;
  out = static_cast<int64_t>(v);
  return true;
}

std::string InvalidInteger(std::string_view s) { return "\"" + TrechoEntrada(s) + "\" is an invalid integer"; }

}  // namespace

bool TryStrToInt(std::string_view s, int& value) {
  int64_t v;
  if (!ParseInt64(s, v, INT32_MIN, INT32_MAX)) return false;
  value = static_cast<int>(v);
  return true;
}

bool TryStrToInt64(std::string_view s, int64_t& value) { return ParseInt64(s, value, INT64_MIN, INT64_MAX); }

int StrToInt(std::string_view s) {
  int v;
  if (!TryStrToInt(s, v)) throw EConvertError(InvalidInteger(s));
  return v;
}

int64_t StrToInt64(std::string_view s) {
  int64_t v;
  if (!TryStrToInt64(s, v)) throw EConvertError(InvalidInteger(s));
  return v;
}

int StrToIntDef(std::string_view s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

// ---- floats ----

bool TryStrToFloat(std::string_view s, double& value, const TFormatSettings& fs) {
  std::string t(s);
  // The thousand separator is never accepted, nor a '.' that is not the
  // decimal separator.
  if (fs.ThousandSeparator != fs.DecimalSeparator && t.find(fs.ThousandSeparator) != std::string::npos) return false;
  if (fs.DecimalSeparator != '.' && t.find('.') != std::string::npos) return false;
  size_t p = t.find(fs.DecimalSeparator);
  if (p != std::string::npos) t[p] = '.';
  t = Trim(t);
  if (t.empty()) return false;
  // Only digits, one point, sign and exponent: strtod would also take
  // "inf", "nan" and hexadecimal floats.
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') digits = true;
    else if (c == '.' && !point) point = true;
    else break;
  }
  if (!digits) return false;
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expDigits = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) expDigits = true;
    if (!expDigits || i != t.size()) return false;
  }
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return false;
  if (errno == ERANGE && std::isinf(v)) return false;
  value = v;
  return true;
}

bool TryStrToFloat(std::string_view s, double& value) { return TryStrToFloat(s, value, DefaultFormatSettings()); }

double StrToFloat(std::string_view s, const TFormatSettings& fs) {
  double v;
  if (!TryStrToFloat(s, v, fs)) throw EConvertError("\"" + TrechoEntrada(s) + "\" is an invalid float");
  return v;
}

double StrToFloat(std::string_view s) { return StrToFloat(s, DefaultFormatSettings()); }

double StrToFloatDef(std::string_view s, double def, const TFormatSettings& fs) {
  double v;
  return TryStrToFloat(s, v, fs) ? v : def;
}

double StrToFloatDef(std::string_view s, double def) { return StrToFloatDef(s, def, DefaultFormatSettings()); }

namespace {

// A float as decimal digits: value = 0.d1d2d3... * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty means zero
  int exponent = 0;
  bool special = false;  // NaN or infinity
  std::string specialText;
};

// The value with at most `precision` significant digits (15 for a double),
// correctly rounded from the binary value, trailing zeros removed.
Decimal ToDecimal(double value, int precision = 15) {
  Decimal d;
  if (std::isnan(value)) {
    d.special = true;
    d.specialText = "Nan";
    return d;
  }
  if (std::isinf(value)) {
    d.special = true;
    d.specialText = value < 0 ? "-Inf" : "+Inf";
    return d;
  }
  d.negative = std::signbit(value);
  if (value == 0) {
    d.negative = false;
    return d;
  }
  precision = std::clamp(precision, 1, 17);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
  // buf: d.ddddde[+-]xx
  std::string mant;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mant += *p;
  int e = std::atoi(p + 1);
  while (!mant.empty() && mant.back() == '0') mant.pop_back();
  size_t nz = mant.find_first_not_of('0');
  if (nz == std::string::npos) {
    d.negative = false;
    return d;
  }
  d.digits = mant;
  d.exponent = e + 1;
  return d;
}

// Rounds half away from zero so that `decimals` digits remain after the
// point (decimals may be negative: tens, hundreds...).
void RoundDecimal(Decimal& d, int decimals) {
  if (d.special || d.digits.empty()) return;
  int keep = d.exponent + decimals;  // digits to keep
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    d.negative = false;
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0) {
      if (d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
        --i;
      } else {
        d.digits[static_cast<size_t>(i)]++;
        break;
      }
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent++;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.exponent = 0;
    d.negative = false;
  }
}

// Rounds to `precision` significant digits.
void RoundSignificant(Decimal& d, int precision) {
  if (d.special || d.digits.empty()) return;
  RoundDecimal(d, precision - d.exponent);
}

char DigitAt(const Decimal& d, int pos) {  // pos 0 = first digit after the point of 0.ddd
  if (pos < 0 || pos >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(pos)];
}

// Integer part digits ("0" when below one).
std::string IntegerDigits(const Decimal& d) {
  if (d.digits.empty() || d.exponent <= 0) return "0";
  std::string r;
  for (int i = 0; i < d.exponent; ++i) r += DigitAt(d, i);
  return r;
}

std::string FractionDigits(const Decimal& d, int count) {
  std::string r;
  for (int i = 0; i < count; ++i) r += DigitAt(d, d.exponent + i);
  return r;
}

std::string GroupThousands(const std::string& intDigits, char sep) {
  if (sep == '\0') return intDigits;
  std::string r;
  int n = static_cast<int>(intDigits.size());
  for (int i = 0; i < n; ++i) {
    r += intDigits[static_cast<size_t>(i)];
    int left = n - i - 1;
    if (left > 0 && left % 3 == 0) r += sep;
  }
  return r;
}

std::string ExponentText(int exp, int minDigits, bool alwaysSign) {
  std::string digits = std::to_string(std::abs(exp));
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  std::string sign = exp < 0 ? "-" : (alwaysSign ? "+" : "");
  return sign + digits;
}

std::string FormatExponent(Decimal d, int precision, int digits, const TFormatSettings& fs) {
  precision = std::clamp(precision, 1, 15);
  RoundSignificant(d, precision);
  std::string r = d.negative ? "-" : "";
  int exp = d.digits.empty() ? 0 : d.exponent - 1;
  r += DigitAt(d, 0);
  if (precision > 1) {
    r += fs.DecimalSeparator;
    for (int i = 1; i < precision; ++i) r += DigitAt(d, i);
  }
  r += 'E';
  r += ExponentText(exp, digits, true);
  return r;
}

std::string FormatGeneral(Decimal d, int precision, int digits, const TFormatSettings& fs) {
  if (precision <= 0 || precision > 15) precision = 15;
  RoundSignificant(d, precision);
  if (d.digits.empty()) return "0";
  std::string r = d.negative ? "-" : "";
  // Fixed notation for numbers from 0.00001 with no more integer digits
  // than the precision; scientific otherwise.
  if (d.exponent > precision || d.exponent < -4) {
    r += d.digits[0];
    if (d.digits.size() > 1) {
      r += fs.DecimalSeparator;
      r += d.digits.substr(1);
    }
    r += 'E';
    r += ExponentText(d.exponent - 1, digits, false);
    return r;
  }
  r += IntegerDigits(d);
  int fracCount = static_cast<int>(d.digits.size()) - d.exponent;
  if (fracCount > 0) {
    r += fs.DecimalSeparator;
    r += FractionDigits(d, fracCount);
  }
  return r;
}

std::string FormatFixed(Decimal d, int precision, int digits, bool thousands, const TFormatSettings& fs) {
  if (precision <= 0 || precision > 15) precision = 15;
  digits = std::clamp(digits, 0, 18);
  // Numbers with more integer digits than the precision go scientific.
  if (!d.digits.empty() && d.exponent > precision) return FormatExponent(d, precision, 3, fs);
  RoundSignificant(d, precision);
  RoundDecimal(d, digits);
  std::string r = d.negative ? "-" : "";
  std::string intDigits = IntegerDigits(d);
  r += thousands ? GroupThousands(intDigits, fs.ThousandSeparator) : intDigits;
  if (digits > 0) {
    r += fs.DecimalSeparator;
    r += FractionDigits(d, digits);
  }
  return r;
}

std::string FormatCurrencyText(Decimal d, int digits, const TFormatSettings& fs) {
  bool negative = d.negative;
  d.negative = false;
  std::string number = FormatFixed(d, 15, digits, true, fs);
  // Rounded to zero: not negative any more.
  if (number.find_first_not_of("0,.") == std::string::npos) negative = false;
  const std::string& c = fs.CurrencyString;
  if (!negative) {
    switch (fs.CurrencyFormat) {
      case 0: return c + number;
      case 1: return number + c;
      case 2: return c + " " + number;
      default: return number + " " + c;
    }
  }
  switch (fs.NegCurrFormat) {
    case 0: return "(" + c + number + ")";
    case 1: return "-" + c + number;
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    default: return "(" + number + " " + c + ")";
  }
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
  Decimal d = ToDecimal(value);
  if (d.special) return d.specialText;
  switch (format) {
    case TFloatFormat::ffGeneral: return FormatGeneral(d, precision, digits, fs);
    case TFloatFormat::ffExponent: return FormatExponent(d, precision, digits, fs);
    case TFloatFormat::ffFixed: return FormatFixed(d, precision, digits, false, fs);
    case TFloatFormat::ffNumber: return FormatFixed(d, precision, digits, true, fs);
    case TFloatFormat::ffCurrency: return FormatCurrencyText(d, digits, fs);
  }
  return {};
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, DefaultFormatSettings());
}

std::string FloatToStr(double value, const TFormatSettings& fs) {
  return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, fs);
}

std::string FloatToStr(double value) { return FloatToStr(value, DefaultFormatSettings()); }

// ---- FormatFloat ----

namespace {

// Splits a mask into its ';' sections, quotes respected.
std::vector<std::string> MaskSections(std::string_view mask) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : mask) {
    if (quote) {
      if (c == quote) quote = 0;
      sections.back() += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      sections.back() += c;
    } else if (c == ';') {
      if (sections.size() == 3) break;
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

struct MaskInfo {
  int intPlaceholders = 0;  // '0' and '#' before the point
  int intZeros = 0;         // digits forced before the point (from the first '0')
  int fracZeros = 0;        // digits forced after the point (up to the last '0')
  int fracPlaceholders = 0; // '0' and '#' after the point
  bool hasPoint = false;
  bool thousands = false;
  bool scientific = false;
  bool expAlwaysSign = false;
  int expDigits = 0;
};

MaskInfo AnalyseMask(const std::string& m) {
  MaskInfo info;
  char quote = 0;
  bool seenZeroInt = false;
  int intCountSinceFirstZero = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (info.scientific) continue;
    if ((c == 'E' || c == 'e') && i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-')) {
      info.scientific = true;
      info.expAlwaysSign = m[i + 1] == '+';
      size_t j = i + 2;
      while (j < m.size() && m[j] == '0') {
        ++info.expDigits;
        ++j;
      }
      continue;
    }
    if (c == '.') {
      if (!info.hasPoint) info.hasPoint = true;
    } else if (c == ',') {
      if (!info.hasPoint) info.thousands = true;
    } else if (c == '0' || c == '#') {
      if (!info.hasPoint) {
        ++info.intPlaceholders;
        if (c == '0') seenZeroInt = true;
        if (seenZeroInt) ++intCountSinceFirstZero;
      } else {
        ++info.fracPlaceholders;
        if (c == '0') info.fracZeros = info.fracPlaceholders;
      }
    }
  }
  info.intZeros = intCountSinceFirstZero;
  return info;
}

std::string ApplyMask(const std::string& m, const MaskInfo& info, Decimal d, bool writeMinus,
                      const TFormatSettings& fs) {
  std::string intText;     // integer digits to place
  std::string fracText;    // fraction digits to place (already trimmed of optional zeros)
  std::string expText;
  if (info.scientific) {
    int total = info.intPlaceholders + info.fracPlaceholders;
    if (total < 1) total = 1;
    RoundSignificant(d, std::min(total, 15));
    int intDigits = std::max(info.intPlaceholders, 1);
    int exp = d.digits.empty() ? 0 : d.exponent - intDigits;
    for (int i = 0; i < intDigits; ++i) intText += DigitAt(d, i);
    size_t nz = intText.find_first_not_of('0');
    intText = nz == std::string::npos ? "" : intText.substr(nz);
    for (int i = 0; i < info.fracPlaceholders; ++i) fracText += DigitAt(d, intDigits + i);
    expText = ExponentText(exp, info.expDigits, info.expAlwaysSign);
  } else {
    RoundDecimal(d, info.fracPlaceholders);
    if (!d.digits.empty() && d.exponent > 0) intText = IntegerDigits(d);
    fracText = FractionDigits(d, info.fracPlaceholders);
  }
  // Optional fraction digits ('#') drop trailing zeros.
  while (static_cast<int>(fracText.size()) > info.fracZeros && !fracText.empty() && fracText.back() == '0')
    fracText.pop_back();
  while (static_cast<int>(intText.size()) < info.intZeros) intText.insert(intText.begin(), '0');
  if (info.thousands) intText = GroupThousands(intText, fs.ThousandSeparator);

  std::string out;
  if (writeMinus) out += '-';
  char quote = 0;
  bool intWritten = false;
  bool inFraction = false;
  size_t fracPos = 0;
  bool expDone = false;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (quote) {
      if (c == quote) quote = 0;
      else out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (!expDone && (c == 'E' || c == 'e') && i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-')) {
      out += c;
      out += expText;
      i += 1;
      while (i + 1 < m.size() && m[i + 1] == '0') ++i;
      expDone = true;
      continue;
    }
    if (!inFraction && (c == '0' || c == '#' || c == ',')) {
      if (!intWritten) {
        out += intText;
        intWritten = true;
      }
      continue;
    }
    if (!inFraction && c == '.') {
      if (!intWritten) {
        out += intText;
        intWritten = true;
      }
      inFraction = true;
      if (!fracText.empty()) out += fs.DecimalSeparator;
      continue;
    }
    if (inFraction && (c == '0' || c == '#')) {
      if (fracPos < fracText.size()) out += fracText[fracPos];
      ++fracPos;
      continue;
    }
    if (inFraction && (c == ',' || c == '.')) continue;
    out += c;
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs) {
  if (mask.empty()) return FloatToStr(value, fs);
  std::string plain;
  if (FormatPlainFloatMask(mask, value, fs, plain)) return plain;
  Decimal d = ToDecimal(value);
  if (d.special) return d.specialText;
  std::vector<std::string> sections = MaskSections(mask);
  const bool negative = d.negative;
  d.negative = false;

  auto roundsToZero = [&](const std::string& m) {
    MaskInfo info = AnalyseMask(m);
    Decimal t = d;
    if (info.scientific) RoundSignificant(t, std::max(1, info.intPlaceholders + info.fracPlaceholders));
    else RoundDecimal(t, info.fracPlaceholders);
    return t.digits.empty();
  };

  std::string section = sections[0];
  bool minus = false;
  if (d.digits.empty() || roundsToZero(section)) {
    if (sections.size() >= 3 && !sections[2].empty()) section = sections[2];
  } else if (negative) {
    if (sections.size() >= 2 && !sections[1].empty()) {
      section = sections[1];
    } else {
      minus = true;
    }
  }
  MaskInfo info = AnalyseMask(section);
  if (info.intPlaceholders == 0 && info.fracPlaceholders == 0 && !info.scientific) {
    // A section with no digit placeholder is a literal text.
    return ApplyMask(section, info, Decimal{}, false, fs);
  }
  return ApplyMask(section, info, d, minus, fs);
}

std::string FormatFloat(std::string_view mask, double value) {
  return FormatFloat(mask, value, DefaultFormatSettings());
}

// ---- Booleans ----

std::vector<std::string>& TrueBoolStrs() {
  static std::vector<std::string> strs;
  return strs;
}

std::vector<std::string>& FalseBoolStrs() {
  static std::vector<std::string> strs;
  return strs;
}

namespace {

void CheckBoolStrs() {
  if (TrueBoolStrs().empty()) TrueBoolStrs() = {"True"};
  if (FalseBoolStrs().empty()) FalseBoolStrs() = {"False"};
}

bool IsBoolString(std::string_view s, const std::vector<std::string>& list) {
  for (const auto& item : list)
    if (SameText(s, item)) return true;
  return false;
}

}  // namespace

std::string BoolToStr(bool value, bool useBoolStrs) {
  if (!useBoolStrs) return value ? "-1" : "0";
  CheckBoolStrs();
  return value ? TrueBoolStrs()[0] : FalseBoolStrs()[0];
}

bool TryStrToBool(std::string_view s, bool& value) {
  double d;
  if (TryStrToFloat(s, d, TFormatSettings::Invariant()) || TryStrToFloat(s, d)) {
    value = d != 0.0;
    return true;
  }
  CheckBoolStrs();
  if (IsBoolString(s, TrueBoolStrs())) {
    value = true;
    return true;
  }
  if (IsBoolString(s, FalseBoolStrs())) {
    value = false;
    return true;
  }
  return false;
}

bool StrToBool(std::string_view s) {
  bool v;
  if (!TryStrToBool(s, v)) throw EConvertError("\"" + TrechoEntrada(s) + "\" is not a valid boolean.");
  return v;
}

bool StrToBoolDef(std::string_view s, bool def) {
  bool v;
  return TryStrToBool(s, v) ? v : def;
}

// ---- Format ----

namespace {

[[noreturn]] void InvalidFormat(std::string_view fmt) {
  throw EConvertError("Invalid format specifier : \"" + std::string(fmt) + "\"");
}

[[noreturn]] void MissingArgument(std::string_view fmt) {
  throw EConvertError("Missing argument in format \"" + std::string(fmt) + "\"");
}

double FloatArg(const FormatArg& a, std::string_view fmt) {
  switch (a.kind()) {
    case FormatArg::Kind::Float: return a.asFloat();
    default: InvalidFormat(fmt);
  }
}

}  // namespace

std::string FormatV(std::string_view fmt, std::initializer_list<FormatArg> argList, const TFormatSettings& fs) {
  std::vector<const FormatArg*> args;
  for (const auto& a : argList) args.push_back(&a);
  std::string out;
  size_t next = 0;  // next argument
  size_t i = 0;
  const size_t n = fmt.size();
  auto takeArg = [&](size_t idx) -> const FormatArg& {
    if (idx >= args.size()) MissingArgument(fmt);
    return *args[idx];
  };
  auto readNumber = [&](int& v) -> bool {  // digits or '*'
    if (i < n && fmt[i] == '*') {
      const FormatArg& a = takeArg(next++);
      if (a.kind() != FormatArg::Kind::Int && a.kind() != FormatArg::Kind::UInt) InvalidFormat(fmt);
      v = static_cast<int>(a.kind() == FormatArg::Kind::Int ? a.asInt() : static_cast<int64_t>(a.asUInt()));
      ++i;
      return true;
    }
    if (i < n && fmt[i] >= '0' && fmt[i] <= '9') {
      v = 0;
      while (i < n && fmt[i] >= '0' && fmt[i] <= '9') v = v * 10 + (fmt[i++] - '0');
      return true;
    }
    return false;
  };
  while (i < n) {
    char c = fmt[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    ++i;
    if (i >= n) InvalidFormat(fmt);
    if (fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // [index:]
    size_t save = i;
    int num = 0;
    if (readNumber(num) && i < n && fmt[i] == ':') {
      next = static_cast<size_t>(num);
      ++i;
    } else {
      // Not an index: undo, unless '*' consumed an argument (then it was a width).
      if (save < n && fmt[save] == '*') {
        // readNumber took the width argument; keep it as width below.
        i = save;
        --next;
      } else {
        i = save;
      }
    }
    bool left = false;
    if (i < n && fmt[i] == '-') {
      left = true;
      ++i;
    }
    int width = -1, prec = -1;
    int w;
    if (readNumber(w)) width = w;
    if (i < n && fmt[i] == '.') {
      ++i;
      int p = 0;
      if (!readNumber(p)) p = 0;
      prec = p;
    }
    if (i >= n) InvalidFormat(fmt);
    char type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[i])));
    ++i;
    const FormatArg& a = takeArg(next++);
    std::string piece;
    switch (type) {
      case 'd':
      case 'u': {
        if (a.kind() != FormatArg::Kind::Int && a.kind() != FormatArg::Kind::UInt) InvalidFormat(fmt);
        bool neg = false;
        std::string digits;
        if (a.kind() == FormatArg::Kind::UInt) {
          digits = std::to_string(a.asUInt());
        } else if (type == 'u' && a.asInt() < 0) {
          digits = std::to_string(static_cast<uint32_t>(a.asInt()));
        } else {
          __int128 v = a.asInt();
          neg = v < 0;
          digits = std::to_string(static_cast<uint64_t>(neg ? -v : v));
        }
        while (prec > 0 && static_cast<int>(digits.size()) < prec) digits.insert(digits.begin(), '0');
        piece = (neg ? "-" : "") + digits;
        break;
      }
      case 'x': {
        if (a.kind() != FormatArg::Kind::Int && a.kind() != FormatArg::Kind::UInt) InvalidFormat(fmt);
        uint64_t v = a.kind() == FormatArg::Kind::UInt ? a.asUInt() : static_cast<uint64_t>(a.asInt());
        if (a.kind() == FormatArg::Kind::Int && a.asInt() < 0 && a.asInt() >= INT32_MIN) v = static_cast<uint32_t>(a.asInt());
        piece = IntToHex(v, prec > 0 ? prec : 0);
        break;
      }
      case 's': {
        if (a.kind() == FormatArg::Kind::String || a.kind() == FormatArg::Kind::Char) piece = a.asString();
        else InvalidFormat(fmt);
        if (prec >= 0 && static_cast<int>(piece.size()) > prec) piece.resize(static_cast<size_t>(prec));
        break;
      }
      case 'f': piece = FloatToStrF(FloatArg(a, fmt), TFloatFormat::ffFixed, 15, prec >= 0 ? prec : 2, fs); break;
      case 'n': piece = FloatToStrF(FloatArg(a, fmt), TFloatFormat::ffNumber, 15, prec >= 0 ? prec : 2, fs); break;
      case 'm':
        piece = FloatToStrF(FloatArg(a, fmt), TFloatFormat::ffCurrency, 15, prec >= 0 ? prec : fs.CurrencyDecimals, fs);
        break;
      case 'e': piece = FloatToStrF(FloatArg(a, fmt), TFloatFormat::ffExponent, prec >= 0 ? prec : 15, 3, fs); break;
      case 'g': piece = FloatToStrF(FloatArg(a, fmt), TFloatFormat::ffGeneral, prec >= 0 ? prec : 15, 3, fs); break;
      case 'p': {
        if (a.kind() != FormatArg::Kind::Pointer) InvalidFormat(fmt);
        piece = IntToHex(a.asUInt(), 16);
        break;
      }
      default: InvalidFormat(fmt);
    }
    if (width > 0 && static_cast<int>(piece.size()) < width) {
      std::string pad(static_cast<size_t>(width) - piece.size(), ' ');
      piece = left ? piece + pad : pad + piece;
    }
    out += piece;
  }
  return out;
}

}  // namespace vero::rtl
