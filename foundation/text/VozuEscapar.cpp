#include "foundation/text/VozuEscapar.h"

namespace vero::foundation {

namespace {

constexpr char kHexMin[] = "0123456789abcdef";
constexpr char kHexMai[] = "0123456789ABCDEF";
constexpr std::string_view kURLSpecials = "\"#%&+/:;<=>?@[\\]^`{|}";

}  // namespace

std::string EscaparTextoXml(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      case '\t':
      case '\n':
      case '\r': r += ch; break;
      default:
        if (c >= 0x20 && c != 0x7F) r += ch;
    }
  }
  return r;
}

std::string EscaparTextoJSON(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 8);
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\b': r += "\\b"; break;
      case '\f': r += "\\f"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (c < 0x20) {
          r += "\\u00";
          r += kHexMin[c >> 4];
          r += kHexMin[c & 0xF];
        } else {
          r += ch;
        }
    }
  }
  return r;
}

std::string EncodeURLElement(std::string_view AValue) {
  std::string result;
  result.reserve(AValue.size());
  for (const char ch : AValue) {
    const auto b = static_cast<unsigned char>(ch);
    if (b <= 32 || b >= 127 || kURLSpecials.find(ch) != std::string_view::npos) {
      result += '%';
      result += kHexMai[b >> 4];
      result += kHexMai[b & 0x0F];
    } else {
      result += ch;
    }
  }
  return result;
}

}  // namespace vero::foundation
