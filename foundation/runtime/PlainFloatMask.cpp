#include "foundation/runtime/PlainFloatMask.h"

#include <charconv>
#include <cmath>

namespace vero::rtl {

namespace {

// Beyond these the general engine writes the text: a buffer on the stack
// holds everything below them.
constexpr int kMaxPlaceholders = 40;
constexpr int kMaxExponent = 40;

struct TPlainMask {
  int IntZeros = 0;  // integer digits forced, from the first '0' on
  int FracPlaceholders = 0;
  int FracZeros = 0;  // fraction digits forced, up to the last '0'
  bool Thousands = false;
};

bool ReadMask(std::string_view m, TPlainMask& info) {
  bool point = false;
  bool zeroSeen = false;
  int placeholders = 0;
  for (char c : m) {
    if (c == '.' && !point) {
      point = true;
    } else if (c == ',' && !point) {
      info.Thousands = true;
    } else if (c == '0' || c == '#') {
      ++placeholders;
      if (!point) {
        if (c == '0') zeroSeen = true;
        if (zeroSeen) ++info.IntZeros;
      } else {
        ++info.FracPlaceholders;
        if (c == '0') info.FracZeros = info.FracPlaceholders;
      }
    } else {
      return false;
    }
  }
  return placeholders > 0 && info.IntZeros <= kMaxPlaceholders && info.FracPlaceholders <= kMaxPlaceholders;
}

}  // namespace

bool FormatPlainFloatMask(std::string_view mask, double value, const TFormatSettings& fs, std::string& out) {
  TPlainMask info;
  if (!std::isfinite(value) || !ReadMask(mask, info)) return false;

  // The value to 15 significant digits, correctly rounded from the binary
  // one, as the general engine takes it.
  char digits[24];
  int n = 0;
  int exponent = 0;
  if (value != 0) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.') digits[n++] = *p;
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, e);
    exponent = e + 1;
    while (n > 0 && digits[n - 1] == '0') --n;
    if (n == 0) exponent = 0;
  }
  if (exponent > kMaxExponent) return false;

  // Half away from zero on the decimal digits, to the fraction's placeholders.
  const int keep = exponent + info.FracPlaceholders;
  if (n > 0 && keep < n) {
    if (keep < 0) {
      n = 0;
    } else {
      const bool up = digits[keep] >= '5';
      n = keep;
      if (up) {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
          ++digits[i];
        } else {
          for (int k = n; k > 0; --k) digits[k] = digits[k - 1];
          digits[0] = '1';
          ++n;
          ++exponent;
        }
      }
      while (n > 0 && digits[n - 1] == '0') --n;
    }
    if (n == 0) exponent = 0;
  }
  const auto digitAt = [&](int pos) { return pos >= 0 && pos < n ? digits[pos] : '0'; };

  // Zero, or a value that rounds to zero, has no sign.
  const bool minus = n > 0 && std::signbit(value);
  const int intDigits = n > 0 && exponent > 0 ? exponent : 0;
  const int intLength = intDigits > info.IntZeros ? intDigits : info.IntZeros;
  int fracLength = info.FracPlaceholders;
  while (fracLength > info.FracZeros && digitAt(exponent + fracLength - 1) == '0') --fracLength;

  char text[2 * kMaxPlaceholders + 2 * kMaxExponent + 8];
  char* w = text;
  if (minus) *w++ = '-';
  const bool group = info.Thousands && fs.ThousandSeparator != '\0';
  for (int i = 0; i < intLength; ++i) {
    // Leading zeros the mask forces come before the value's own digits.
    const int pos = i - (intLength - intDigits);
    *w++ = pos < 0 ? '0' : digitAt(pos);
    const int left = intLength - i - 1;
    if (group && left > 0 && left % 3 == 0) *w++ = fs.ThousandSeparator;
  }
  if (fracLength > 0) {
    *w++ = fs.DecimalSeparator;
    for (int i = 0; i < fracLength; ++i) *w++ = digitAt(exponent + i);
  }
  out.assign(text, static_cast<size_t>(w - text));
  return true;
}

}  // namespace vero::rtl
