#pragma once
// The run time's string and number routines, with the behaviour the rest of
// the system was written against: 1-based positions, ASCII case rules for
// the plain variants, the run time's conversion messages.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::rtl {

// ---- positions and pieces (1-based, like the algorithms they serve) ----

// Position (1-based) of sub in s at or after offset; 0 when absent or sub empty.
int Pos(std::string_view sub, std::string_view s, int offset = 1);
// Count bytes from 1-based index; out-of-range parts are clipped, never throw.
std::string Copy(std::string_view s, int index, int count = 0x7fffffff);
// Removes count bytes from 1-based index (clipped).
void Delete(std::string& s, int index, int count);
// Inserts sub before 1-based index (clipped to 1..len+1).
void Insert(std::string_view sub, std::string& s, int index);
std::string LeftStr(std::string_view s, int count);
std::string RightStr(std::string_view s, int count);
std::string StringOfChar(char c, int count);
// Last 1-based position of sub in s, 0 when absent.
int RPos(std::string_view sub, std::string_view s);
int PosEx(std::string_view sub, std::string_view s, int offset = 1);

// ---- blanks and case ----

// Blanks and control characters (bytes <= ' ') at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// ASCII only.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// UTF-8 aware for Latin letters (á -> Á); other bytes unchanged.
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int CompareStr(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);    // ASCII case-insensitive
bool SameText(std::string_view a, std::string_view b);
bool SameStr(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);  // Latin UTF-8 case-insensitive
bool AnsiSameText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view s);
bool EndsText(std::string_view suffix, std::string_view s);
bool StartsStr(std::string_view prefix, std::string_view s);
bool EndsStr(std::string_view suffix, std::string_view s);
bool ContainsText(std::string_view s, std::string_view sub);

enum class ReplaceFlag : unsigned { None = 0, ReplaceAll = 1, IgnoreCase = 2 };
constexpr ReplaceFlag operator|(ReplaceFlag a, ReplaceFlag b) {
  return static_cast<ReplaceFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(ReplaceFlag set, ReplaceFlag f) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}
inline constexpr ReplaceFlag rfReplaceAll = ReplaceFlag::ReplaceAll;
inline constexpr ReplaceFlag rfIgnoreCase = ReplaceFlag::IgnoreCase;
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlag flags);
// Every occurrence replaced in the text itself, as StringReplace with
// rfReplaceAll; a text without one is left untouched, no copy made. True
// when something was replaced.
bool StringReplaceAllIn(std::string& s, std::string_view oldPattern, std::string_view newPattern);

std::string QuotedStr(std::string_view s);                  // 'it''s'
std::string AnsiQuotedStr(std::string_view s, char quote);
// Removes the quotes of a quoted text; a text not starting with quote is returned unchanged.
std::string AnsiDequotedStr(std::string_view s, char quote);

// ---- integers ----

std::string IntToStr(int64_t value);
// Upper-case hexadecimal, at least digits wide.
std::string IntToHex(uint64_t value, int digits);
// Leading blanks allowed; '$', '0x' or 'x' start a hexadecimal number.
// Invalid text raises EConvertError "\"<text>\" is an invalid integer".
int StrToInt(std::string_view s);
int64_t StrToInt64(std::string_view s);
int StrToIntDef(std::string_view s, int def);
int64_t StrToInt64Def(std::string_view s, int64_t def);
bool TryStrToInt(std::string_view s, int& value);
bool TryStrToInt64(std::string_view s, int64_t& value);

// ---- floats ----

// The text is trimmed; the settings' decimal separator is the only one
// accepted, an exponent is. Invalid text raises EConvertError
// "\"<text>\" is an invalid float".
double StrToFloat(std::string_view s);
double StrToFloat(std::string_view s, const TFormatSettings& fs);
double StrToFloatDef(std::string_view s, double def);
double StrToFloatDef(std::string_view s, double def, const TFormatSettings& fs);
bool TryStrToFloat(std::string_view s, double& value);
bool TryStrToFloat(std::string_view s, double& value, const TFormatSettings& fs);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// General format with 15 significant digits.
std::string FloatToStr(double value);
std::string FloatToStr(double value, const TFormatSettings& fs);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs);
// Masks with '0', '#', '.', ',', 'E+'/'E-'/'e+'/'e-', quoted literals and up
// to three ';' sections (positive;negative;zero).
std::string FormatFloat(std::string_view mask, double value);
std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs);

// ---- Booleans ----

// The texts StrToBool accepts besides numbers, and BoolToStr writes with
// useBoolStrs. Empty lists mean {"True"} and {"False"}.
std::vector<std::string>& TrueBoolStrs();
std::vector<std::string>& FalseBoolStrs();
// "-1"/"0", or the first of the Boolean texts.
std::string BoolToStr(bool value, bool useBoolStrs = false);
// Numbers are true when non-zero; otherwise one of the Boolean texts,
// compared case-insensitively. Invalid text raises EConvertError
// "\"<text>\" is not a valid boolean.".
bool StrToBool(std::string_view s);
bool StrToBoolDef(std::string_view s, bool def);
bool TryStrToBool(std::string_view s, bool& value);

// ---- Format ----

// One argument of Format: an integer, a float, a text, a character, a
// Boolean (as an integer) or a pointer.
class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, String, Char, Pointer };
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                             !std::is_same_v<T, char> && std::is_signed_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                             !std::is_same_v<T, char> && std::is_unsigned_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::UInt), u_(static_cast<uint64_t>(v)) {}
  template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
  FormatArg(bool v) : kind_(Kind::Int), i_(v ? 1 : 0) {}
  FormatArg(char v) : kind_(Kind::Char), s_(1, v) {}
  FormatArg(double v) : kind_(Kind::Float), d_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(long double v) : kind_(Kind::Float), d_(static_cast<double>(v)) {}
  FormatArg(const char* v) : kind_(Kind::String), s_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {}
  FormatArg(const void* v) : kind_(Kind::Pointer), u_(reinterpret_cast<uintptr_t>(v)) {}

  Kind kind() const { return kind_; }
  int64_t asInt() const { return i_; }
  uint64_t asUInt() const { return u_; }
  double asFloat() const { return d_; }
  const std::string& asString() const { return s_; }

 private:
  Kind kind_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  std::string s_;
};

// The run time's Format: %[index:][-][width][.precision]type with the types
// d u x s f e g n m p and %%; '*' takes width or precision from the
// arguments. %f, %n and %m default to 2 decimals. A bad format or a wrong
// argument raises EConvertError.
std::string FormatV(std::string_view fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs);
inline std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args) {
  return FormatV(fmt, args, DefaultFormatSettings());
}
inline std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs) {
  return FormatV(fmt, args, fs);
}

}  // namespace vero::rtl
