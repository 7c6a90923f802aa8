/*
 * Checks the rounding used for money and the conversions between enumeration values and their
 * names. The functions are free and keep no state, so each test is a table or a list of direct
 * calls. The names must match in both directions, and an ordinal beyond the last value gives an
 * empty name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fiscal_printer/base/VozuECFTipos.h"

namespace vero::fiscal_printer {
namespace {

TEST(ArredondarECFTest, TiesGoToEvenOnTheDecimalValue) {
  struct Caso {
    double valor;
    int casas;
    double esperado;
  };
  // A tie is judged on the decimal number as written, not on its binary approximation: 2.675 is
  // stored slightly below the tie, yet counts as 267.5 hundredths and goes to the even 268, giving
  // 2.68. Likewise 1.025 is 102.5 and goes down to 1.02.
  const Caso casos[] = {
      {1.015, 2, 1.02},   {1.025, 2, 1.02},    {1.035, 2, 1.04},   {2.675, 2, 2.68},   {1.0151, 2, 1.02},
      {1.0149, 2, 1.01},  {-1.015, 2, -1.02},  {-1.025, 2, -1.02}, {0.125, 2, 0.12},   {0.135, 2, 0.14},
      {9.995, 2, 10.0},   {99.999, 2, 100.0},  {2.5, 0, 2.0},      {3.5, 0, 4.0},      {1800.0, 0, 1800.0},
      {1.23, 2, 1.23},    {1.2, 2, 1.2},       {0.0005, 3, 0.0},   {0.0015, 3, 0.002}, {123456789.125, 2, 123456789.12},
      {1e-10, 2, 0.0},    {-0.004, 2, 0.0}};
  for (const auto& c : casos) EXPECT_EQ(ArredondarECF(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
  // Zero and negative zero compare equal, so the table cannot tell them apart; the sign has to be
  // tested separately.
  EXPECT_FALSE(std::signbit(ArredondarECF(-0.004, 2)));
}

TEST(NomesTest, EnumerationNamesBothWays) {
  EXPECT_EQ(EstadoToStr(TVozuECFEstado::estPagamento), "estPagamento");
  EXPECT_EQ(ModeloToStr(TVozuECFModelo::ecfECFVirtual), "ecfECFVirtual");
  EXPECT_EQ(TipoDocumentoToStr(TVozuECFTipoDocumento::docNenhum), "docNenhum");
  EXPECT_EQ(FinalizaArqMFDToStr(TVozuECFFinalizaArqMFD::finSPED), "finSPED");
  TVozuECFModelo m{};
  ASSERT_TRUE(StrToModelo("ecfDaruma", m));
  EXPECT_EQ(m, TVozuECFModelo::ecfDaruma);
  // Names are matched with their exact case.
  EXPECT_FALSE(StrToModelo("ecfdaruma", m));
  TVozuECFEstado e{};
  ASSERT_TRUE(StrToEstado("estRequerX", e));
  EXPECT_EQ(static_cast<int>(e), 8);
  EXPECT_EQ(EstadoToStr(static_cast<TVozuECFEstado>(10)), "");
}

// The configuration stores a model by its ordinal: the order is fixed.
TEST(NomesTest, ModelsKeepTheirOrdinals) {
  const char* const nomes[] = {"ecfNenhum",   "ecfNaoFiscal", "ecfBematech", "ecfSweda",     "ecfDaruma",
                               "ecfSchalter", "ecfMecaf",     "ecfYanco",    "ecfDataRegis", "ecfUrano",
                               "ecfICash",    "ecfQuattro",   "ecfFiscNET",  "ecfEpson",     "ecfNCR",
                               "ecfSwedaSTX", "ecfEscECF",    "ecfECFVirtual"};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(ModeloToStr(static_cast<TVozuECFModelo>(i)), nomes[i]) << i;
    TVozuECFModelo m{};
    ASSERT_TRUE(StrToModelo(nomes[i], m)) << nomes[i];
    // Going from ordinal to name and back must give the same number, so moving or inserting a
    // model fails here.
    EXPECT_EQ(static_cast<int>(m), i);
  }
  EXPECT_EQ(ModeloToStr(static_cast<TVozuECFModelo>(18)), "");
}

}  // namespace
}  // namespace vero::fiscal_printer
