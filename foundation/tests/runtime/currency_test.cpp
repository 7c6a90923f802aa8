/*
 * Checks Currency as a fixed-point amount: Raw() holds ten-thousandths in a 64-bit integer, so 0.5
 * is 5000. The cases go through conversion from double, arithmetic, range limits and text, mostly
 * comparing raw integers so that no floating-point error can hide in the comparison.
 */
#include "foundation/runtime/Currency.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/runtime/Exceptions.h"

using vero::rtl::Currency;

// Ties go to the even neighbour: 0.00005 is half a unit and gives 0, while 0.00015 is one and a
// half and gives 2.
TEST(Currency, FromDoubleRoundsToFourDecimalsHalfToEven) {
  struct Case {
    double value;
    int64_t raw;
  } cases[] = {
      {1.23456, 12346}, {0.5, 5000},     {0.00005, 0},      {0.00015, 2},
      {-0.00015, -2},   {2.675, 26750},  {-1.5, -15000},    {123456789.1234, 1234567891234},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << c.value;
}

TEST(Currency, ArithmeticStaysExact) {
  Currency a = Currency::FromDouble(0.1), b = Currency::FromDouble(0.2);
  EXPECT_EQ((a + b).Raw(), 3000);
  // The product of two raw values carries the scale twice: 1000 * 2000 / 10000 = 200.
  EXPECT_EQ((a * b).Raw(), 200);
  EXPECT_EQ((Currency::FromInt(1) / Currency::FromInt(3)).Raw(), 3333);
  EXPECT_THROW(a / Currency(), vero::rtl::EZeroDivide);
  EXPECT_LT(a, b);
}

// Beyond 922,337,203,685,477.5807 there is no amount to give: the
// conversion fails instead of wrapping into another one.
TEST(Currency, ValuesBeyondItsRangeAreRefused) {
  EXPECT_EQ(Currency::FromDouble(900000000000000.0).Raw(), 9000000000000000000);
  EXPECT_EQ(Currency::FromDouble(-900000000000000.0).Raw(), -9000000000000000000);
  for (const double v : {1e15, -1e15, 2.2e34, 1e308, -1e308, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(Currency::FromDouble(v), vero::rtl::EConvertError) << v;
  const Currency grande = Currency::FromDouble(900000000000000.0);
  // Both results would be 1.8e15, past the limit, although each operand fits.
  EXPECT_THROW(grande * Currency::FromInt(2), vero::rtl::EConvertError);
  EXPECT_THROW(grande / Currency::FromDouble(0.5), vero::rtl::EConvertError);
}

TEST(Currency, Texts) {
  EXPECT_EQ(vero::rtl::CurrToStr(Currency::FromDouble(1234.5)), "1234,5");
  EXPECT_EQ(vero::rtl::CurrToStr(Currency::FromDouble(-0.0001)), "-0,0001");
  EXPECT_EQ(vero::rtl::CurrToStr(Currency::FromInt(7)), "7");
  // The fifth decimal is rounded, not cut: 123456.7 units become 123457.
  EXPECT_EQ(vero::rtl::StrToCurr("12,34567").Raw(), 123457);
  EXPECT_THROW(vero::rtl::StrToCurr("x"), vero::rtl::EConvertError);
}

TEST(Currency, FromDoubleWholeAmountsAndFifteenDigits) {
  struct Case {
    double value;
    int64_t raw;
  };
  // The long amount keeps fifteen significant digits: 123456789012.34567 becomes 123456789012.346,
  // hence a raw value ending in 3460.
  const Case cases[] = {
      {0.0, 0},           {-0.0, 0},          {7.0, 70000},
      {-3.0, -30000},     {10.05, 100500},    {123456789012.34567, 1234567890123460},
      {99999999999999.0, 999999999999990000},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << c.value;
}
