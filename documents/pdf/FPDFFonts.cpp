// The 14 standard fonts, font selection, measuring, the Windows-1252 text
// encoding, PDF string escaping and the font and ToUnicode objects.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

#include "documents/pdf/FPDF.h"
#include "documents/pdf/FPDFCoreFonts.h"
#include "foundation/text/CodePage.h"

namespace vero::documents::pdf {

namespace {

// Windows-1252 as published, held as maximal runs.
constexpr TUnicodeRun kCp1252Map[] = {
    {0, 0, 128}, {128, 8364, 0}, {130, 8218, 0}, {131, 402, 0}, {132, 8222, 0}, {133, 8230, 0}, {134, 8224, 2}, {136, 710, 0},
    {137, 8240, 0}, {138, 352, 0}, {139, 8249, 0}, {140, 338, 0}, {142, 381, 0}, {145, 8216, 2}, {147, 8220, 2}, {149, 8226, 0},
    {150, 8211, 2}, {152, 732, 0}, {153, 8482, 0}, {154, 353, 0}, {155, 8250, 0}, {156, 339, 0}, {158, 382, 0}, {159, 376, 0},
    {160, 160, 96},
};

constexpr TUnicodeRun kSymbolMap[] = {
    {32, 160, 0}, {33, 33, 0}, {34, 8704, 0}, {35, 35, 0}, {36, 8707, 0}, {37, 37, 2}, {39, 8715, 0}, {40, 40, 2},
    {42, 8727, 0}, {43, 43, 2}, {45, 8722, 0}, {46, 46, 18}, {64, 8773, 0}, {65, 913, 2}, {67, 935, 0}, {68, 916, 2},
    {70, 934, 0}, {71, 915, 0}, {72, 919, 0}, {73, 921, 0}, {74, 977, 0}, {75, 922, 4}, {79, 927, 2}, {81, 920, 0},
    {82, 929, 0}, {83, 931, 3}, {86, 962, 0}, {87, 937, 0}, {88, 926, 0}, {89, 936, 0}, {90, 918, 0}, {91, 91, 0},
    {92, 8756, 0}, {93, 93, 0}, {94, 8869, 0}, {95, 95, 0}, {96, 63717, 0}, {97, 945, 2}, {99, 967, 0}, {100, 948, 2},
    {102, 966, 0}, {103, 947, 0}, {104, 951, 0}, {105, 953, 0}, {106, 981, 0}, {107, 954, 4}, {111, 959, 2}, {113, 952, 0},
    {114, 961, 0}, {115, 963, 3}, {118, 982, 0}, {119, 969, 0}, {120, 958, 0}, {121, 968, 0}, {122, 950, 0}, {123, 123, 3},
    {126, 8764, 0}, {160, 8364, 0}, {161, 978, 0}, {162, 8242, 0}, {163, 8804, 0}, {164, 8725, 0}, {165, 8734, 0}, {166, 402, 0},
    {167, 9827, 0}, {168, 9830, 0}, {169, 9829, 0}, {170, 9824, 0}, {171, 8596, 0}, {172, 8592, 4}, {176, 176, 2}, {178, 8243, 0},
    {179, 8805, 0}, {180, 215, 0}, {181, 8733, 0}, {182, 8706, 0}, {183, 8226, 0}, {184, 247, 0}, {185, 8800, 2}, {187, 8776, 0},
    {188, 8230, 0}, {189, 63718, 2}, {191, 8629, 0}, {192, 8501, 0}, {193, 8465, 0}, {194, 8476, 0}, {195, 8472, 0}, {196, 8855, 0},
    {197, 8853, 0}, {198, 8709, 0}, {199, 8745, 2}, {201, 8835, 0}, {202, 8839, 0}, {203, 8836, 0}, {204, 8834, 0}, {205, 8838, 0},
    {206, 8712, 2}, {208, 8736, 0}, {209, 8711, 0}, {210, 63194, 0}, {211, 63193, 0}, {212, 63195, 0}, {213, 8719, 0}, {214, 8730, 0},
    {215, 8901, 0}, {216, 172, 0}, {217, 8743, 2}, {219, 8660, 0}, {220, 8656, 4}, {224, 9674, 0}, {225, 9001, 0}, {226, 63720, 3},
    {229, 8721, 0}, {230, 63723, 10}, {241, 9002, 0}, {242, 8747, 0}, {243, 8992, 0}, {244, 63733, 0}, {245, 8993, 0}, {246, 63734, 9},
};

constexpr TUnicodeRun kZapfDingbatsMap[] = {
    {32, 32, 0}, {33, 9985, 4}, {37, 9742, 0}, {38, 9990, 4}, {42, 9755, 0}, {43, 9758, 0}, {44, 9996, 28}, {72, 9733, 0},
    {73, 10025, 35}, {108, 9679, 0}, {109, 10061, 0}, {110, 9632, 0}, {111, 10063, 4}, {115, 9650, 0}, {116, 9660, 0}, {117, 9670, 0},
    {118, 10070, 0}, {119, 9687, 0}, {120, 10072, 7}, {128, 10088, 14}, {161, 10081, 7}, {168, 9827, 0}, {169, 9830, 0}, {170, 9829, 0},
    {171, 9824, 0}, {172, 9312, 10}, {182, 10102, 31}, {213, 8594, 0}, {214, 8596, 2}, {216, 10136, 24}, {241, 10161, 14},
};

// Base letters of Latin Extended-A (U+0100 to U+017F); "?" where there is
// none or Windows-1252 holds the letter itself.
constexpr char kLatinExtABase[] =
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "Ii??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo" "Oo??RrRrRrSsSsSs" "??TtTtTtUuUuUuUu" "UuUuWwYy?ZzZz??s";

// The base letter of a character Windows-1252 lacks; 0 when there is none.
char BaseLetter(char32_t cp) {
  if (cp >= 0x100 && cp <= 0x17F) {
    const char c = kLatinExtABase[cp - 0x100];
    return c == '?' ? 0 : c;
  }
  switch (cp) {  // Romanian comma-below letters
    case 0x218: return 'S';
    case 0x219: return 's';
    case 0x21A: return 'T';
    case 0x21B: return 't';
    default: return 0;
  }
}

// Core fonts under the names the forms give their fonts.
struct TFontAlias {
  const char* Name;
  const char* Core;
};
constexpr TFontAlias kFontAliases[] = {
    {"arial", "helvetica"},
    {"times new roman", "times"},
    {"courier new", "courier"},
    {"lucida console", "courier"},
};

template <std::size_t N>
void ApplyMap(TFPDFFont& f, const TUnicodeRun (&runs)[N]) {
  f.UnicodeStart.fill(-1);
  f.UnicodeCount.fill(-1);
  for (const TUnicodeRun& r : runs) {
    f.UnicodeStart[static_cast<std::size_t>(r.Code)] = r.Unicode;
    f.UnicodeCount[static_cast<std::size_t>(r.Code)] = r.Count > 0 ? r.Count : -1;
  }
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Hex(int value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, value);
  return buf;
}

}  // namespace

TFPDFFont::TFPDFFont() {
  Widths.fill(600);
  ApplyMap(*this, kCp1252Map);
}

void TFPDFFont::SetKey(const std::string& AValue) {
  FKey = AValue;
  if (FName.empty()) FName = AValue;
}

void TFPDFFont::SetName(const std::string& AValue) {
  FName = AValue;
  if (FKey.empty()) FKey = AValue;
}

TFPDFFont* TFPDFFonts::FindFont(const std::string& AKey) const {
  for (const auto& f : FItems)
    if (strcasecmp(f->GetKey().c_str(), AKey.c_str()) == 0) return f.get();
  return nullptr;
}

TFPDFFont* TFPDFFonts::NewFont() {
  FItems.push_back(std::make_unique<TFPDFFont>());
  return FItems.back().get();
}

void TFPDF::_setcorefonts() {
  FFonts.Clear();
  for (const char* name : {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"})
    FFonts.NewFont()->SetName(name);
  // Name and the key SetFont builds for it, where the two differ.
  static constexpr const char* kKeys[8] = {nullptr, nullptr, nullptr, nullptr,
                                           "Times", nullptr, "Times-Oblique", "Times-BoldOblique"};
  for (int i = 0; i < 10; ++i) {
    TFPDFFont* f = FFonts.NewFont();
    if (i < 8 && kKeys[i] != nullptr) f->SetKey(kKeys[i]);
    f->SetName(kCoreFontWidths[i].Name);
    f->Widths = *kCoreFontWidths[i].Widths;
    if (i == 8) {
      ApplyMap(*f, kSymbolMap);
      f->Encoding = TFPDFFontEncode::encNone;
    } else if (i == 9) {
      ApplyMap(*f, kZapfDingbatsMap);
      f->Encoding = TFPDFFontEncode::encNone;
    }
  }
}

void TFPDF::SetFont(const std::string& AFamily, const std::string& AStyle, double ASize) {
  std::string family;
  if (std::all_of(AFamily.begin(), AFamily.end(), IsBlankOrControl))
    family = FFontFamily;
  else
    family = Lower(AFamily);
  std::string style = Upper(AStyle);
  if (style.find('U') != std::string::npos) {
    FUnderline = true;
    style.erase(std::remove(style.begin(), style.end(), 'U'), style.end());
  } else {
    FUnderline = false;
  }
  if (style == "IB") style = "BI";
  if (ASize == 0) ASize = FFontSizePt;
  for (const TFontAlias& a : kFontAliases)
    if (family == a.Name) family = a.Core;
  if (family == "symbol" || family == "zapfdingbats") style.clear();
  if (FFontFamily == family && FFontStyle == style && FFontSizePt == ASize) return;

  std::string suffix;
  if (style.find('B') != std::string::npos) suffix = "Bold";
  if (style.find('I') != std::string::npos) suffix += "Oblique";
  const std::string key = suffix.empty() ? family : family + "-" + suffix;
  TFPDFFont* font = FFonts.FindFont(key);
  if (font == nullptr) Error("Undefined font: " + key);

  FFontFamily = family;
  FFontStyle = style;
  FFontSizePt = ASize;
  FFontSize = ASize / Fk;
  FCurrentFont = font;

  std::size_t i = 0;
  while (i < FUsedFonts.size() && strcasecmp(FUsedFonts[i].Key.c_str(), key.c_str()) != 0) ++i;
  if (i == FUsedFonts.size()) FUsedFonts.push_back({key, 0});
  if (FPage > 0) _out("BT /F" + std::to_string(i + 1) + " " + FormatFixed(FFontSizePt, 2) + " Tf ET");
}

double TFPDF::GetStringWidth(const std::string& s) const {
  if (FCurrentFont == nullptr) return 0;
  int64_t widest = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find("\r\n", start);
    const std::size_t stop = end == std::string::npos ? s.size() : end;
    int64_t sum = 0;
    for (std::size_t i = start; i < stop; ++i) sum += FCurrentFont->Widths[static_cast<unsigned char>(s[i])];
    widest = std::max(widest, sum);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return static_cast<double>(widest) * FFontSize / 1000;
}

// Characters Windows-1252 lacks, and bytes that are not UTF-8, are left out.
std::string TFPDF::ConvertTextToAnsi(const std::string& s) const {
  if (!FUTF8) return s;
  if (!FCharFallback) return foundation::Utf8ToCp1252(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    const std::string one = s.substr(i, len);
    i += len;
    std::string ansi = foundation::Utf8ToCp1252(one);
    if (!ansi.empty()) {
      out += ansi;
      continue;
    }
    char32_t cp = len == 1 ? b : b & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < one.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
    // A combining mark after its letter: the letter alone is the base.
    if (cp >= 0x300 && cp <= 0x36F) {
      if (OnAlert) OnAlert("Caractere sem correspondente em Windows-1252 removido: " + one);
      continue;
    }
    const char base = BaseLetter(cp);
    out += base != 0 ? base : '?';
    if (OnAlert) OnAlert("Caractere sem correspondente em Windows-1252 substituído: " + one + " por " + std::string(1, base != 0 ? base : '?'));
  }
  return out;
}

bool TFPDF::_isascii(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

std::u16string TFPDF::_UTF8toUTF16(const std::string& s) {
  std::u16string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else {
      len = 0;
    }
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      cp = 0xFFFD;
      len = 1;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

std::string TFPDF::_escape(const std::string& s) const {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ')': out += "\\)"; break;
      case '(': out += "\\("; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string TFPDF::_textbytes(const std::string& s) {
  if (_isascii(s)) return s;
  const std::u16string u = _UTF8toUTF16(s);
  // Windows-1252 puts other characters than PDFDocEncoding at 80-9F, and
  // PDFDocEncoding has none at A0 and AD.
  const bool umByte = std::all_of(u.begin(), u.end(), [](char16_t c) {
    return (c >= 0x20 && c < 0x7F) || (c > 0xA0 && c <= 0xFF && c != 0xAD);
  });
  std::string out;
  if (umByte) {
    for (char16_t c : u) out += static_cast<char>(c);
    return out;
  }
  out = "\xFE\xFF";
  for (char16_t c : u) {
    out += static_cast<char>(c >> 8);
    out += static_cast<char>(c & 0xFF);
  }
  return out;
}

std::string TFPDF::_textstring(const std::string& s) { return "(" + _escape(_textbytes(s)) + ")"; }

std::string TFPDF::_tounicodecmap(const std::array<int32_t, 256>& AStart, const std::array<int32_t, 256>& ACount) {
  std::string ranges, singles;
  int nr = 0, ns = 0;
  for (int c = 0; c < 256; ++c) {
    const int32_t start = AStart[static_cast<std::size_t>(c)];
    if (start < 0) continue;
    const int32_t count = ACount[static_cast<std::size_t>(c)];
    if (count >= 0) {
      ranges += "<" + Hex(c, 2) + "> <" + Hex(c + count - 1, 2) + "> <" + Hex(start, 4) + ">\n";
      ++nr;
    } else {
      singles += "<" + Hex(c, 2) + "> <" + Hex(start, 4) + ">\n";
      ++ns;
    }
  }
  if (nr == 0 && ns == 0) return "";
  std::string s =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo\n<</Registry (Adobe)\n"
      "/Ordering (UCS)\n/Supplement 0\n>> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  if (nr > 0) s += std::to_string(nr) + " beginbfrange\n" + ranges + "endbfrange\n";
  if (ns > 0) s += std::to_string(ns) + " beginbfchar\n" + singles + "endbfchar\n";
  s += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
  return s;
}

void TFPDF::_putfonts() {
  for (TFPDFUsedFont& used : FUsedFonts) {
    const TFPDFFont* font = FFonts.FindFont(used.Key);
    const std::string cmap = _tounicodecmap(font->UnicodeStart, font->UnicodeCount);
    int32_t cmapObject = 0;
    if (!cmap.empty()) {
      const std::string key = font->Encoding == TFPDFFontEncode::encCP1252 ? "cp1252" : font->GetName();
      auto it = FCMaps.find(key);
      if (it == FCMaps.end()) {
        _putstreamobject(cmap);
        it = FCMaps.emplace(key, Fn).first;
      }
      cmapObject = it->second;
    }
    used.ObjectNumber = Fn + 1;
    _newobj();
    _put("<</Type /Font");
    _put("/BaseFont /" + font->GetName());
    _put("/Subtype /Type1");
    if (font->GetName() != "Symbol" && font->GetName() != "ZapfDingbats") _put("/Encoding /WinAnsiEncoding");
    if (!cmap.empty()) _put("/ToUnicode " + std::to_string(cmapObject) + " 0 R");
    _put(">>");
    _put("endobj");
  }
}

}  // namespace vero::documents::pdf
