#include "foundation/text/VozuUtilMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "foundation/runtime/SysUtils.h"

namespace vero::foundation {

namespace {

double Pow10(int k) {
  double r = 1;
  for (int i = 0; i < k; ++i) r *= 10;
  return r;
}

double Frac(double v) { return v - std::trunc(v); }

// The fiscal rounding must not depend on whatever rounding mode a caller
// (or a printer driver) left in the FPU.
class RoundToNearestGuard {
 public:
  RoundToNearestGuard() : previous_(std::fegetround()) {
    if (previous_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  }
  ~RoundToNearestGuard() {
    if (previous_ != FE_TONEAREST) std::fesetround(previous_);
  }
  RoundToNearestGuard(const RoundToNearestGuard&) = delete;
  RoundToNearestGuard& operator=(const RoundToNearestGuard&) = delete;

 private:
  int previous_;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned char b) {
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 15];
}

}  // namespace

double ArredondarDigitos(double AValue, int8_t k) {
  const double half = AValue < 0 ? -0.5 : 0.5;
  if (k < 0) {
    // Multiplying by 10^|k| is exact where dividing by an inexact 10^k is not.
    const double m = Pow10(-k);
    return std::trunc(AValue * m + half) / m;
  }
  const double f = Pow10(k);
  return std::trunc(AValue / f + half) * f;
}

int64_t ArredondarPrecisao(double AValue) { return static_cast<int64_t>(std::trunc(ArredondarDigitos(AValue, -9))); }

double ArredondarABNT(double AValue, int8_t Digits, double Delta) {
  RoundToNearestGuard guard;
  const bool negative = AValue < 0;
  const double pow = Pow10(std::abs(static_cast<int>(Digits)));
  const double a = std::fabs(AValue) / 10;
  const double tens = std::trunc(a);
  const double frac = a - tens;
  // Units digit and the kept decimals, noise removed.
  const double kept = ArredondarDigitos(frac * 10 * pow, -9);
  // More decimals than a 64-bit count holds (and far more than a double
  // carries): there is nothing left to round, and the conversion below
  // would overflow.
  if (!(kept < 9.2e18)) return AValue;
  auto n = static_cast<int64_t>(std::trunc(kept));
  // The two digits that follow the last kept one.
  const auto next = static_cast<int>(std::trunc(Frac(kept) * 100));
  if (next > 50) {
    ++n;
  } else if (next == 50) {
    const auto last = static_cast<int64_t>(std::nearbyint(Frac(static_cast<double>(n) / 10) * 10));
    if (last % 2 != 0) {
      ++n;
    } else if (Frac(kept * 10) > Delta) {
      ++n;
    }
  }
  const double result = static_cast<double>(n) / pow + tens * 10;
  return negative ? -result : result;
}

double TruncarDecimais(double AValue, int8_t Digits) {
  const double fraction = Frac(AValue);
  if (fraction == 0) return AValue;
  const double m = Pow10(std::abs(static_cast<int>(Digits)));
  return std::trunc(AValue) + static_cast<double>(ArredondarPrecisao(fraction * m)) / m;
}

int CompararComTolerancia(double a, double b, double tolerancia) {
  if (ArredondarDigitos(std::fabs(a - b), -9) <= tolerancia) return 0;
  return a < b ? -1 : 1;
}

bool BitLigado(int32_t AValue, int bit) {
  if (bit < 0 || bit > 31) return false;
  return ((static_cast<uint32_t>(AValue) >> bit) & 1u) != 0;
}

void LigarBit(int32_t& AValue, int bit) {
  if (bit < 0 || bit > 31) return;
  AValue = static_cast<int32_t>(static_cast<uint32_t>(AValue) | (1u << bit));
}

std::string IntToBin(int32_t AValue, int digits) {
  if (digits <= 0) return "";
  std::string r(static_cast<size_t>(digits), '0');
  int pos = digits;
  for (int32_t v = AValue; v > 0 && pos > 0; v >>= 1, --pos)
    if ((v & 1) != 0) r[static_cast<size_t>(pos - 1)] = '1';
  return r;
}

int32_t BinarioParaInteiro(std::string_view ABinaryText) {
  size_t i = 0;
  while (i < ABinaryText.size() && ABinaryText[i] == '0') ++i;
  uint32_t r = 0;
  for (; i < ABinaryText.size(); ++i) r = (r << 1) | (ABinaryText[i] == '1' ? 1u : 0u);
  return static_cast<int32_t>(r);
}

std::string BcdToAsc(std::string_view StrBCD) {
  std::string r;
  for (char c : StrBCD) {
    const auto b = static_cast<unsigned char>(c);
    r += std::to_string(b >> 4);
    r += static_cast<char>('0' + (b & 15));
  }
  return r;
}

std::string IntToLEStr(int32_t AInteger, int BytesStr) {
  std::string r;
  const int64_t v = AInteger;
  for (int i = 0; i < BytesStr; ++i) r += static_cast<char>((v >> std::min(8 * i, 63)) & 0xFF);
  return r;
}

int64_t LEStrParaInteiro(std::string_view ALEStr) {
  uint32_t r = 0;
  for (auto it = ALEStr.rbegin(); it != ALEStr.rend(); ++it) r = (r << 8) | static_cast<unsigned char>(*it);
  return r;
}

int64_t BEStrParaInteiro(std::string_view ABEStr) {
  uint32_t r = 0;
  for (char c : ABEStr) r = (r << 8) | static_cast<unsigned char>(c);
  return r;
}

std::string HexToAscii(std::string_view HexStr) {
  const std::string s = rtl::Trim(HexStr);
  std::string r;
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    const int hi = HexValue(s[i]);
    const int lo = HexValue(s[i + 1]);
    if (hi < 0 || lo < 0) {
      // The run time's own conversion error for the pair.
      std::string pair(1, '$');
      pair.append(s, i, 2);
      rtl::StrToInt(pair);
      throw rtl::EConvertError("\"" + pair + "\" is an invalid integer");
    }
    r += static_cast<char>(hi * 16 + lo);
  }
  return r;
}

bool TentarHexToAscii(std::string_view HexStr, std::string& AsciiStr) {
  AsciiStr = HexToAscii(HexStr);
  return true;
}

std::string AsciiToHex(std::string_view ABinaryString) {
  std::string r;
  r.reserve(ABinaryString.size() * 2);
  for (char c : ABinaryString) AppendHex(r, static_cast<unsigned char>(c));
  return r;
}

std::string BinaryStringToString(std::string_view AString) {
  std::string r;
  for (char c : AString) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b >= 128) {
      r += "\\x";
      AppendHex(r, b);
    } else {
      r += c;
    }
  }
  return r;
}

std::string StringToBinaryString(std::string_view AString) {
  std::string result(AString);
  int p = rtl::Pos("\\x", result);
  while (p > 0) {
    const std::string hex = rtl::Copy(result, p + 2, 2);
    if (hex.size() == 2 && HexValue(hex[0]) >= 0 && HexValue(hex[1]) >= 0) {
      const char byte = static_cast<char>(HexValue(hex[0]) * 16 + HexValue(hex[1]));
      result = rtl::StringReplace(result, "\\x" + hex, std::string(1, byte), rtl::rfReplaceAll);
      p = rtl::Pos("\\x", result, p + 1);
    } else {
      p = rtl::Pos("\\x", result, p + 4);
    }
  }
  return result;
}

}  // namespace vero::foundation
