#include "foundation/text/VozuUtilBase.h"

#include <cmath>
#include <cstdlib>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

namespace {

struct FormatMaskEntry {
  TFormatMask kind;
  std::string_view mask;
};
constexpr FormatMaskEntry kFormatMasks[] = {
    {TFormatMask::fmMilhar4, "#,##0.00"},
    {TFormatMask::fmMilhar7, "#,###,##0.00"},
    {TFormatMask::fmMilhar9, "###,###,##0.00"},
    {TFormatMask::fmMilhar10, "#,###,###,##0.00"},
    {TFormatMask::fmMilhar13, "#,###,###,###,##0.00"},
    {TFormatMask::fmMilhar15, "###,###,###,###,##0.00"},
    {TFormatMask::fmTresDecimais, ",0.000"},
    {TFormatMask::fmQuatroDecimais, ",0.0000"},
    {TFormatMask::fmPercentual, "#00%"},
};

// IBGE state codes in the order of the official list; 90 and 91 are old
// codes of the Federal District, known only from code to abbreviation.
struct StateEntry {
  int32_t code;
  std::string_view uf;
};
constexpr StateEntry kStates[] = {
    {12, "AC"}, {27, "AL"}, {16, "AP"}, {13, "AM"}, {29, "BA"}, {23, "CE"}, {53, "DF"}, {32, "ES"}, {52, "GO"},
    {21, "MA"}, {51, "MT"}, {50, "MS"}, {31, "MG"}, {15, "PA"}, {25, "PB"}, {41, "PR"}, {26, "PE"}, {22, "PI"},
    {33, "RJ"}, {24, "RN"}, {43, "RS"}, {11, "RO"}, {14, "RR"}, {42, "SC"}, {35, "SP"}, {28, "SE"}, {17, "TO"},
};
constexpr StateEntry kOldStateCodes[] = {{90, "DF"}, {91, "DF"}};

char SysDecimalSeparator() { return rtl::DefaultFormatSettings().DecimalSeparator; }

std::string ReplaceChar(std::string s, char from, char to) {
  for (char& c : s)
    if (c == from) c = to;
  return s;
}

}  // namespace

std::string_view FormatMaskText(TFormatMask AFormat) {
  for (const auto& e : kFormatMasks)
    if (e.kind == AFormat) return e.mask;
  return kFormatMasks[0].mask;
}

std::string IntToStrZero(int64_t NumInteiro, int Tamanho) { return Poem_Zeros(NumInteiro, Tamanho); }

int64_t MaiorContador(int ATamanho) {
  int64_t maior = 0;
  for (int i = 0; i < ATamanho && i < 18; ++i) maior = maior * 10 + 9;
  return maior;
}

void ConferirContador(std::string_view ASecao, int64_t AQuantidade, int ATamanho) {
  const int64_t maior = MaiorContador(ATamanho);
  if (AQuantidade > maior)
    throw rtl::Exception("A lista de seções " + std::string(ASecao) + " passa do número " + std::to_string(maior) +
                         ", o maior que sua numeração comporta");
}

std::string SecaoContada(std::string_view ASecao, int64_t n, int ATamanho) {
  ConferirContador(ASecao, n, ATamanho);
  return std::string(ASecao) + IntToStrZero(n, ATamanho);
}

double TextoParaFloat(std::string_view ATexto) {
  std::string s = rtl::Trim(ATexto);
  const char sep = SysDecimalSeparator();
  if (sep != '.') s = ReplaceChar(s, '.', sep);
  if (sep != ',') s = ReplaceChar(s, ',', sep);
  // Only the last separator is the decimal one.
  while (ContarOcorrencias(s, std::string(1, sep)) > 1) s.erase(s.find(sep), 1);
  return rtl::StrToFloat(s);
}

double TextoParaFloatDef(std::string_view ATexto, double ADefault) {
  if (ATexto.empty()) return ADefault;
  return TextoParaFloat(ATexto);
}

double TextoInteiroParaFloat(std::string_view ATexto, int Decimais) {
  std::string s(ATexto);
  if (Decimais > 0) {
    // One zero more than the decimals, so the text never starts at the separator.
    if (static_cast<int>(s.size()) <= Decimais) s = PadLeftA(s, Decimais + 1, '0');
    s.insert(s.size() - static_cast<size_t>(Decimais), 1, SysDecimalSeparator());
  }
  return rtl::StrToFloat(s);
}

std::string FloatToIntStr(double AValue, int16_t DecimalDigits) {
  const int digits = std::abs(static_cast<int>(DecimalDigits));
  const double scaled = AValue * std::pow(10.0, digits);
  return rtl::IntToStr(static_cast<int64_t>(ArredondarDigitos(scaled, 0)));
}

std::string FloatMask(int16_t DecimalDigits, bool UseThousandSeparator) {
  if (DecimalDigits < 1) return "0";
  return std::string(UseThousandSeparator ? "," : "") + "0." + std::string(static_cast<size_t>(DecimalDigits), '0');
}

std::string FormatFloatBr(double AValue, std::string_view AFormat) {
  // A mask reads only the two separators: one set made once, instead of a
  // copy of every name and format per call.
  static const rtl::TFormatSettings fs = [] {
    rtl::TFormatSettings s;
    s.DecimalSeparator = ',';
    s.ThousandSeparator = '.';
    return s;
  }();
  static const std::string padrao = FloatMask(2, true);
  return rtl::FormatFloat(AFormat.empty() ? std::string_view(padrao) : AFormat, AValue, fs);
}

std::string FormatFloatBr(TFormatMask AFormat, double AValue) {
  const std::string_view mask = FormatMaskText(AFormat);
  std::string result = FormatFloatBr(AValue, mask);
  // A mask too narrow for the value loses its grouping: fall back to the default.
  if (AValue > 999 && mask.find(',') != std::string_view::npos && result.find('.') == std::string::npos)
    result = FormatFloatBr(AValue, FloatMask(2, true));
  return result;
}

std::string FloatToString(double AValue, char SeparadorDecimal, std::string_view AFormat) {
  const auto& fs = rtl::DefaultFormatSettings();
  std::string s = AFormat.empty() ? rtl::FloatToStr(AValue) : rtl::FormatFloat(AFormat, AValue);
  if (fs.ThousandSeparator != fs.DecimalSeparator) std::erase(s, fs.ThousandSeparator);
  return ReplaceChar(s, fs.DecimalSeparator, SeparadorDecimal);
}

void GetDefaultFormatSettings(rtl::TFormatSettings& AFormatSettings) {
  AFormatSettings = rtl::DefaultFormatSettings();
}

bool TextoVazio(std::string_view AText) { return AText.empty(); }

bool TextoPreenchido(std::string_view AText) { return !AText.empty(); }

bool ValorZerado(double AValue) { return AValue == 0; }

bool ValorZerado(int32_t AValue) { return AValue == 0; }

bool ValorNaoZerado(double AValue) { return !ValorZerado(AValue); }

bool ValorNaoZerado(int32_t AValue) { return !ValorZerado(AValue); }

bool TamanhoTextoIgual(std::string_view AText, int ATamanho) {
  return static_cast<int64_t>(AText.size()) == ATamanho;
}

std::string StringToAsc(std::string_view AString) {
  std::string r;
  for (char c : AString) {
    if (!r.empty()) r += ',';
    r += '#';
    r += std::to_string(static_cast<unsigned char>(c));
  }
  return r;
}

std::string AscToString(std::string_view AString) {
  const std::string s = rtl::Trim(AString);
  std::string result;
  const auto flush = [&](std::string& token) {
    int value;
    if (token.size() > 1 && token[0] == '#' && rtl::TryStrToInt(std::string_view(token).substr(1), value))
      result += static_cast<char>(static_cast<uint32_t>(value) & 0xFF);
    else
      result += token;
    token.clear();
  };
  std::string token;
  for (char c : s) {
    // A comma met while no token is open is part of the next token.
    if (c == ',' && !token.empty())
      flush(token);
    else
      token += c;
  }
  if (!token.empty()) flush(token);
  return result;
}

std::string TraduzComando(std::string_view AString) {
  const int p = rtl::Pos(" | ", AString);
  return AscToString(p > 0 ? AString.substr(0, static_cast<size_t>(p - 1)) : AString);
}

std::string CodigoUFparaUF(int32_t codigo) {
  for (const auto& e : kStates)
    if (e.code == codigo) return std::string(e.uf);
  for (const auto& e : kOldStateCodes)
    if (e.code == codigo) return std::string(e.uf);
  return "";
}

int32_t UFparaCodigoUF(std::string_view UF) {
  for (const auto& e : kStates)
    if (e.uf == UF) return e.code;
  return 0;
}

}  // namespace vero::foundation
