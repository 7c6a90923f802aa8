#include "foundation/text/VozuUtilStrings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/text/AcentosPelaAnsi.h"
#include "foundation/text/CodePage.h"

namespace vero::foundation {

using rtl::Copy;
using rtl::Pos;
using rtl::Trim;

namespace {

constexpr char LF = '\n';
constexpr char CR = '\r';

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Length in bytes of the character a byte opens: a lead byte from 192 up
// gives it in its high bits, any other byte stands alone.
size_t CharSize(unsigned char b) {
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  if (b < 0xF8) return 4;
  if (b < 0xFC) return 5;
  if (b < 0xFE) return 6;
  return 1;
}

// Byte offset just after the first `count` characters (clipped to the text).
size_t OffsetAfterChars(std::string_view s, int count) {
  size_t i = 0;
  for (int k = 0; k < count && i < s.size(); ++k) i += CharSize(static_cast<unsigned char>(s[i]));
  return std::min(i, s.size());
}

std::string Filter(std::string_view s, bool (*keep)(unsigned char)) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (keep(static_cast<unsigned char>(c))) r += c;
  return r;
}

template <typename Pred>
bool All(std::string_view s, Pred pred) {
  return std::all_of(s.begin(), s.end(), [&](char c) { return pred(c); });
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  return rtl::StringReplace(s, from, to, rtl::rfReplaceAll);
}

// The system ANSI encoding, read once.
const std::string& SysAnsiEncoding() {
  static const std::string encoding = GetSysANSIencoding();
  return encoding;
}

// Accent table: Windows-1252 codes and the ASCII byte each range becomes.
struct AccentRange {
  unsigned char first;
  unsigned char last;
  char to;
};
constexpr AccentRange kAccents[] = {
    {0xC0, 0xC6, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD0, 0xD0, 'D'},
    {0xD1, 0xD1, 'N'}, {0xD2, 0xD6, 'O'}, {0xD7, 0xD7, 'x'}, {0xD8, 0xD8, '0'}, {0xF8, 0xF8, '0'},
    {0xD9, 0xDC, 'U'}, {0xDD, 0xDD, 'Y'}, {0xDE, 0xDE, 'b'}, {0xFE, 0xFE, 'b'}, {0xDF, 0xDF, 'B'},
    {0xE0, 0xE6, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF0, 0xF0, 'o'},
    {0xF2, 0xF6, 'o'}, {0xF1, 0xF1, 'n'}, {0xF7, 0xF7, '/'}, {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'},
    {0xFF, 0xFF, 'y'},
};

constexpr std::array<char, 256> MakeAccentMap() {
  std::array<char, 256> m{};
  for (int b = 0; b < 256; ++b) m[b] = static_cast<char>(b);
  for (const auto& r : kAccents)
    for (int b = r.first; b <= r.last; ++b) m[b] = r.to;
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(m[b]);
    if (!(c == 8 || c == 10 || c == 13 || (c >= 32 && c <= 126))) m[b] = ' ';
  }
  return m;
}
constexpr std::array<char, 256> kAccentMap = MakeAccentMap();

// Reads a quoted piece starting at the quote at i: doubled quotes stand for
// one, an unclosed quote runs to the end. Leaves i after the closing quote.
std::string ReadQuoted(std::string_view s, size_t& i, char quote) {
  std::string r;
  ++i;
  while (i < s.size()) {
    if (s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        r += quote;
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    r += s[i++];
  }
  return r;
}

// Delimited-text splitting shared by the strict and the lenient form; the
// lenient form skips blanks and control characters after a delimiter.
std::vector<std::string> SplitDelimited(std::string_view s, char delimiter, char quote, bool skipBlanks) {
  std::vector<std::string> pieces;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    if (s[i] == quote) {
      pieces.push_back(ReadQuoted(s, i, quote));
    } else {
      const size_t start = i;
      while (i < n && s[i] != delimiter) ++i;
      pieces.emplace_back(s.substr(start, i - start));
    }
    if (i < n && s[i] == delimiter) {
      if (i + 1 == n) pieces.emplace_back();
      ++i;
      if (skipBlanks)
        while (i < n && static_cast<unsigned char>(s[i]) >= 1 && static_cast<unsigned char>(s[i]) <= 32) ++i;
    }
  }
  return pieces;
}

}  // namespace

// ---- TSetOfChars ----

TSetOfChars::TSetOfChars(std::string_view members) {
  for (char c : members) Include(c);
}

TSetOfChars::TSetOfChars(std::initializer_list<char> members) {
  for (char c : members) Include(c);
}

TSetOfChars& TSetOfChars::Include(char c) {
  bits_.set(static_cast<unsigned char>(c));
  return *this;
}

TSetOfChars& TSetOfChars::IncludeRange(char first, char last) {
  for (int c = static_cast<unsigned char>(first); c <= static_cast<unsigned char>(last); ++c) bits_.set(c);
  return *this;
}

// ---- code pages ----

std::string VozuStr(std::string_view AString) { return Cp1252ToUtf8(AString); }

std::string VozuStrToAnsi(std::string_view AString) { return Utf8ToCp1252(AString); }

std::string VozuUTF8ToAnsi(std::string_view AUTF8String) {
  std::string out;
  if (TryConvertEncoding(AUTF8String, "utf8", SysAnsiEncoding(), out)) return out;
  return std::string(AUTF8String);
}

std::string ZaruDaziReVUV8(std::string_view AAnsiString) {
  std::string out;
  if (TryConvertEncoding(AAnsiString, SysAnsiEncoding(), "utf8", out)) return out;
  return std::string(AAnsiString);
}

std::string NativeStringToUTF8(std::string_view AString) { return std::string(AString); }

std::string UTF8ToNativeString(std::string_view AString) { return std::string(AString); }

std::string NativeStringToAnsi(std::string_view AString) { return VozuUTF8ToAnsi(AString); }

std::string AnsiToNativeString(std::string_view AAnsiString) { return ZaruDaziReVUV8(AAnsiString); }

std::string GetSysANSIencoding() {
  // The encoding part of the locale name ("pt_BR.ISO-8859-1"), as the
  // environment gives it; no part means the plain "ansi" of the C locale.
  std::string lang;
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') {
      lang = v;
      break;
    }
  }
  std::string name = "ansi";
  const auto dot = lang.find('.');
  if (dot != std::string::npos && dot + 1 < lang.size()) {
    name = lang.substr(dot + 1);
    const auto at = name.find('@');
    if (at != std::string::npos) name.erase(at);
  }
  name = NormalizeEncodingName(name);
  if (name.empty() || name == "utf8" || name == "ansi") return "cp1252";
  return name;
}

std::string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8) {
  return StrIsUTF8 ? UTF8ToNativeString(ABinaryString) : AnsiToNativeString(ABinaryString);
}

std::string TranslateString(std::string_view S, uint16_t CP_Destino, uint16_t CP_Atual) {
  const auto zero = S.find('\0');
  if (zero != std::string_view::npos) S = S.substr(0, zero);
  const std::string from = CP_Atual == 0 ? SysAnsiEncoding() : EncodingNameOfCodePage(CP_Atual);
  const std::string to = CP_Destino == 0 ? SysAnsiEncoding() : EncodingNameOfCodePage(CP_Destino);
  std::string out;
  if (!TryConvertEncoding(S, from, to, out)) return "";
  return out;
}

// ---- lengths and slices ----

int LengthNativeString(std::string_view AString) {
  // ASCII, nearly every field's text, is a character a byte.
  size_t ascii = 0;
  while (ascii < AString.size() && static_cast<unsigned char>(AString[ascii]) < 0x80) ++ascii;
  if (ascii == AString.size()) return static_cast<int>(ascii);
  int n = 0;
  for (size_t i = 0; i < AString.size(); i += CharSize(static_cast<unsigned char>(AString[i]))) ++n;
  return n;
}

std::string LeftStrNativeString(std::string_view AString, int ALen) {
  if (ALen <= 0) return "";
  return std::string(AString.substr(0, OffsetAfterChars(AString, ALen)));
}

std::string RightStrNativeString(std::string_view AString, int ALen) {
  if (ALen <= 0) return "";
  const int len = LengthNativeString(AString);
  if (ALen >= len) return std::string(AString);
  return std::string(AString.substr(OffsetAfterChars(AString, len - ALen)));
}

char ByteParaChar(int32_t AByte) { return static_cast<char>(static_cast<uint32_t>(AByte) & 0xFF); }

// ---- filling, cutting and zeros ----

std::string PadRight(std::string_view AString, int nLen, char Caracter) {
  const int len = LengthNativeString(AString);
  if (len < nLen) return std::string(AString) + std::string(nLen - len, Caracter);
  return LeftStrNativeString(AString, nLen);
}

std::string PadLeft(std::string_view AString, int nLen, char Caracter) {
  const int len = LengthNativeString(AString);
  if (len < nLen) return std::string(nLen - len, Caracter) + std::string(AString);
  return LeftStrNativeString(AString, nLen);
}

std::string PadCenter(std::string_view AString, int nLen, char Caracter) {
  const int len = LengthNativeString(AString);
  if (len < nLen) return PadRight(std::string((nLen - len) / 2, Caracter) + std::string(AString), nLen, Caracter);
  return LeftStrNativeString(AString, nLen);
}

// The padded forms are built in place, one allocation each.
std::string PadRightA(std::string_view AString, int nLen, char Caracter) {
  const int len = static_cast<int>(AString.size());
  if (len >= nLen) return std::string(AString.substr(0, std::max(nLen, 0)));
  std::string r;
  r.reserve(static_cast<size_t>(nLen));
  r.append(AString).append(static_cast<size_t>(nLen - len), Caracter);
  return r;
}

std::string PadLeftA(std::string_view AString, int nLen, char Caracter) {
  const int len = static_cast<int>(AString.size());
  if (len >= nLen) return std::string(AString.substr(0, std::max(nLen, 0)));
  std::string r;
  r.reserve(static_cast<size_t>(nLen));
  r.append(static_cast<size_t>(nLen - len), Caracter).append(AString);
  return r;
}

std::string PadCenterA(std::string_view AString, int nLen, char Caracter) {
  const int len = static_cast<int>(AString.size());
  if (len >= nLen) return std::string(AString.substr(0, std::max(nLen, 0)));
  const int esquerda = (nLen - len) / 2;
  std::string r;
  r.reserve(static_cast<size_t>(nLen));
  r.append(static_cast<size_t>(esquerda), Caracter).append(AString);
  r.append(static_cast<size_t>(nLen - len - esquerda), Caracter);
  return r;
}

std::string PadSpace(std::string_view AString, int nLen, std::string_view Separador, char Caracter,
                     bool RemoverEspacos) {
  std::string result(AString.substr(0, std::max(nLen, 0)));
  std::string sep(Separador);
  if (sep == std::string(1, Caracter)) {
    // Fill inserted below must not be taken for a separator.
    sep = std::string(1, '\xFF');
    result = ReplaceAll(result, Separador, sep);
  }
  const int c = ContarOcorrencias(result, sep);
  if (c == 0) return PadRight(result, nLen, Caracter);
  if (RemoverEspacos) result = Trim(result);
  const int free = nLen + c - LengthNativeString(result);
  const int each = free / c;
  const int rest = free - each * c;
  for (int k = c; k >= 1; --k) {
    const int p = Pos(sep, result);
    if (p == 0) break;
    const int width = std::max(each + (rest >= k ? 1 : 0), 0);
    result.replace(static_cast<size_t>(p - 1), sep.size(), std::string(width, Caracter));
  }
  return result;
}

std::string Poem_Zeros(std::string_view Texto, int Tamanho) { return PadLeft(Trim(Texto), Tamanho, '0'); }

std::string Poem_Zeros(int64_t NumInteiro, int Tamanho) { return Poem_Zeros(rtl::IntToStr(NumInteiro), Tamanho); }

std::string Space(int Tamanho) { return Tamanho > 0 ? std::string(Tamanho, ' ') : std::string(); }

std::string RemoveZerosEsquerda(std::string_view ANumStr) {
  size_t i = 0;
  while (i + 1 < ANumStr.size() && ANumStr[i] == '0') ++i;
  return std::string(ANumStr.substr(i));
}

// ---- removal and filters ----

std::string RemoveString(std::string_view sSubStr, std::string_view sString) {
  return ReplaceAll(sString, sSubStr, "");
}

std::string RemoveStrings(std::string_view AText, const std::vector<std::string>& StringsToRemove) {
  if (AText.empty() || StringsToRemove.empty()) return std::string(AText);
  std::vector<std::string> sorted = StringsToRemove;
  // Shortest first and stable: longer texts are removed before their parts.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  std::string result(AText);
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if (it->empty()) continue;
    int p = Pos(*it, result);
    while (p > 0) {
      rtl::Delete(result, p, static_cast<int>(it->size()));
      p = Pos(*it, result, p);
    }
  }
  return result;
}

std::string RemoverEspacosDuplos(std::string_view AString) {
  std::string result = Trim(AString);
  while (result.find("  ") != std::string::npos) result = ReplaceAll(result, "  ", " ");
  return result;
}

std::string TiraPontos(std::string_view Str) {
  static const TSetOfChars kPontos(" (),-./");
  std::string r;
  for (char c : Str)
    if (!kPontos.Contains(c)) r += c;
  return r;
}

std::string OnlyNumber(std::string_view AValue) { return Filter(AValue, IsDigit); }

std::string OnlyAlpha(std::string_view AValue) { return Filter(AValue, IsLetter); }

std::string OnlyAlphaNum(std::string_view AValue) {
  return Filter(AValue, [](unsigned char c) { return IsLetter(c) || IsDigit(c); });
}

std::string OnlyCPFCNPJAlphaNum(std::string_view AValue) { return rtl::UpperCase(OnlyAlphaNum(AValue)); }

std::string OnlyCharsInSet(std::string_view AValue, const TSetOfChars& SetOfChars) {
  std::string r;
  for (char c : AValue)
    if (SetOfChars.Contains(c)) r += c;
  return r;
}

std::string TiraAcentosPelaAnsi(std::string_view AString) {
  std::string s = NativeStringToAnsi(AString);
  for (char& c : s) c = kAccentMap[static_cast<unsigned char>(c)];
  return VozuStr(s);
}

namespace {

// Which of our own code pages the ANSI encoding is, if one.
enum class TAnsiPropria { Nenhuma, Cp1252, Latin1 };

TAnsiPropria AnsiPropria() {
  static const TAnsiPropria a = [] {
    const std::string n = NormalizeEncodingName(SysAnsiEncoding());
    if (n == "cp1252" || n == "windows1252" || n == "win1252") return TAnsiPropria::Cp1252;
    if (n == "iso88591" || n == "latin1") return TAnsiPropria::Latin1;
    return TAnsiPropria::Nenhuma;
  }();
  return a;
}

// Windows-1252 80..9F, the code points the code page puts there.
constexpr char32_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One UTF-8 character at i, as the code-page conversion reads it: a
// malformed byte is passed over alone. -1 for that byte.
int32_t ProximoUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len;
  int32_t cp, min;
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, cp = b0 & 0x1F, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, cp = b0 & 0x0F, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, cp = b0 & 0x07, min = 0x10000;
  else return ++i, -1;
  if (i + len > s.size()) return ++i, -1;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return ++i, -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return ++i, -1;
  i += len;
  return cp;
}

// How many bytes from p the table keeps as they are (printable ASCII, BS,
// LF, CR), eight at a time while no byte of the eight is below 0x20 or
// from 0x7F up.
size_t Mantidos(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    constexpr uint64_t kAltos = 0x8080808080808080ull;
    const uint64_t abaixo = (w - 0x2020202020202020ull) & ~w & kAltos;  // a byte under 0x20
    const uint64_t del = ((w ^ 0x7F7F7F7F7F7F7F7Full) - 0x0101010101010101ull) & ~(w ^ 0x7F7F7F7F7F7F7F7Full) & kAltos;
    if ((w & kAltos) != 0 || abaixo != 0 || del != 0) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80 && kAccentMap[static_cast<unsigned char>(p[i])] == p[i]) ++i;
  return i;
}

}  // namespace

std::string TiraAcentos(std::string_view AString) {
  // ASCII the table keeps needs no trip through the ANSI encoding.
  size_t i = Mantidos(AString.data(), AString.size());
  if (i == AString.size()) return std::string(AString);
  const TAnsiPropria ansi = AnsiPropria();
  if (ansi == TAnsiPropria::Nenhuma) return TiraAcentosPelaAnsi(AString);
  // Our own code page: each character straight to the table's byte (ASCII
  // all of them, so the trip back to UTF-8 changes nothing); what the code
  // page lacks is dropped, as the conversion drops it.
  // No character gives more than one byte.
  std::string r(AString.size(), '\0');
  char* o = r.data();
  std::memcpy(o, AString.data(), i);
  o += i;
  while (i < AString.size()) {
    const auto b = static_cast<unsigned char>(AString[i]);
    if (b < 0x80) {
      const size_t n = Mantidos(AString.data() + i, AString.size() - i);
      if (n > 0) {
        std::memcpy(o, AString.data() + i, n);
        o += n;
        i += n;
        continue;
      }
      *o++ = kAccentMap[b];
      ++i;
      continue;
    }
    const int32_t cp = ProximoUtf8(AString, i);
    if (cp < 0) continue;
    if (cp >= 0xA0 && cp <= 0xFF) {
      *o++ = kAccentMap[static_cast<unsigned char>(cp)];
    } else if (cp < 0xA0) {
      // 80..9F: Latin-1 keeps them; Windows-1252 only where it leaves the
      // position undefined.
      if (ansi == TAnsiPropria::Latin1 || kCp1252Alto[cp - 0x80] == static_cast<char32_t>(cp))
        *o++ = kAccentMap[static_cast<unsigned char>(cp)];
    } else if (ansi == TAnsiPropria::Cp1252) {
      for (size_t k = 0; k < std::size(kCp1252Alto); ++k)
        if (kCp1252Alto[k] == static_cast<char32_t>(cp)) {
          *o++ = kAccentMap[0x80 + k];
          break;
        }
    }
  }
  r.resize(static_cast<size_t>(o - r.data()));
  return r;
}

std::string IfEmptyThen(std::string_view AValue, std::string_view DefaultValue, bool DoTrim) {
  const bool empty = DoTrim ? Trim(AValue).empty() : AValue.empty();
  return std::string(empty ? DefaultValue : AValue);
}

// ---- character and text classes ----

bool CaracterEhLetra(char c) { return IsLetter(static_cast<unsigned char>(c)); }

bool CaracterEhNumero(char c) { return IsDigit(static_cast<unsigned char>(c)); }

bool CaracterEhLetraOuNumero(char c) { return CaracterEhLetra(c) || CaracterEhNumero(c); }

bool CaracterEhHexa(char c) { return CaracterEhNumero(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool CaracterEhBinario(char c) { return c == '0' || c == '1'; }

bool CaracterEhBase64(char c) { return c == '+' || c == '/' || CaracterEhLetraOuNumero(c); }

bool TextoSoLetras(std::string_view AText) { return All(AText, CaracterEhLetra); }

bool TextoSoLetrasNumeros(std::string_view AText) { return All(AText, CaracterEhLetraOuNumero); }

bool TextoSoDigitos(std::string_view AText) { return !AText.empty() && All(AText, CaracterEhNumero); }

bool TextoEhHexa(std::string_view AText) { return All(AText, CaracterEhHexa); }

bool TextoEhBinario(std::string_view AText) { return All(AText, CaracterEhBinario); }

bool TextoEhBase64(std::string_view AText) {
  const size_t n = AText.size();
  if (n == 0 || n % 4 != 0) return false;
  size_t body = n;
  while (body > 0 && AText[body - 1] == '=') --body;
  if (n - body > 2) return false;
  return All(AText.substr(0, body), CaracterEhBase64);
}

// ---- searches ----

int PosicaoOcorrencia(std::string_view ASubStr, std::string_view AText, int N) {
  int p = Pos(ASubStr, AText);
  for (int k = 1; p > 0 && k < N; ++k) p = Pos(ASubStr, AText, p + 1);
  return p;
}

int PosicaoUltima(std::string_view ASubStr, std::string_view AText) {
  int last = 0;
  for (int p = Pos(ASubStr, AText); p > 0; p = Pos(ASubStr, AText, p + 1)) last = p;
  return last;
}

int ContarOcorrencias(std::string_view AText, std::string_view ASubStr) {
  int count = 0;
  for (int p = Pos(ASubStr, AText); p > 0; p = Pos(ASubStr, AText, p + 1)) ++count;
  return count;
}

std::string RetornarConteudoEntre(std::string_view Frase, std::string_view Inicio, std::string_view Fim,
                                  bool IncluiInicioFim) {
  const int p = Pos(Inicio, Frase);
  if (p == 0) return "";
  if (!IncluiInicioFim) {
    const std::string after = Copy(Frase, p + static_cast<int>(Inicio.size()));
    const int f = Pos(Fim, after);
    return f == 0 ? std::string() : Copy(after, 1, f - 1);
  }
  const std::string from = Copy(Frase, p);
  const int f = Pos(Fim, from);
  return f == 0 ? std::string() : Copy(from, 1, f - 1 + static_cast<int>(Fim.size()));
}

bool TextoEmLista(std::string_view AText, const std::vector<std::string>& AList) {
  return std::find(AList.begin(), AList.end(), AText) != AList.end();
}

char AcharSeparador(std::string_view AText, std::string_view Candidatos) {
  if (Candidatos.empty()) Candidatos = ";,|";
  for (char c : Candidatos)
    if (AText.find(c) != std::string_view::npos) return c;
  return ' ';
}

bool ContemItemDaLista(std::string_view AText, std::string_view AList) {
  const std::string text = "|" + std::string(AText);
  std::string list(AList);
  while (!list.empty()) {
    list.erase(0, 1);
    const auto bar = list.find('|');
    std::string item;
    if (bar != std::string::npos) {
      item = list.substr(0, bar);
      list.erase(0, bar);
    }
    if (!item.empty() && text.find("|" + item) != std::string::npos) return true;
  }
  return false;
}

// ---- lines and splitting ----

std::string AjustaLinhas(std::string_view Texto, int Colunas, int NumMaxLinhas, bool PadLinhas) {
  std::string s = ReplaceAll(Texto, "\r\n", "\n");
  std::string result;
  int lines = 0;
  while (!s.empty() && (NumMaxLinhas == 0 || lines < NumMaxLinhas)) {
    const int len = static_cast<int>(s.size());
    int p = Pos("\n", s);
    if (Colunas < 1) {
      // No width to cut at: only the line breaks split (a zero width would never advance).
      if (p == 0) p = len + 1;
    } else if (p == 0 || p > Colunas + 1) {
      p = std::min(len, Colunas) + 1;
    }
    const auto at = [&](int i) { return i >= 1 && i <= len ? s[i - 1] : '\0'; };
    // A printer tag is not split between lines.
    if (at(p - 1) == '<' || (at(p - 2) == '<' && at(p - 1) == '/')) p += 2;
    const int skip = at(p) == LF ? 1 : 0;
    std::string line = Copy(s, 1, p - 1);
    if (PadLinhas) line = PadRight(line, Colunas, ' ');
    result += line;
    result += LF;
    ++lines;
    s = Copy(s, p + skip);
  }
  if (result.empty()) result = PadLinhas ? Space(Colunas) + LF : std::string(1, LF);
  return result;
}

std::string QuebraLinhas(std::string_view Texto, int Colunas, char CaracterQuebrar) {
  const std::string s = ReplaceAll(VozuStrToAnsi(Texto), "\r\n", "\n");
  const int n = static_cast<int>(s.size());
  const auto at = [&](int i) { return s[static_cast<size_t>(i - 1)]; };
  const auto isBreak = [&](int i) { return at(i) == LF || at(i) == CaracterQuebrar; };
  std::string result;
  if (Colunas < 1) {
    result = s;
  } else {
    int i = 1;
    while (i <= n) {
      if (i > 1 && at(i - 1) != LF) result += LF;
      int j = i + Colunas - 1;
      if (j < n) {
        if (isBreak(j + 1)) {
          ++j;  // the break character ends the line
        } else {
          while (!isBreak(j) && j > i) --j;
        }
      }
      if (j == i) j = i + Colunas - 1;
      const int lastInText = std::min(j, n);
      for (int q = i + 1; q <= lastInText; ++q) {
        if (at(q) == LF) {
          j = q;
          break;
        }
      }
      result += Copy(s, i, j - i + 1);
      i = j + 1;
      while (i <= n && isBreak(i)) {
        if (at(i) == LF) result += LF;
        ++i;
      }
    }
  }
  return VozuStr(ReplaceAll(result, "\n", "\r\n"));
}

std::string RemoverQuebraLinhaFinal(std::string_view ATexto, std::string_view AQuebraLinha) {
  if (AQuebraLinha.empty()) AQuebraLinha = "\r\n";
  if (ATexto.size() >= AQuebraLinha.size() && ATexto.substr(ATexto.size() - AQuebraLinha.size()) == AQuebraLinha)
    return std::string(ATexto.substr(0, ATexto.size() - AQuebraLinha.size()));
  return std::string(ATexto);
}

namespace {

// The first CR or LF from ADe on: find_first_of asks memchr about the set
// once per byte of the text.
size_t QuebraDeLinha(std::string_view ATexto, size_t ADe) {
  for (size_t i = ADe; i < ATexto.size(); ++i)
    if (ATexto[i] == '\r' || ATexto[i] == '\n') return i;
  return std::string_view::npos;
}

}  // namespace

std::string ChangeLineBreak(std::string_view AText, std::string_view NewLineBreak) {
  if (QuebraDeLinha(AText, 0) == std::string_view::npos) return std::string(AText);
  if (Trim(AText).empty()) return std::string(AText);
  // One pass: CR LF, a lone CR and a lone LF each become the new break.
  std::string result;
  result.reserve(AText.size());
  size_t inicio = 0;
  for (size_t p = QuebraDeLinha(AText, 0); p != std::string_view::npos; p = QuebraDeLinha(AText, inicio)) {
    result.append(AText, inicio, p - inicio);
    result.append(NewLineBreak);
    inicio = p + (AText[p] == '\r' && p + 1 < AText.size() && AText[p + 1] == '\n' ? 2 : 1);
  }
  result.append(AText, inicio);
  return result;
}

void RemoverLinhasVazias(std::vector<std::string>& AStringList) {
  std::erase_if(AStringList, [](const std::string& line) { return Trim(line).empty(); });
}

int DividirTextoEmLista(std::string_view AText, char ADelimiter, std::vector<std::string>& AStringList,
                        char AQuoteChar) {
  auto pieces = SplitDelimited(AText, ADelimiter, AQuoteChar, false);
  for (auto& p : pieces) AStringList.push_back(std::move(p));
  return static_cast<int>(pieces.size());
}

std::vector<std::string> DividirTextoEmArray(char ADelimiter, std::string_view AText) {
  return SplitDelimited(AText, ADelimiter, '"', false);
}

std::vector<std::string> DividirForaDeAspas(std::string_view AText, char ADelimiter) {
  std::vector<std::string> pieces;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (AText[i] == '"') {
      quoted = !quoted;
    } else if (AText[i] == ADelimiter && !quoted) {
      pieces.emplace_back(AText.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.emplace_back(AText.substr(start));
  return pieces;
}

void SepararTextoEmLista(std::string_view AText, std::vector<std::string>& AStringList, char AQuoteChar,
                         char ADelimiter) {
  AStringList = SplitDelimited(AText, ADelimiter, AQuoteChar, true);
}

std::string TrechoResposta(std::string_view AResposta, size_t AMaximo) {
  return vero::rtl::Trecho(AResposta, AMaximo);
}

}  // namespace vero::foundation
