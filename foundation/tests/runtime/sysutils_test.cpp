/*
 * Checks the free functions for text, numbers, booleans and formatting, mostly with tables of
 * inputs and expected results. Unless a call is given other settings, numbers use a decimal comma,
 * a point between thousands and R$ as currency; TFormatSettings::Invariant() brings the decimal
 * point. The comparison that ignores case is held against fixed tables and against the order of
 * upper-cased copies, on chosen and on random texts. The lists of boolean words are shared by the
 * whole process, so the test that changes them saves them first and puts them back.
 */
#include "foundation/runtime/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace vero::rtl;

// Positions count from 1, and 0 means not found; an empty pattern is not found either.
TEST(SysUtilsPositions, PosCopyDeleteInsert) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  // The search starts at 3, but the answer still counts from the start of the text.
  EXPECT_EQ(Pos("b", "abcb", 3), 4);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("c", "abc", 9), 0);
  EXPECT_EQ(RPos("b", "abcb"), 4);
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  // A start below 1 is taken as 1 and the count stays whole: the result is ab, not a.
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 5, 100), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 3), "cdef");
  std::string s = "abcdef";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "adef");
  // Text is now adef, so just the last letter is there to remove; the excess count is ignored. A
  // start past the end, as in the next call, changes nothing.
  Delete(s, 4, 10);
  EXPECT_EQ(s, "ade");
  Delete(s, 9, 1);
  EXPECT_EQ(s, "ade");
  Insert("XY", s, 2);
  EXPECT_EQ(s, "aXYde");
  // A position past the end appends.
  Insert("!", s, 99);
  EXPECT_EQ(s, "aXYde!");
  EXPECT_EQ(LeftStr("abc", 2), "ab");
  EXPECT_EQ(RightStr("abc", 2), "bc");
  EXPECT_EQ(RightStr("abc", 9), "abc");
  EXPECT_EQ(StringOfChar('0', 3), "000");
}

TEST(SysUtilsText, TrimAndCase) {
  // Trim drops control characters as well as spaces, here even \x01, but keeps the space inside.
  EXPECT_EQ(Trim(" \t\r\nab c\x01 "), "ab c");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  // UpperCase changes ASCII letters alone; the accented ones need AnsiUpperCase.
  EXPECT_EQ(UpperCase("ação"), "AçãO");
  EXPECT_EQ(AnsiUpperCase("ação ÿ"), "AÇÃO Ÿ");
  // The sign × (C3 97) lies among the capitals in the code table and ÷ (C3 B7) among the small
  // letters, so shifting the whole range by 20 hex would turn one into the other. Ÿ does not fit
  // that shift at all: it is C5 B8, while ÿ is C3 BF.
  EXPECT_EQ(AnsiLowerCase("AÇÃO × Ÿ"), "ação × ÿ");
  // Signs, other scripts and a cut sequence stay as they are.
  EXPECT_EQ(AnsiUpperCase("÷ × € ω Ÿ"), "÷ × € ω Ÿ");
  EXPECT_EQ(AnsiLowerCase("÷ × € Ω ÿ"), "÷ × € Ω ÿ");
  // The last byte opens a two-byte letter that never comes. It must be copied as it is, with no
  // read past the end.
  EXPECT_EQ(AnsiUpperCase(std::string("é\xC3", 3)), std::string("É\xC3", 3));
  EXPECT_EQ(AnsiLowerCase(std::string("É\xC5", 3)), std::string("é\xC5", 3));
  EXPECT_EQ(AnsiUpperCase("àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ"), "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
  EXPECT_EQ(AnsiLowerCase("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"), "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ");
  EXPECT_EQ(AnsiUpperCase("ß"), "ß");
  EXPECT_TRUE(SameText("Abc", "aBC"));
  EXPECT_FALSE(SameText("Abc", "aBCd"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("abcd", "ABC"), 0);
  EXPECT_TRUE(AnsiSameText("JOÃO", "joão"));
  // Both sides are upper-cased before the byte order decides: "[" comes
  // after "A" though before "a".
  const struct {
    const char* a;
    const char* b;
    // The exact result expected, not just its sign; the loop also swaps the two texts and expects
    // the negated value.
    int sinal;
  } ordem[] = {{"abc", "ABC", 0}, {"abc", "ABD", -1}, {"abcd", "ABC", 1}, {"[", "a", 1}, {"_x", "Z", 1},
               {"", "", 0},       {"", "a", -1},      {"z", "é", -1},      {"ÉCRAN", "écran", 0},
               {"ÿ", "Ÿ", 0},     {"é", "ê", -1},      {"Ab\xC3", "aB\xC3", 0}};
  for (const auto& c : ordem) {
    EXPECT_EQ(AnsiCompareText(c.a, c.b), c.sinal) << c.a << " / " << c.b;
    EXPECT_EQ(AnsiCompareText(c.b, c.a), -c.sinal) << c.b << " / " << c.a;
    EXPECT_EQ(AnsiSameText(c.a, c.b), c.sinal == 0) << c.a << " / " << c.b;
  }
  // The part looked for comes first and the whole text second; case is ignored.
  EXPECT_TRUE(StartsText("con", "Content"));
  EXPECT_TRUE(EndsText("XML", "a.xml"));
}

// Accents fold as AnsiUpperCase folds them; bytes above ASCII sort after
// it, and a shorter prefix first.
TEST(SysUtilsText, AnsiCompareTextTable) {
  struct Caso {
    std::string a, b;
    int sinal;
  };
  const Caso casos[] = {
      {"ação", "AÇÃO", 0},
      {"ÿ", "Ÿ", 0},
      {"", "", 0},
      {"", "a", -1},
      {"abc", "ABCD", -1},
      {"Zebra", "árvore", -1},     // Á (C3 81) after every ASCII letter
      {"Éden", "Ediçao", 1},       // É after E
      {"São Paulo/3550308/SP", "SANTOS/3548500/SP", 1},  // Ã (C3 83) after N
      {"×", "÷", -1},              // signs stay as they are: C3 97 before C3 B7
      {std::string("é\xC3", 3), std::string("É\xC3", 3), 0},
      {std::string("a\xC3"), "A", 1},
      {"ÿ", "Ž", -1},              // Ÿ is C5 B8, Ž C5 BD
  };
  for (const Caso& c : casos) {
    const int r = AnsiCompareText(c.a, c.b);
    // Reduces the result to -1, 0 or 1, as the table gives signs. The swapped call below must
    // still return exactly the negated number.
    EXPECT_EQ((r > 0) - (r < 0), c.sinal) << c.a << " | " << c.b;
    EXPECT_EQ(AnsiCompareText(c.b, c.a), -r) << c.a << " | " << c.b;
  }
  // Every pair of a mixed set orders as the upper-cased copies compare.
  const std::vector<std::string> nomes = {"a", "A", "á", "Á", "ab", "aç", "AÇ", "ÿ", "Ÿ", "ß", "z", "Z", "é\xC3", "",
                                          "\xC3", "\xC5\xB8", "ä", "b"};
  // Each text meets all the others in both orders, and itself, so equality and symmetry are
  // covered too.
  for (const std::string& a : nomes) {
    for (const std::string& b : nomes) {
      // std::string compares bytes as unsigned, which puts everything from 80 hex up after ASCII.
      // Its result may have any size, so both sides are reduced to signs.
      const int esperado = AnsiUpperCase(a).compare(AnsiUpperCase(b));
      const int r = AnsiCompareText(a, b);
      EXPECT_EQ((r > 0) - (r < 0), (esperado > 0) - (esperado < 0)) << a << " | " << b;
    }
  }
}

// The comparison without copies orders as the two upper-cased copies do,
// also on broken and mixed texts.
TEST(SysUtilsText, AnsiCompareTextOrdersAsTheUpperCasedCopies) {
  // Whole letters, signs, a three-byte character and stray bytes. Joined at random, a lone C3 or
  // C5 can land before any other piece or at the end, where a comparison that walks both texts
  // could lose step.
  const char* const pecas[] = {"a", "Z", "[", "_", "\xC3\xA9", "\xC3\x89", "\xC3\xBF", "\xC5\xB8", "\xC3\xB7",
                               "\xC3\x97", "\xC3", "\xC5", "\xE2\x82\xAC", "\xFF", " ", "\xC3\xA0"};
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 sorteio(54);
  auto texto = [&] {
    std::string t;
    const int n = static_cast<int>(sorteio() % 6);
    for (int i = 0; i < n; ++i) t += pecas[sorteio() % std::size(pecas)];
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    // Random texts are seldom equal, so every seventh round compares a text with itself.
    const std::string a = texto(), b = i % 7 == 0 ? a : texto();
    // Here the numbers themselves must agree, not just their signs.
    const int esperado = CompareStr(AnsiUpperCase(a), AnsiUpperCase(b));
    ASSERT_EQ(AnsiCompareText(a, b), esperado) << a << " / " << b;
    ASSERT_EQ(AnsiSameText(a, b), esperado == 0) << a << " / " << b;
  }
}

TEST(SysUtilsText, StringReplaceAndQuotes) {
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfReplaceAll), "a,b,c");
  // Without rfReplaceAll, just the first match is replaced.
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", ReplaceFlag::None), "a,b.c");
  EXPECT_EQ(StringReplace("aXbxc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
  // Text already put in is not searched again; otherwise replacing a by aa would never end.
  EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");
  // In place: the same result, and a text without the pattern untouched.
  struct {
    const char *texto, *de, *para, *esperado;
    // The expected return value: whether anything was replaced. An empty pattern counts as no
    // match.
    bool trocou;
  } const emLugar[] = {{"a.b.c", ".", ",", "a,b,c", true}, {"aaa", "a", "aa", "aaaaaa", true},
                       {"<br><br >x", "<br>", ";", ";<br >x", true}, {"abc", "x", "y", "abc", false},
                       {"abc", "", "y", "abc", false}, {"", "a", "b", "", false}};
  for (const auto& c : emLugar) {
    std::string t = c.texto;
    EXPECT_EQ(StringReplaceAllIn(t, c.de, c.para), c.trocou) << c.texto;
    EXPECT_EQ(t, c.esperado) << c.texto;
  }
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(AnsiDequotedStr("\"a\"\"b\"", '"'), "a\"b");
  EXPECT_EQ(AnsiDequotedStr("abc", '"'), "abc");
  // Without a closing quote the text is not treated as quoted and comes back whole.
  EXPECT_EQ(AnsiDequotedStr("\"abc", '"'), "\"abc");
}

struct IntCase {
  const char* text;
  bool ok;
  // Read just when ok is true; the 0 in refused cases is a filler.
  int64_t value;
};

TEST(SysUtilsIntegers, StrToIntTable) {
  // Leading spaces and a sign are accepted, trailing spaces are not. $ and 0x both introduce
  // hexadecimal. The limits are those of 32 bits: 2147483647 passes and one more is refused, while
  // -2147483648 still fits.
  const IntCase cases[] = {
      {"42", true, 42},       {"  -7", true, -7},       {"+5", true, 5},          {"$FF", true, 255},
      {"0x1A", true, 26},     {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"-2147483648", true, -2147483648LL},
      {"4x", false, 0},       {"", false, 0},           {"42 ", false, 0},        {"1.0", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -99, so a call that reports success without storing a value is caught.
    int v = -99;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(StrToInt64("9000000000"), 9000000000LL);
  EXPECT_EQ(StrToIntDef("abc", 3), 3);
  try {
    StrToInt("4x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"4x\" is an invalid integer");
  }
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum: 255 is padded to 00FF, but six digits are not cut to two.
  EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
}

TEST(SysUtilsFloats, StrToFloatUsesOnlyTheDecimalSeparator) {
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  // Spaces are accepted on both sides here, unlike for integers.
  EXPECT_DOUBLE_EQ(StrToFloat(" -2,25 "), -2.25);
  EXPECT_DOUBLE_EQ(StrToFloat("1E3"), 1000);
  EXPECT_DOUBLE_EQ(StrToFloat("1,5e-2"), 0.015);
  double v;
  EXPECT_FALSE(TryStrToFloat("1.5", v));     // '.' is the thousand separator here
  EXPECT_FALSE(TryStrToFloat("1.000,5", v));
  // Only digits count as a number; the C library's own parser would take this word.
  EXPECT_FALSE(TryStrToFloat("inf", v));
  EXPECT_FALSE(TryStrToFloat("", v));
  EXPECT_FALSE(TryStrToFloat("1,5x", v));
  // The same text was refused above; just the settings differ.
  EXPECT_TRUE(TryStrToFloat("1.5", v, TFormatSettings::Invariant()));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7.5), 7.5);
  try {
    StrToFloat("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"abc\" is an invalid float");
  }
}

struct FloatTextCase {
  double value;
  const char* text;
};

TEST(SysUtilsFloats, FloatToStrGeneral15Digits) {
  // The value is rounded to 15 significant digits first, which hides binary noise: 0.1 + 0.2
  // prints as 0,3. A number with 16 digits before the comma no longer fits and turns to exponent
  // form, as does 0.000001, while 0.0001 stays plain.
  const FloatTextCase cases[] = {
      {0, "0"},
      {1.5, "1,5"},
      {-0.25, "-0,25"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3.0, "0,333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1,23456789012346E15"},
      {0.0001, "0,0001"},
      {0.000001, "1E-6"},
      {100, "100"},
      {2.675, "2,675"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
  EXPECT_EQ(FloatToStr(1.5, TFormatSettings::Invariant()), "1.5");
}

TEST(SysUtilsFloats, FloatToStrF) {
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffFixed, 15, 2), "1234,50");
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 2), "1.234,50");
  // The dropped digit is exactly a half and rounds away from zero, .125 to ,13.
  EXPECT_EQ(FloatToStrF(-1234567.125, TFloatFormat::ffNumber, 15, 2), "-1.234.567,13");
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffCurrency, 15, 2), "R$ 1.234,50");
  EXPECT_EQ(FloatToStrF(-3, TFloatFormat::ffCurrency, 15, 2), "-R$ 3,00");
  // The third argument asks for 15 digits in all, one before the comma and 14 after; the last one
  // sets the digits of the exponent.
  EXPECT_EQ(FloatToStrF(100, TFloatFormat::ffExponent, 15, 3), "1,00000000000000E+002");
  EXPECT_EQ(FloatToStrF(0.5, TFloatFormat::ffFixed, 15, 0), "1");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(FloatToStrF(-0.004, TFloatFormat::ffFixed, 15, 2), "0,00");
}

struct MaskCase {
  const char* mask;
  double value;
  const char* text;
};

TEST(SysUtilsFloats, FormatFloatMasks) {
  // 0 forces a digit and # shows one if needed, so "#" turns zero into an empty text and "#.##"
  // turns 0.5 into ,5. Sections split by ; serve positive, negative and zero values; the negative
  // section gets no sign of its own, hence (5,00). The zero section is chosen after rounding:
  // 0.001 under 0.00 becomes zero. An empty mask gives the general form.
  const MaskCase cases[] = {
      {"0.00", 2.675, "2,68"},  // decimal rounding of the 15-digit value, not of the binary one
      {"0.00", 1.005, "1,01"},
      {"0.00", -1.5, "-1,50"},
      {"0.00", -0.001, "0,00"},
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"#,##0.00", 0.5, "0,50"},
      {"#,##0.00", -1234.5, "-1.234,50"},
      {"#.##", 0.5, ",5"},
      {"#.##", 2, "2"},
      {"0.##", 2.1, "2,1"},
      {"000", 7, "007"},
      {"#", 0, ""},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0.000", 1.23456, "1,235"},
      {"R$ #,##0.00", 10, "R$ 10,00"},
      {"'Total: '0.0", 3.14, "Total: 3,1"},
      {"0.00;(0.00)", -5, "(5,00)"},
      {"0.00;(0.00);'zero'", 0, "zero"},
      {"0.00;;'zero'", 0.001, "zero"},
      {"00000000000000", 12345678000195.0, "12345678000195"},
      {"0.00E+00", 12345, "1,23E+04"},
      {"0.0E-0", 0.00012, "1,2E-4"},
      {"", 1.5, "1,5"},
      {"0.00", 1e15, "1000000000000000,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << c.mask << " " << c.value;
  EXPECT_EQ(FormatFloat("0.00", 1234.5, TFormatSettings::Invariant()), "1234.50");
}

TEST(SysUtilsBooleans, DefaultAndConfiguredTexts) {
  // auto makes copies here, although the functions give access to the shared lists themselves; a
  // reference would be emptied by the clear calls below.
  auto savedTrue = TrueBoolStrs();
  auto savedFalse = FalseBoolStrs();
  TrueBoolStrs().clear();
  FalseBoolStrs().clear();
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
  EXPECT_EQ(BoolToStr(true, true), "True");
  EXPECT_TRUE(StrToBool("1"));
  EXPECT_TRUE(StrToBool("-1"));
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_TRUE(StrToBool("true"));
  EXPECT_FALSE(StrToBool("False"));
  bool b;
  // Refused while the lists are empty; the same word, in lower case, is accepted once it is
  // configured.
  EXPECT_FALSE(TryStrToBool("Verdadeiro", b));
  try {
    StrToBool("talvez");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"talvez\" is not a valid boolean.");
  }
  TrueBoolStrs() = {"True", "T", "Verdadeiro", "V", "Ok"};
  FalseBoolStrs() = {"False", "F", "Falso"};
  EXPECT_TRUE(StrToBool("verdadeiro"));
  EXPECT_TRUE(StrToBool("OK"));
  EXPECT_FALSE(StrToBool("f"));
  EXPECT_EQ(BoolToStr(false, true), "False");
  EXPECT_TRUE(StrToBoolDef("x", true));
  // Later tests in the same process use these lists, so they must get back what was there.
  TrueBoolStrs() = savedTrue;
  FalseBoolStrs() = savedFalse;
}

struct FormatCase {
  // Filled while the table is built, so each Format call has run before the first comparison, and
  // one that throws ends the test there.
  std::string result;
  const char* expected;
};

TEST(SysUtilsFormat, Specifiers) {
  // Precision pads integers with zeros, not counting the sign (-007), cuts text (ab) and sets
  // decimals. A star takes its number from the arguments, before the value: {4, 7} gives 7 in a
  // width of 4. An index such as 1: picks the argument, counted from 0. %u reads -1 as 32 unsigned
  // bits, 4294967295.
  const FormatCase cases[] = {
      {Format("%d itens", {3}), "3 itens"},
      {Format("%.5d", {42}), "00042"},
      {Format("%.3d", {-7}), "-007"},
      {Format("%5d|%-5d|", {1, 2}), "    1|2    |"},
      {Format("%x", {255}), "FF"},
      {Format("%.4x", {255}), "00FF"},
      {Format("%s-%s", {"a", std::string("b")}), "a-b"},
      {Format("%.2s", {"abc"}), "ab"},
      {Format("%f", {1.5}), "1,50"},
      {Format("%.3f", {2.0005}), "2,001"},
      {Format("%.0f", {2.5}), "3"},
      {Format("%n", {1234567.5}), "1.234.567,50"},
      {Format("%m", {10.0}), "R$ 10,00"},
      {Format("%1:s %0:s", {"a", "b"}), "b a"},
      {Format("%*d", {4, 7}), "   7"},
      {Format("%.*f", {1, 2.25}), "2,3"},
      {Format("100%%", {}), "100%"},
      {Format("%u", {-1}), "4294967295"},
      {Format("%d", {int64_t(-9000000000)}), "-9000000000"},
      {Format("%s", {'x'}), "x"},
      {Format("%f", {1.5}, TFormatSettings::Invariant()), "1.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected);
}

TEST(SysUtilsFormat, BadFormatsRaiseConvertError) {
  EXPECT_THROW(Format("%d", {"text"}), EConvertError);
  EXPECT_THROW(Format("%s", {1}), EConvertError);
  // Arguments are not converted: the integer 1 is refused where 1.5 is accepted, and %s refuses it
  // as well.
  EXPECT_THROW(Format("%f", {1}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
  EXPECT_THROW(Format("abc%", {}), EConvertError);
  try {
    // The second %d finds no argument left; the message quotes the whole format.
    Format("%d %d", {1});
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Missing argument in format \"%d %d\"");
  }
}
