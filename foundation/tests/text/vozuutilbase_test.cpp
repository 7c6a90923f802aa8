#include "foundation/text/VozuUtilBase.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::foundation {
namespace {

TEST(VozuUtilBase, IntToStrZero) {
  EXPECT_EQ(IntToStrZero(42, 5), "00042");
  EXPECT_EQ(IntToStrZero(12345, 3), "123");
  EXPECT_EQ(IntToStrZero(-5, 3), "0-5");
  EXPECT_EQ(IntToStrZero(0, 0), "");
  EXPECT_EQ(IntToStrZero(7, 1), "7");
}

// Runs a test under the other separator convention too; the process-wide
// settings are restored afterwards.
class WithSeparators : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    saved_ = rtl::DefaultFormatSettings();
    if (GetParam()) {
      rtl::DefaultFormatSettings().DecimalSeparator = '.';
      rtl::DefaultFormatSettings().ThousandSeparator = ',';
    }
  }
  void TearDown() override { rtl::DefaultFormatSettings() = saved_; }
  rtl::TFormatSettings saved_;
};

TEST_P(WithSeparators, TextoParaFloatAcceptsEitherSeparator) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1.234,56", 1234.56}, {"1,234.56", 1234.56}, {"1234,56", 1234.56}, {"1.234", 1.234},
      {" 12 ", 12},          {"1.234.567,89", 1234567.89}, {"-0,5", -0.5}, {"0", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextoParaFloat(c.text), c.value) << c.text;
  EXPECT_THROW(TextoParaFloat("abc"), rtl::EConvertError);
  EXPECT_THROW(TextoParaFloat(""), rtl::EConvertError);
  EXPECT_DOUBLE_EQ(TextoParaFloatDef("", 7), 7);
  EXPECT_DOUBLE_EQ(TextoParaFloatDef("2,5", 7), 2.5);
  EXPECT_THROW(TextoParaFloatDef("x", 7), rtl::EConvertError);
  EXPECT_THROW(TextoParaFloatDef(" ", 7), rtl::EConvertError);
}

TEST_P(WithSeparators, TextoInteiroParaFloatImpliesDecimals) {
  EXPECT_DOUBLE_EQ(TextoInteiroParaFloat("12345", 2), 123.45);
  EXPECT_DOUBLE_EQ(TextoInteiroParaFloat("45", 2), 0.45);
  EXPECT_DOUBLE_EQ(TextoInteiroParaFloat("5", 3), 0.005);
  EXPECT_DOUBLE_EQ(TextoInteiroParaFloat("", 2), 0);
  EXPECT_DOUBLE_EQ(TextoInteiroParaFloat("12", 0), 12);
  EXPECT_THROW(TextoInteiroParaFloat("1a", 2), rtl::EConvertError);
}

TEST_P(WithSeparators, FloatToStringUsesTheGivenSeparator) {
  EXPECT_EQ(FloatToString(1234.5), "1234.5");
  EXPECT_EQ(FloatToString(1234.5, ',', "0.00"), "1234,50");
  EXPECT_EQ(FloatToString(1234567.5, '.', "#,##0.00"), "1234567.50");
  EXPECT_EQ(FloatToString(-0.1), "-0.1");
  EXPECT_EQ(FloatToString(3), "3");
  EXPECT_EQ(FloatToString(0.123456789012345678), "0.123456789012346");
}

TEST_P(WithSeparators, FormatFloatBrIsAlwaysBrazilian) {
  EXPECT_EQ(FormatFloatBr(1234.5, ""), "1.234,50");
  EXPECT_EQ(FormatFloatBr(1234.5), "1.234,50");
  EXPECT_EQ(FormatFloatBr(1234.5, "0.00"), "1234,50");
  EXPECT_EQ(FormatFloatBr(TFormatMask::fmTresDecimais, 0.5), "0,500");
  EXPECT_EQ(FormatFloatBr(TFormatMask::fmQuatroDecimais, 1234.5), "1.234,5000");
  EXPECT_EQ(FormatFloatBr(TFormatMask::fmMilhar4, 1234567.891), "1.234.567,89");
  EXPECT_EQ(FormatFloatBr(TFormatMask::fmMilhar15, 0.5), "0,50");
  EXPECT_EQ(FormatFloatBr(TFormatMask::fmPercentual, 5), "05%");
}

INSTANTIATE_TEST_SUITE_P(Separators, WithSeparators, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PointDecimal" : "CommaDecimal"; });

TEST(VozuUtilBase, FormatMaskTable) {
  const struct {
    TFormatMask kind;
    const char* mask;
  } cases[] = {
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
  for (const auto& c : cases) EXPECT_EQ(FormatMaskText(c.kind), c.mask);
}

TEST(VozuUtilBase, FloatToIntStrAndMasks) {
  EXPECT_EQ(FloatToIntStr(1.5, 2), "150");
  EXPECT_EQ(FloatToIntStr(1.5), "150");
  EXPECT_EQ(FloatToIntStr(0.125, 2), "13");
  EXPECT_EQ(FloatToIntStr(-0.125, 2), "-13");
  EXPECT_EQ(FloatToIntStr(1.5, -2), "150");
  EXPECT_EQ(FloatToIntStr(2.4, 0), "2");
  EXPECT_EQ(FloatToIntStr(1234.5678, 3), "1234568");
  EXPECT_EQ(FloatMask(0, true), "0");
  EXPECT_EQ(FloatMask(-1, false), "0");
  EXPECT_EQ(FloatMask(2, true), ",0.00");
  EXPECT_EQ(FloatMask(), ",0.00");
  EXPECT_EQ(FloatMask(3, false), "0.000");
}

TEST(VozuUtilBase, DefaultFormatSettingsCopy) {
  rtl::TFormatSettings fs;
  fs.DecimalSeparator = 'x';
  GetDefaultFormatSettings(fs);
  EXPECT_EQ(fs.DecimalSeparator, rtl::DefaultFormatSettings().DecimalSeparator);
  EXPECT_EQ(fs.ShortDateFormat, rtl::DefaultFormatSettings().ShortDateFormat);
}

TEST(VozuUtilBase, EmptinessTests) {
  EXPECT_TRUE(TextoVazio(""));
  EXPECT_FALSE(TextoVazio(" "));
  EXPECT_TRUE(TextoPreenchido(" "));
  EXPECT_FALSE(TextoPreenchido(""));
  EXPECT_TRUE(ValorZerado(0.0));
  EXPECT_TRUE(ValorZerado(-0.0));
  EXPECT_FALSE(ValorZerado(1e-300));
  EXPECT_TRUE(ValorZerado(int32_t{0}));
  EXPECT_TRUE(ValorNaoZerado(int32_t{-1}));
  EXPECT_FALSE(ValorNaoZerado(0.0));
  EXPECT_TRUE(TamanhoTextoIgual("S\xC3\xA3o", 4));  // bytes
  EXPECT_FALSE(TamanhoTextoIgual("abc", 2));
}

TEST(VozuUtilBase, PrinterCommandNotation) {
  EXPECT_EQ(StringToAsc("AB"), "#65,#66");
  EXPECT_EQ(StringToAsc(""), "");
  EXPECT_EQ(StringToAsc(std::string("\x00\xFF", 2)), "#0,#255");
  const struct {
    const char* in;
    std::string out;
  } cases[] = {
      {"#27,#64", "\x1B@"},
      {"#27,X", "\x1BX"},
      {"#65, #66", "A #66"},   // a blank after a comma keeps the token literal
      {" #65 ", "A"},
      {"#321", "A"},           // low 8 bits
      {"#44,,", ",,"},         // a comma with no open token is a token of its own
      {",#65", ",#65"},
      {"#", "#"},
      {"#6x,#66", "#6xB"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AscToString(c.in), c.out) << c.in;
  // Every byte survives the notation.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(AscToString(StringToAsc(all)), all);
  EXPECT_EQ(TraduzComando("#27,#64 | reset"), "\x1B@");
  EXPECT_EQ(TraduzComando("#27,#64"), "\x1B@");
  EXPECT_EQ(TraduzComando("#65 | a | b"), "A");
}

TEST(VozuUtilBase, StateCodes) {
  const struct {
    int32_t code;
    const char* uf;
  } states[] = {
      {12, "AC"}, {27, "AL"}, {16, "AP"}, {13, "AM"}, {29, "BA"}, {23, "CE"}, {53, "DF"}, {32, "ES"}, {52, "GO"},
      {21, "MA"}, {51, "MT"}, {50, "MS"}, {31, "MG"}, {15, "PA"}, {25, "PB"}, {41, "PR"}, {26, "PE"}, {22, "PI"},
      {33, "RJ"}, {24, "RN"}, {43, "RS"}, {11, "RO"}, {14, "RR"}, {42, "SC"}, {35, "SP"}, {28, "SE"}, {17, "TO"},
  };
  for (const auto& s : states) {
    EXPECT_EQ(CodigoUFparaUF(s.code), s.uf);
    EXPECT_EQ(UFparaCodigoUF(s.uf), s.code);
  }
  EXPECT_EQ(CodigoUFparaUF(90), "DF");
  EXPECT_EQ(CodigoUFparaUF(91), "DF");
  EXPECT_EQ(CodigoUFparaUF(99), "");
  EXPECT_EQ(CodigoUFparaUF(0), "");
  EXPECT_EQ(UFparaCodigoUF("sp"), 0);
  EXPECT_EQ(UFparaCodigoUF("XX"), 0);
  EXPECT_EQ(UFparaCodigoUF("SP "), 0);
  EXPECT_EQ(UFparaCodigoUF(""), 0);
}

// The counter of a counted section: 1000 with three digits would be cut to
// "100", an earlier section, so it is refused naming the section and limit.
TEST(VozuUtilBase, SecaoContadaAteOMaiorNumeroDaLargura) {
  EXPECT_EQ(MaiorContador(1), 9);
  EXPECT_EQ(MaiorContador(2), 99);
  EXPECT_EQ(MaiorContador(3), 999);
  EXPECT_EQ(MaiorContador(4), 9999);
  EXPECT_EQ(SecaoContada("Produto", 7, 3), "Produto007");
  EXPECT_EQ(SecaoContada("Produto", 999, 3), "Produto999");
  EXPECT_EQ(SecaoContada("L_", 0, 4), "L_0000");
  try {
    SecaoContada("Produto", 1000, 3);
    FAIL() << "Produto1000 cortado";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "A lista de seções Produto passa do número 999, o maior que sua numeração comporta");
  }
  EXPECT_NO_THROW(ConferirContador("autXML", 99, 2));
  EXPECT_THROW(ConferirContador("autXML", 100, 2), rtl::Exception);
}

}  // namespace
}  // namespace vero::foundation
