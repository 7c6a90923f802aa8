#pragma once
// Number formatting in the Brazilian style (comma for decimals, point for
// thousands), parsing of numbers typed with either separator, zero-filled
// integers, emptiness tests, the '#27,#64' notation of printer command
// sequences, and the IBGE state codes.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/FormatSettings.h"

namespace vero::foundation {

// The predefined masks of FormatFloatBr.
enum class TFormatMask {
  fmMilhar4,
  fmMilhar7,
  fmMilhar9,
  fmMilhar10,
  fmMilhar13,
  fmMilhar15,
  fmTresDecimais,
  fmQuatroDecimais,
  fmPercentual,
};
// The mask text of a kind ("#,##0.00" for fmMilhar4 ...).
std::string_view FormatMaskText(TFormatMask AFormat);

std::string IntToStrZero(int64_t NumInteiro, int Tamanho);
// The last number a counter ATamanho digits wide can show (999 for 3). A
// counted series of INI sections ends there: IntToStrZero cuts the next
// number to an earlier one (1000 to "100"), so reading on would never end.
int64_t MaiorContador(int ATamanho);
// ASecao followed by n as a counter ATamanho digits wide ("Produto", 7, 3:
// "Produto007"). A list longer than the counter can number is refused
// (rtl::Exception naming the section and the limit), never wrapped onto an
// earlier section.
std::string SecaoContada(std::string_view ASecao, int64_t n, int ATamanho);
// The same refusal for a list whose last number is AQuantidade (its count
// when numbered from 1).
void ConferirContador(std::string_view ASecao, int64_t AQuantidade, int ATamanho);
// Accepts '.' or ',' as decimal separator; the last one written wins, the
// others are taken for thousands separators. Invalid text raises EConvertError.
double TextoParaFloat(std::string_view ATexto);
double TextoParaFloatDef(std::string_view ATexto, double ADefault);
// Digits with Decimais implied decimals: ("12345", 2) is 123.45.
double TextoInteiroParaFloat(std::string_view ATexto, int Decimais);
// AValue x 10^|DecimalDigits|, rounded half away from zero, as integer text.
std::string FloatToIntStr(double AValue, int16_t DecimalDigits = 2);
std::string FloatMask(int16_t DecimalDigits = 2, bool UseThousandSeparator = true);
std::string FormatFloatBr(double AValue, std::string_view AFormat = "");
std::string FormatFloatBr(TFormatMask AFormat, double AValue);
// General float text (or the mask) with SeparadorDecimal as separator and no
// thousands separator, whatever the system settings.
std::string FloatToString(double AValue, char SeparadorDecimal = '.', std::string_view AFormat = "");
void GetDefaultFormatSettings(rtl::TFormatSettings& AFormatSettings);

bool TextoVazio(std::string_view AText);
bool TextoPreenchido(std::string_view AText);
bool ValorZerado(double AValue);
bool ValorZerado(int32_t AValue);
bool ValorNaoZerado(double AValue);
bool ValorNaoZerado(int32_t AValue);
bool TamanhoTextoIgual(std::string_view AText, int ATamanho);

// Printer command notation: every byte as '#' and its decimal value.
std::string StringToAsc(std::string_view AString);
std::string AscToString(std::string_view AString);
// The command before " | " (the rest is a comment), in bytes.
std::string TraduzComando(std::string_view AString);

// State abbreviation of an IBGE code; empty for a code not in the table.
std::string CodigoUFparaUF(int32_t codigo);
// IBGE code of a state abbreviation (two upper-case letters); 0 for any
// other text.
int32_t UFparaCodigoUF(std::string_view UF);

}  // namespace vero::foundation
