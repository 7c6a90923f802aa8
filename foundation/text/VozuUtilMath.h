#pragma once
// Rounding rules of fiscal amounts, bit routines and the number <-> byte
// string conversions of the fiscal-printer and POS-printer protocols.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::foundation {

// Rounded half away from zero to 10^k (k = -2: two decimals).
double ArredondarDigitos(double AValue, int8_t k);
// Rounded to nine decimals (noise removed), then cut towards zero.
int64_t ArredondarPrecisao(double AValue);
// ABNT rounding: above half rounds up, exactly half rounds to the even
// digit, a half followed by digits above Delta rounds up.
double ArredondarABNT(double AValue, int8_t Digits, double Delta = 0.00001);
// Cut towards zero to |Digits| decimals without floating-point noise.
double TruncarDecimais(double AValue, int8_t Digits);
// 0 when |a - b| is within the tolerance, else -1 (a < b) or 1.
int CompararComTolerancia(double a, double b, double tolerancia);

bool BitLigado(int32_t AValue, int bit);
void LigarBit(int32_t& AValue, int bit);
// `digits` characters of '0' and '1', most significant first; bits beyond
// the width are left out.
std::string IntToBin(int32_t AValue, int digits);
int32_t BinarioParaInteiro(std::string_view ABinaryText);

std::string BcdToAsc(std::string_view StrBCD);
// BytesStr bytes, least significant first (the low bytes of the value).
std::string IntToLEStr(int32_t AInteger, int BytesStr = 2);
// Unsigned, least (LE) or most (BE) significant byte first; only the low 32
// bits of longer texts are kept.
int64_t LEStrParaInteiro(std::string_view ALEStr);
int64_t BEStrParaInteiro(std::string_view ABEStr);
std::string HexToAscii(std::string_view HexStr);
bool TentarHexToAscii(std::string_view HexStr, std::string& AsciiStr);
std::string AsciiToHex(std::string_view ABinaryString);
// Control and upper bytes as "\xHH", for logs.
std::string BinaryStringToString(std::string_view AString);
std::string StringToBinaryString(std::string_view AString);

}  // namespace vero::foundation
