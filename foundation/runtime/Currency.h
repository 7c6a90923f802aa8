#pragma once
// The run time's Currency: a fixed-point number with four decimals, held as
// a 64-bit count of ten-thousandths, so sums of money stay exact.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/FormatSettings.h"

namespace vero::rtl {

class Currency {
 public:
  static constexpr int64_t Scale = 10000;

  constexpr Currency() = default;
  // From a float, rounded to the nearest ten-thousandth, ties to even (the
  // run time's float-to-currency rounding).
  static Currency FromDouble(double value);
  static constexpr Currency FromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  static constexpr Currency FromInt(int64_t units) { return FromRaw(units * Scale); }

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / Scale; }

  constexpr Currency operator+(Currency o) const { return FromRaw(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return FromRaw(raw_ - o.raw_); }
  constexpr Currency operator-() const { return FromRaw(-raw_); }
  Currency& operator+=(Currency o) {
    raw_ += o.raw_;
    return *this;
  }
  Currency& operator-=(Currency o) {
    raw_ -= o.raw_;
    return *this;
  }
  // Products and quotients round like the assignment from a float.
  Currency operator*(Currency o) const;
  Currency operator/(Currency o) const;
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  int64_t raw_ = 0;
};

// General format, up to four decimals, no thousand separator.
std::string CurrToStr(Currency value);
std::string CurrToStr(Currency value, const TFormatSettings& fs);
Currency StrToCurr(std::string_view s);
Currency StrToCurr(std::string_view s, const TFormatSettings& fs);
bool TryStrToCurr(std::string_view s, Currency& value, const TFormatSettings& fs);
Currency StrToCurrDef(std::string_view s, Currency def);

}  // namespace vero::rtl
