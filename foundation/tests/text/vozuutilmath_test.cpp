#include "foundation/text/VozuUtilMath.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {
namespace {

TEST(VozuUtilMath, ArredondarDigitosHalfAwayFromZero) {
  const struct {
    double value;
    int8_t k;
    double out;
  } cases[] = {
      {2.345, -2, 2.35},   {-2.345, -2, -2.35}, {2.344, -2, 2.34}, {0.5, 0, 1},     {-0.5, 0, -1},
      {1234.0, 2, 1200.0}, {1250.0, 2, 1300.0}, {-1250.0, 2, -1300.0}, {2.0000000004, -9, 2.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArredondarDigitos(c.value, c.k), c.out) << c.value << " / " << int(c.k);
}

TEST(VozuUtilMath, ArredondarPrecisaoRemovesNoiseThenCuts) {
  EXPECT_EQ(ArredondarPrecisao(2.9999999999), 3);
  EXPECT_EQ(ArredondarPrecisao(2.99999999), 2);
  EXPECT_EQ(ArredondarPrecisao(-2.9999999999), -3);
  EXPECT_EQ(ArredondarPrecisao(-2.5), -2);
  EXPECT_EQ(ArredondarPrecisao(0.145 * 100), 14);
}

TEST(VozuUtilMath, ArredondarABNTTable) {
  const struct {
    double value;
    int8_t digits;
    double out;
  } cases[] = {
      {2.345, -2, 2.34},       {2.355, -2, 2.36},   {2.3451, -2, 2.35},  {2.34501, -2, 2.35},
      {-2.345, -2, -2.34},     {12345.675, 2, 12345.68}, {2.344, -2, 2.34}, {2.346, 2, 2.35},
      {1.0, 2, 1.0},           {0.125, 2, 0.12},    {0.135, 2, 0.14},    {0.0, 2, 0.0},
      {7.5, 0, 8.0},           {8.5, 0, 8.0},       {19.99, 2, 19.99},   {123.4565, 3, 123.456},
      {123.4575, -3, 123.458}, {1.95, 1, 2.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ArredondarABNT(c.value, c.digits, 0.00001), c.out) << c.value << " / " << int(c.digits);
}

// More decimals than a 64-bit count holds: the value comes back as it is,
// not the wrapped count's garbage.
TEST(VozuUtilMath, ArredondarABNTBeyondWhatTheCountHolds) {
  for (int8_t digits : {int8_t{19}, int8_t{40}, int8_t{127}, int8_t{-127}}) {
    EXPECT_EQ(ArredondarABNT(1.0, digits, 0.00001), 1.0) << int(digits);
    EXPECT_EQ(ArredondarABNT(1.5, digits, 0.00001), 1.5) << int(digits);
    EXPECT_EQ(ArredondarABNT(-9.75, digits, 0.00001), -9.75) << int(digits);
  }
}

TEST(VozuUtilMath, ArredondarABNTIgnoresAndRestoresTheRoundingMode) {
  const int before = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const double r = ArredondarABNT(2.345, -2, 0.00001);
  const int during = std::fegetround();
  std::fesetround(before);
  EXPECT_DOUBLE_EQ(r, 2.34);
  EXPECT_EQ(during, FE_UPWARD);
}

TEST(VozuUtilMath, TruncarDecimaisWithoutNoise) {
  const struct {
    double value;
    int8_t digits;
    double out;
  } cases[] = {
      {1.15, 2, 1.15}, {3.0, 2, 3.0}, {1.239, 2, 1.23}, {-1.239, 2, -1.23}, {1.239, -2, 1.23},
      {0.29, 2, 0.29}, {2.999, 0, 2.0}, {1234.56789, 3, 1234.567},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TruncarDecimais(c.value, c.digits), c.out) << c.value << " / " << int(c.digits);
}

TEST(VozuUtilMath, CompararComTolerancia) {
  EXPECT_EQ(CompararComTolerancia(1.0001, 1.0, 0.001), 0);
  EXPECT_EQ(CompararComTolerancia(1.01, 1.0, 0.001), 1);
  EXPECT_EQ(CompararComTolerancia(1.0, 1.01, 0.001), -1);
  EXPECT_EQ(CompararComTolerancia(0.1 + 0.2, 0.3, 0), 0);  // noise below nine decimals is no difference
  EXPECT_EQ(CompararComTolerancia(1.01, 1.0, 0.01), 0);    // exactly at the tolerance
}

TEST(VozuUtilMath, Bits) {
  EXPECT_TRUE(BitLigado(5, 0));
  EXPECT_FALSE(BitLigado(5, 1));
  EXPECT_TRUE(BitLigado(5, 2));
  EXPECT_TRUE(BitLigado(INT32_MIN, 31));
  int32_t v = 0;
  LigarBit(v, 3);
  LigarBit(v, 31);
  EXPECT_EQ(static_cast<uint32_t>(v), 0x80000008u);
  EXPECT_EQ(IntToBin(5, 8), "00000101");
  EXPECT_EQ(IntToBin(0, 3), "000");
  EXPECT_EQ(IntToBin(-1, 4), "0000");
  EXPECT_EQ(IntToBin(6, 2), "10");  // bits beyond the width are left out
  EXPECT_EQ(BinarioParaInteiro("00000101"), 5);
  EXPECT_EQ(BinarioParaInteiro("1x1"), 5);
  EXPECT_EQ(BinarioParaInteiro(""), 0);
  EXPECT_EQ(BinarioParaInteiro("0000"), 0);
  EXPECT_EQ(BinarioParaInteiro(IntToBin(0x7FFFFFFF, 31)), 0x7FFFFFFF);
}

TEST(VozuUtilMath, BcdAndEndianStrings) {
  EXPECT_EQ(BcdToAsc("\x12\x34"), "1234");
  EXPECT_EQ(BcdToAsc(std::string("\x00\x09", 2)), "0009");
  EXPECT_EQ(BcdToAsc("\xAB\xF0"), "10;150");
  EXPECT_EQ(IntToLEStr(258, 2), "\x02\x01");
  EXPECT_EQ(IntToLEStr(258), "\x02\x01");
  EXPECT_EQ(IntToLEStr(65, 1), "A");
  EXPECT_EQ(IntToLEStr(0x01020304, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(IntToLEStr(5, 3), std::string("\x05\x00\x00", 3));
  EXPECT_EQ(LEStrParaInteiro("\x02\x01"), 258);
  EXPECT_EQ(BEStrParaInteiro("\x02\x01"), 513);
  EXPECT_EQ(LEStrParaInteiro(""), 0);
  EXPECT_EQ(BEStrParaInteiro(""), 0);
  EXPECT_EQ(LEStrParaInteiro("\xFF\xFF\xFF\xFF"), 4294967295);  // unsigned
  EXPECT_EQ(BEStrParaInteiro(std::string("\x80\x00\x00\x01", 4)), 2147483649);
  for (int32_t n : {0, 1, 255, 256, 65535}) EXPECT_EQ(LEStrParaInteiro(IntToLEStr(n, 2)), n) << n;
}

TEST(VozuUtilMath, HexConversions) {
  EXPECT_EQ(HexToAscii("414243"), "ABC");
  EXPECT_EQ(HexToAscii("  4a4B \r\n"), "JK");
  EXPECT_EQ(HexToAscii("41424"), "AB");  // a last single digit is ignored
  EXPECT_EQ(HexToAscii(""), "");
  EXPECT_EQ(HexToAscii("00ff"), std::string("\x00\xFF", 2));
  EXPECT_THROW(HexToAscii("41ZZ"), rtl::EConvertError);
  EXPECT_THROW(HexToAscii("4 41"), rtl::EConvertError);
  std::string out;
  EXPECT_TRUE(TentarHexToAscii("4142", out));
  EXPECT_EQ(out, "AB");
  EXPECT_THROW(TentarHexToAscii("4G", out), rtl::EConvertError);
  EXPECT_EQ(AsciiToHex(std::string("A\x00\xFF\x1b", 4)), "4100FF1B");
  EXPECT_EQ(AsciiToHex(""), "");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(HexToAscii(AsciiToHex(all)), all);
}

TEST(VozuUtilMath, EscapedByteStrings) {
  EXPECT_EQ(BinaryStringToString("A\rB"), "A\\x0DB");
  EXPECT_EQ(StringToBinaryString("A\\x0DB"), "A\rB");
  EXPECT_EQ(BinaryStringToString("\x7F\x80 ~"), "\x7F\\x80 ~");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(StringToBinaryString(BinaryStringToString(all)), all);
  // Every occurrence of a valid escape is decoded; a bad one is kept.
  EXPECT_EQ(StringToBinaryString("\\x41\\xZZ\\x41"), "A\\xZZA");
  EXPECT_EQ(StringToBinaryString("\\x4"), "\\x4");
  EXPECT_EQ(StringToBinaryString("\\x6c\\x6C"), "ll");
  // An escape the decoding itself forms before the search position stays.
  EXPECT_EQ(StringToBinaryString("\\x5cx41"), "\\x41");
}

}  // namespace
}  // namespace vero::foundation
