#include "foundation/text/CodePage.h"

#include "foundation/runtime/Utf8.h"
#include <iconv.h>

#include <array>
#include <cerrno>
#include <optional>

namespace vero::foundation {

namespace {

using vero::rtl::AppendUtf8;

// Windows-1252 positions 80..9F; the rest of the upper half is ISO-8859-1.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

enum class Builtin { Utf8, Cp1252, Latin1 };

std::optional<Builtin> BuiltinOf(const std::string& normalized) {
  if (normalized == "utf8") return Builtin::Utf8;
  if (normalized == "cp1252" || normalized == "windows1252" || normalized == "win1252") return Builtin::Cp1252;
  if (normalized == "iso88591" || normalized == "latin1") return Builtin::Latin1;
  return std::nullopt;
}

// Decodes one UTF-8 character at i and advances i. Malformed input (stray
// continuation, truncated, overlong, surrogate, beyond U+10FFFF) answers
// nullopt and advances by one byte.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t len;
  char32_t cp;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  if (i + len > s.size()) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += len;
  return cp;
}

std::optional<unsigned char> EncodeCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t k = 0; k < kCp1252High.size(); ++k)
    if (kCp1252High[k] == cp) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

char32_t DecodeByte(Builtin enc, unsigned char b) {
  if (enc == Builtin::Cp1252 && b >= 0x80 && b <= 0x9F) return kCp1252High[b - 0x80];
  return b;
}

std::string ConvertBuiltin(std::string_view text, Builtin from, Builtin to) {
  if (from == to) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  if (from != Builtin::Utf8) {
    // Single-byte to UTF-8 or to the other single-byte code page.
    for (char c : text) {
      const char32_t cp = DecodeByte(from, static_cast<unsigned char>(c));
      if (to == Builtin::Utf8) {
        AppendUtf8(out, cp);
      } else if (to == Builtin::Cp1252) {
        if (auto b = EncodeCp1252(cp)) out += static_cast<char>(*b);
      } else if (cp <= 0xFF) {
        out += static_cast<char>(cp);
      }
    }
    return out;
  }
  for (size_t i = 0; i < text.size();) {
    const auto cp = NextUtf8(text, i);
    if (!cp) continue;
    if (to == Builtin::Cp1252) {
      if (auto b = EncodeCp1252(*cp)) out += static_cast<char>(*b);
    } else if (*cp <= 0xFF) {
      out += static_cast<char>(*cp);
    }
  }
  return out;
}

std::string IconvName(const std::string& normalized) {
  if (normalized == "utf8") return "UTF-8";
  std::string up;
  for (char c : normalized) up += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return up;
}

iconv_t OpenIconv(std::string_view to, std::string_view from) {
  const std::string toName(to), fromName(from);
  iconv_t cd = iconv_open(toName.c_str(), fromName.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    cd = iconv_open(IconvName(NormalizeEncodingName(to)).c_str(), IconvName(NormalizeEncodingName(from)).c_str());
  }
  return cd;
}

// Runs iconv over the whole text, skipping one input byte wherever the
// input is malformed or the target lacks the character.
std::string RunIconv(iconv_t cd, std::string_view text) {
  std::string out;
  std::string input(text);
  char* in = input.data();
  size_t inLeft = input.size();
  std::array<char, 1024> buf{};
  while (true) {
    char* o = buf.data();
    size_t oLeft = buf.size();
    const size_t r = iconv(cd, inLeft > 0 ? &in : nullptr, inLeft > 0 ? &inLeft : nullptr, &o, &oLeft);
    out.append(buf.data(), buf.size() - oLeft);
    if (r != static_cast<size_t>(-1)) {
      if (inLeft == 0) {
        // Flush the shift state of stateful encodings.
        o = buf.data();
        oLeft = buf.size();
        iconv(cd, nullptr, nullptr, &o, &oLeft);
        out.append(buf.data(), buf.size() - oLeft);
        break;
      }
      continue;
    }
    if (errno == E2BIG) continue;
    if (errno == EILSEQ && inLeft > 0) {
      ++in;
      --inLeft;
      continue;
    }
    break;  // EINVAL: truncated sequence at the end is dropped
  }
  return out;
}

}  // namespace

std::string NormalizeEncodingName(std::string_view name) {
  std::string r;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    r += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return r;
}

bool Utf8Valido(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (!NextUtf8(text, i)) return false;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view text) { return ConvertBuiltin(text, Builtin::Cp1252, Builtin::Utf8); }

std::string Utf8ToCp1252(std::string_view text) { return ConvertBuiltin(text, Builtin::Utf8, Builtin::Cp1252); }

bool TryConvertEncoding(std::string_view text, std::string_view fromEncoding, std::string_view toEncoding,
                        std::string& out) {
  const std::string from = NormalizeEncodingName(fromEncoding);
  const std::string to = NormalizeEncodingName(toEncoding);
  const auto bf = BuiltinOf(from);
  const auto bt = BuiltinOf(to);
  if (bf && bt) {
    out = ConvertBuiltin(text, *bf, *bt);
    return true;
  }
  if (from == to && !from.empty()) {
    iconv_t probe = OpenIconv(toEncoding, fromEncoding);
    if (probe == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(probe);
    out = std::string(text);
    return true;
  }
  const std::string toName = bt ? IconvName(to) : std::string(toEncoding);
  const std::string fromName = bf ? IconvName(from) : std::string(fromEncoding);
  iconv_t cd = OpenIconv(toName, fromName);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out = RunIconv(cd, text);
  iconv_close(cd);
  return true;
}

std::string EncodingNameOfCodePage(uint16_t codePage) {
  switch (codePage) {
    case 65001: return "utf8";
    case 1252: return "cp1252";
    case 28591: return "iso88591";
    case 20127: return "usascii";
    default: break;
  }
  if (codePage > 28591 && codePage <= 28605) return "iso8859" + std::to_string(codePage - 28590);
  return "cp" + std::to_string(codePage);
}

}  // namespace vero::foundation
