// FormatFloat writes the common masks on a short road of its own. An empty
// quoted literal ('') prints nothing but keeps a mask on the general
// engine, so each text of the short road is held against the engine's, on
// many values and masks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/runtime/PlainFloatMask.h"
#include "foundation/runtime/SysUtils.h"

using namespace vero::rtl;

namespace {

const char* const kMascaras[] = {
    "#,##0.00", "0.00",       "0",          "#",        "#.##",           "0.##",        "000",
    ".00",      "#,##0.0#",   ",0.00",      ",0.000",   ",0.0000",        "#,###,##0.00", "###,###,###,###,##0.00",
    "0.",       "#0.#0#",     "#,#",        "0,0.0",    "00000000000000", "0.0000000000000000000000000",
    "#,##0",    "0000,000.0", "#.########", "000.000",  "#,##0.000000",
};

std::vector<double> Valores() {
  std::vector<double> v{0.0,    -0.0,     0.5,      -0.5,     0.005,    -0.005,   0.004999, 1.005,    2.675,
                        999.995, 999.994, 1000,     -1000,    1234.5,   -1234.5,  1e15,     9.999999999999999e14,
                        1e-7,    -1e-7,   1e-300,   123456789012345678.0,   1e39,     9.99999e39, 1e40,   1e41,
                        -1e45,   1e300,   0.1,      0.7,      1.15,     99.5,     -99.5,    0.0005,   5e-5};
  std::mt19937_64 g(54);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> expoente(-12, 20);
  for (int i = 0; i < 400; ++i) {
    double x = mantissa(g) * std::pow(10.0, expoente(g));
    if (g() % 2) x = -x;
    v.push_back(x);
    // Ties at the second and third decimals, where rounding shows.
    v.push_back(std::round(x * 1000) / 1000 + 0.005);
    v.push_back(static_cast<double>(static_cast<int64_t>(g() % 100000000)) / 1000);
  }
  return v;
}

TEST(PlainFloatMask, SameTextAsTheGeneralEngine) {
  TFormatSettings semMilhar;
  semMilhar.ThousandSeparator = '\0';
  const TFormatSettings conjuntos[] = {TFormatSettings::BrazilianPortuguese(), TFormatSettings::Invariant(),
                                       semMilhar};
  const auto valores = Valores();
  for (const TFormatSettings& fs : conjuntos)
    for (const char* mascara : kMascaras) {
      const std::string geral = std::string(mascara) + "''";
      for (double v : valores)
        ASSERT_EQ(FormatFloat(mascara, v, fs), FormatFloat(geral, v, fs))
            << mascara << " " << v << " decimal '" << fs.DecimalSeparator << "'";
    }
}

// Texts of the short road itself, worked out by hand.
TEST(PlainFloatMask, KnownTexts) {
  const struct {
    const char* mascara;
    double valor;
    const char* texto;
  } casos[] = {
      {"#,##0.00", 999.995, "1.000,00"}, {"#,##0.00", -0.004, "0,00"},     {"#,##0.00", -0.005, "-0,01"},
      {"0", 0.5, "1"},                   {"0", 0.49, "0"},                 {"#", 0.4, ""},
      {"#.##", -0.5, "-,5"},             {"0000,000.0", 12.34, "0.000.012,3"},
      {"#,##0", 1e20, "100.000.000.000.000.000.000"},
      {"0.00", 123456789012345678.0, "123456789012346000,00"},
  };
  for (const auto& c : casos) {
    std::string texto;
    ASSERT_TRUE(FormatPlainFloatMask(c.mascara, c.valor, TFormatSettings::BrazilianPortuguese(), texto)) << c.mascara;
    EXPECT_EQ(texto, c.texto) << c.mascara << " " << c.valor;
  }
}

// Sections, literals, exponents, other characters, values too large and
// those that are no number stay with the general engine.
TEST(PlainFloatMask, LeavesTheRestToTheGeneralEngine) {
  const TFormatSettings fs;
  const struct {
    const char* mascara;
    double valor;
  } casos[] = {
      {"0.00;(0.00)", 1},   {"'R$ '0.00", 1}, {"0.00E+00", 1}, {"#00%", 1}, {"0.0,0", 1},
      {"", 1},              {".", 1},         {",", 1},        {"0.00", 1e41},
      {"0.00", std::numeric_limits<double>::quiet_NaN()},      {"0.00", -std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : casos) {
    std::string texto = "intocado";
    EXPECT_FALSE(FormatPlainFloatMask(c.mascara, c.valor, fs, texto)) << c.mascara << " " << c.valor;
    EXPECT_EQ(texto, "intocado");
  }
}

}  // namespace
