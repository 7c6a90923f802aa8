#include "foundation/runtime/Currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"

namespace vero::rtl {

namespace {

// Nearest integer, ties to even, of a value already scaled. A value the
// 64 bits cannot hold (or no number at all) is refused rather than wrapped
// into some other amount.
int64_t RoundHalfEven(long double scaled) {
  if (!(scaled > -9223372036854775808.0L && scaled < 9223372036854775807.0L))
    throw EConvertError("Floating point overflow");
  long double fl = std::floor(scaled);
  long double diff = scaled - fl;
  int64_t base = static_cast<int64_t>(fl);
  if (diff > 0.5L) return base + 1;
  if (diff < 0.5L) return base;
  return (base % 2 == 0) ? base : base + 1;
}

}  // namespace

Currency Currency::FromDouble(double value) {
  // The float is first taken to 15 significant digits, as its text form
  // would be, so 1.23456 lands on 12345.6 and not 12345.5999...
  // "%.14e" rounds to the same 15 digits without building the text form;
  // NaN and infinities keep the text route.
  long double arredondado;
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    // A whole number under 15 digits is its own rounding.
    arredondado = value;
  } else if (std::isfinite(value)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    arredondado = std::strtold(buf, nullptr);
  } else {
    arredondado = std::stold(FloatToStrF(value, TFloatFormat::ffExponent, 15, 3, TFormatSettings::Invariant()));
  }
  long double scaled = arredondado * static_cast<long double>(Scale);
  return FromRaw(RoundHalfEven(scaled));
}

Currency Currency::operator*(Currency o) const {
  long double p = static_cast<long double>(raw_) * static_cast<long double>(o.raw_) / Scale;
  return FromRaw(RoundHalfEven(p));
}

Currency Currency::operator/(Currency o) const {
  if (o.raw_ == 0) throw EZeroDivide("Division by zero");
  long double q = static_cast<long double>(raw_) * Scale / static_cast<long double>(o.raw_);
  return FromRaw(RoundHalfEven(q));
}

std::string CurrToStr(Currency value, const TFormatSettings& fs) {
  int64_t raw = value.Raw();
  bool neg = raw < 0;
  uint64_t a = neg ? static_cast<uint64_t>(-(raw + 1)) + 1 : static_cast<uint64_t>(raw);
  std::string r = std::to_string(a / Currency::Scale);
  uint64_t frac = a % Currency::Scale;
  if (frac != 0) {
    std::string f = std::to_string(frac);
    while (f.size() < 4) f.insert(f.begin(), '0');
    while (!f.empty() && f.back() == '0') f.pop_back();
    r += fs.DecimalSeparator;
    r += f;
  }
  return neg ? "-" + r : r;
}

std::string CurrToStr(Currency value) { return CurrToStr(value, DefaultFormatSettings()); }

bool TryStrToCurr(std::string_view s, Currency& value, const TFormatSettings& fs) {
  double d;
  if (!TryStrToFloat(s, d, fs)) return false;
  if (std::fabs(d) > 922337203685477.0) return false;
  value = Currency::FromDouble(d);
  return true;
}

Currency StrToCurr(std::string_view s, const TFormatSettings& fs) {
  Currency c;
  if (!TryStrToCurr(s, c, fs)) throw EConvertError("\"" + TrechoEntrada(s) + "\" is an invalid float");
  return c;
}

Currency StrToCurr(std::string_view s) { return StrToCurr(s, DefaultFormatSettings()); }

Currency StrToCurrDef(std::string_view s, Currency def) {
  Currency c;
  return TryStrToCurr(s, c, DefaultFormatSettings()) ? c : def;
}

}  // namespace vero::rtl
