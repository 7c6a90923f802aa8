#include "documents/pdf/FPDFBarcodes.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "documents/pdf/FPDF.h"

namespace vero::documents::pdf {

namespace {

// I25 patterns of "0123456789AZ": n narrow, w wide.
constexpr const char* kI25Chars = "0123456789AZ";
constexpr const char* kI25Patterns[12] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn",
                                          "nwwnn", "nnnww", "wnnwn", "nwnwn", "nn",    "wn"};

// Code 128 symbols 0 to 106: bar, space, bar, space, bar, space (the stop
// pattern has a seventh, final bar).
constexpr const char* kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
constexpr int kStartC = 105;
constexpr int kStop = 106;

std::string Trimmed(const std::string& s) {
  const auto notBlank = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  auto b = std::find_if(s.begin(), s.end(), notBlank);
  auto e = std::find_if(s.rbegin(), s.rend(), notBlank).base();
  return b < e ? std::string(b, e) : std::string();
}

}  // namespace

std::vector<int> I25Widths(const std::string& ACode) {
  std::string code = Trimmed(ACode);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<int> widths;
  if (code.empty()) return widths;
  if (code.size() % 2 != 0) code.insert(0, "0");
  code = "AA" + code + "ZA";
  const auto pattern = [&](char c) -> const char* {
    const char* p = std::strchr(kI25Chars, c);
    if (c == '\0' || p == nullptr) throw EFPDFError(std::string("FPDF error: CodeI25, Invalid character: ") + c);
    return kI25Patterns[p - kI25Chars];
  };
  for (std::size_t i = 0; i + 1 < code.size(); i += 2) {
    const char* bars = pattern(code[i]);
    const char* spaces = pattern(code[i + 1]);
    for (std::size_t k = 0; bars[k] != '\0'; ++k) {
      widths.push_back(bars[k] == 'n' ? 1 : 3);
      widths.push_back(spaces[k] == 'n' ? 1 : 3);
    }
  }
  return widths;
}

std::vector<int> Code128CWidths(const std::string& ADigits) {
  const std::string digits = Trimmed(ADigits);
  for (char c : digits)
    if (c < '0' || c > '9') throw EFPDFError(std::string("FPDF error: Code128C, Invalid character: ") + c);
  if (digits.empty() || digits.size() % 2 != 0)
    throw EFPDFError("FPDF error: Code128C, the code needs an even number of digits");
  std::vector<int> symbols{kStartC};
  int check = kStartC;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int v = (digits[i] - '0') * 10 + (digits[i + 1] - '0');
    check += v * static_cast<int>(symbols.size());
    symbols.push_back(v);
  }
  symbols.push_back(check % 103);
  symbols.push_back(kStop);
  std::vector<int> widths;
  for (int s : symbols)
    for (const char* p = kCode128[s]; *p != '\0'; ++p) widths.push_back(*p - '0');
  return widths;
}

}  // namespace vero::documents::pdf
