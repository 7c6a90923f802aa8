#include "foundation/validation/CalcDigito.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vero::foundation {
namespace {

// Weighted sum of text from the right with an explicit weight sequence,
// the way a person would do it on paper.
int SomaManual(const std::string& texto, const std::vector<int>& pesos) {
  int soma = 0;
  for (size_t i = 0; i < texto.size(); ++i) soma += (texto[texto.size() - 1 - i] - '0') * pesos[i % pesos.size()];
  return soma;
}

TEST(CalcDigito, CreationValues) {
  TVozuCalcDigito calc;
  EXPECT_EQ(calc.Documento, "");
  EXPECT_EQ(calc.PesoInicial, 2);
  EXPECT_EQ(calc.PesoFinal, 9);
  EXPECT_EQ(calc.PesoAtual, 0);
  EXPECT_EQ(calc.Regra, TVozuRegraDigito::rdModulo11);
  EXPECT_EQ(calc.Digito, 0);
  EXPECT_EQ(calc.Soma, 0);
  EXPECT_EQ(calc.Resto, 0);
}

TEST(CalcDigito, CalculoPadraoResetsWeightsNotDocument) {
  TVozuCalcDigito calc;
  calc.Documento = "123";
  calc.PesoInicial = 7;
  calc.PesoFinal = 1;
  calc.PesoAtual = 4;
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.CalculoPadrao();
  EXPECT_EQ(calc.Documento, "123");
  EXPECT_EQ(calc.PesoInicial, 2);
  EXPECT_EQ(calc.PesoFinal, 9);
  EXPECT_EQ(calc.PesoAtual, 0);
  EXPECT_EQ(calc.Regra, TVozuRegraDigito::rdModulo11);
}

struct CasoCalculo {
  const char* documento;
  int pesoInicial;
  int pesoFinal;
  int pesoAtual;
  TVozuRegraDigito regra;
  int soma;
  int resto;
  int digito;
};

// Sums worked out by hand from the weight sequences.
constexpr CasoCalculo kCasos[] = {
    // 123456789, weights 2..9 from the right, then 2 again on the '1':
    // 18+24+28+30+30+28+24+18+2 = 202; 202 mod 11 = 4 -> 7.
    {"123456789", 2, 9, 0, TVozuRegraDigito::rdModulo11, 202, 4, 7},
    // Remainder 0 and 1 give 0 under rdModulo11: "11" -> 1*2+1*3 = 5; "0" -> 0.
    {"0", 2, 9, 0, TVozuRegraDigito::rdModulo11, 0, 0, 0},
    // "6" -> 12, 12 mod 11 = 1 -> 0 (rdModulo11), 10 -> 0 (alternative).
    {"6", 2, 9, 0, TVozuRegraDigito::rdModulo11, 12, 1, 0},
    {"6", 2, 9, 0, TVozuRegraDigito::rdModulo11Alternativo, 12, 1, 0},
    // "5" -> 10, 10 mod 11 = 10 -> 1 under both rules.
    {"5", 2, 9, 0, TVozuRegraDigito::rdModulo11, 10, 10, 1},
    {"5", 2, 9, 0, TVozuRegraDigito::rdModulo11Alternativo, 10, 10, 1},
    // Descending 9..2 from the right: "1111111111" -> 9+8+7+6+5+4+3+2+9+8 = 61; 61 mod 11 = 6 -> 5.
    {"1111111111", 9, 2, 0, TVozuRegraDigito::rdModulo11, 61, 6, 5},
    // PesoAtual 5 within 2..9: weights 5,6,7,8,9,2,3 on "1111111" -> 40; 40 mod 11 = 7 -> 4.
    {"1111111", 2, 9, 5, TVozuRegraDigito::rdModulo11, 40, 7, 4},
    // PesoAtual outside the range is ignored: weights 2..8 -> 35; 35 mod 11 = 2 -> 9.
    {"1111111", 2, 9, 12, TVozuRegraDigito::rdModulo11, 35, 2, 9},
    // Modulus 10, weights 2,1,2,1 from the right, products above 9 add their digits:
    // "0019" -> 9*2=18->9, 1*1=1, 0, 0 = 10; 10 mod 10 = 0 -> 0.
    {"0019", 2, 1, 0, TVozuRegraDigito::rdModulo10, 10, 0, 0},
    // "7992739871" (the classic Luhn example without its digit 3): sum 67 -> 3.
    {"7992739871", 2, 1, 0, TVozuRegraDigito::rdModulo10, 67, 7, 3},
    // Letters weigh their code minus 48: "A" (17) * 2 = 34; 34 mod 11 = 1 -> 0.
    {"A", 2, 9, 0, TVozuRegraDigito::rdModulo11, 34, 1, 0},
    // An empty document gives 0 under every rule.
    {"", 2, 9, 0, TVozuRegraDigito::rdModulo11, 0, 0, 0},
    {"", 2, 9, 0, TVozuRegraDigito::rdModulo11Alternativo, 0, 0, 0},
    {"", 2, 1, 0, TVozuRegraDigito::rdModulo10, 0, 0, 0},
};

class CalcDigitoCasos : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(CalcDigitoCasos, SomaRestoDigito) {
  const CasoCalculo& c = GetParam();
  TVozuCalcDigito calc;
  calc.Documento = c.documento;
  calc.PesoInicial = c.pesoInicial;
  calc.PesoFinal = c.pesoFinal;
  calc.PesoAtual = c.pesoAtual;
  calc.Regra = c.regra;
  calc.Calcular();
  EXPECT_EQ(calc.Soma, c.soma) << c.documento;
  EXPECT_EQ(calc.Resto, c.resto) << c.documento;
  EXPECT_EQ(calc.Digito, c.digito) << c.documento;
}

INSTANTIATE_TEST_SUITE_P(Tabela, CalcDigitoCasos, ::testing::ValuesIn(kCasos));

TEST(CalcDigito, DescendingSequenceStartsOverAtPesoInicial) {
  // 20 ones: 9..2 repeated from the right.
  const std::string doc(20, '1');
  TVozuCalcDigito calc;
  calc.Documento = doc;
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Calcular();
  EXPECT_EQ(calc.Soma, SomaManual(doc, {9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(CalcDigito, Modulus10ProductAboveNineAddsItsDigits) {
  // 9 * 3 = 27 -> 2 + 7 = 9 with weights 3..3.
  TVozuCalcDigito calc;
  calc.Documento = "9";
  calc.PesoInicial = 3;
  calc.PesoFinal = 3;
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.Calcular();
  EXPECT_EQ(calc.Soma, 9);
  EXPECT_EQ(calc.Digito, 1);
}

TEST(CalcDigito, ResultsAreResetOnEachRun) {
  TVozuCalcDigito calc;
  calc.Documento = "123456789";
  calc.Calcular();
  calc.Calcular();
  EXPECT_EQ(calc.Soma, 202);
  calc.Documento = "";
  calc.Calcular();
  EXPECT_EQ(calc.Soma, 0);
  EXPECT_EQ(calc.Digito, 0);
}

TEST(CalcDigito, Modulo11) {
  EXPECT_EQ(Modulo11("123456789"), "7");
  EXPECT_EQ(Modulo11(""), "0");
  // Boleto barcode style: weights 2..9 over the 43 digits.
  EXPECT_EQ(Modulo11("5", 2, 9), "1");
  // Weights 2..7.
  const std::string doc = "11111111";
  const int soma = SomaManual(doc, {2, 3, 4, 5, 6, 7});  // 2+3+4+5+6+7+2+3 = 32
  ASSERT_EQ(soma, 32);
  EXPECT_EQ(Modulo11(doc, 2, 7), std::to_string(11 - 32 % 11));
}

}  // namespace
}  // namespace vero::foundation
