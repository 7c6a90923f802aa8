#include "foundation/text/VozuUtilStrings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/text/AcentosPelaAnsi.h"

namespace vero::foundation {
namespace {

using Strings = std::vector<std::string>;

// ---- lengths and slices ----

TEST(VozuUtilStrings, CharacterCountsAndSlices) {
  EXPECT_EQ(LengthNativeString("S\xC3\xA3o"), 3);
  EXPECT_EQ(LengthNativeString("\xE2\x82\xAC\xF0\x9F\x98\x80"), 2);
  EXPECT_EQ(LengthNativeString("\x80\x80"), 2);  // stray continuation bytes count one each
  EXPECT_EQ(LengthNativeString("a\xC3"), 2);      // a truncated sequence still counts once
  EXPECT_EQ(LeftStrNativeString("\xC3\xA7\xC3\xA3o", 2), "\xC3\xA7\xC3\xA3");
  EXPECT_EQ(LeftStrNativeString("ab", 5), "ab");
  EXPECT_EQ(LeftStrNativeString("ab", 0), "");
  EXPECT_EQ(RightStrNativeString("\xC3\xA7\xC3\xA3o", 2), "\xC3\xA3o");
  EXPECT_EQ(RightStrNativeString("ab", 5), "ab");
  EXPECT_EQ(RightStrNativeString("ab", -1), "");
  EXPECT_EQ(ByteParaChar(0x141), 'A');
}

// ---- filling and cutting ----

struct PadCase {
  std::string (*fn)(std::string_view, int, char);
  const char* name;
  const char* text;
  int len;
  char fill;
  const char* expected;
};

TEST(VozuUtilStrings, PaddingTable) {
  const PadCase cases[] = {
      {PadLeft, "PadLeft", "12345", 3, ' ', "123"},
      {PadLeft, "PadLeft", "7", 3, '0', "007"},
      {PadLeft, "PadLeft", "S\xC3\xA3o", 5, '.', "..S\xC3\xA3o"},
      {PadLeft, "PadLeft", "S\xC3\xA3o", 2, ' ', "S\xC3\xA3"},
      {PadLeft, "PadLeft", "abc", 0, ' ', ""},
      {PadLeft, "PadLeft", "abc", -3, ' ', ""},
      {PadRight, "PadRight", "S\xC3\xA3o", 4, ' ', "S\xC3\xA3o "},
      {PadRight, "PadRight", "abc", 2, ' ', "ab"},
      {PadRight, "PadRight", "", 3, '-', "---"},
      {PadCenter, "PadCenter", "ab", 5, '*', "*ab**"},
      {PadCenter, "PadCenter", "ab", 6, '*', "**ab**"},
      {PadCenter, "PadCenter", "\xC3\xA7", 3, '*', "*\xC3\xA7*"},
      {PadCenter, "PadCenter", "abcdef", 3, '*', "abc"},
      {PadRightA, "PadRightA", "S\xC3\xA3o", 4, ' ', "S\xC3\xA3o"},
      {PadRightA, "PadRightA", "S\xC3\xA3o", 6, ' ', "S\xC3\xA3o  "},
      {PadRightA, "PadRightA", "S\xC3\xA3o", 2, ' ', "S\xC3"},
      {PadLeftA, "PadLeftA", "S\xC3\xA3o", 5, '0', "0S\xC3\xA3o"},
      {PadLeftA, "PadLeftA", "abc", -1, '0', ""},
      {PadCenterA, "PadCenterA", "\xC3\xA7", 5, '*', "*\xC3\xA7**"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.fn(c.text, c.len, c.fill), c.expected) << c.name << "('" << c.text << "', " << c.len << ")";
}

TEST(VozuUtilStrings, PadSpaceWidensSeparators) {
  EXPECT_EQ(PadSpace("A|B|C", 9, "|"), "A   B   C");
  EXPECT_EQ(PadSpace("A|B|C", 10, "|"), "A   B    C");
  // The surplus goes to the right-hand gaps.
  EXPECT_EQ(PadSpace("A|B|C|D", 12, "|"), "A  B   C   D");
  EXPECT_EQ(PadSpace("A|B|C|D", 13, "|"), "A   B   C   D");
  EXPECT_EQ(PadSpace("A|B|C|D", 14, "|"), "A   B   C    D");
  EXPECT_EQ(PadSpace("Total|9,90", 12, "|", '.'), "Total...9,90");
  // No separator: plain right padding.
  EXPECT_EQ(PadSpace("abc", 5, "|"), "abc  ");
  // The cut comes first: separators beyond nLen do not count.
  EXPECT_EQ(PadSpace("AB|CDEFG|H", 5, "|"), "AB CD");
  // Blanks at the ends are trimmed before spreading, unless asked not to.
  EXPECT_EQ(PadSpace(" A|B ", 6, "|"), "A    B");
  EXPECT_EQ(PadSpace(" A|B ", 6, "|", ' ', false), " A  B ");
  // Characters count, not bytes.
  EXPECT_EQ(PadSpace("\xC3\xA7|x", 4, "|"), "\xC3\xA7  x");
}

TEST(VozuUtilStrings, PadSpaceWithTheFillAsSeparator) {
  // The blanks themselves are the separators; inserted blanks are not.
  EXPECT_EQ(PadSpace("A B C", 9, " "), "A   B   C");
  EXPECT_EQ(PadSpace("A B C", 10, " "), "A   B    C");
  EXPECT_EQ(PadSpace("A-B", 5, "-", '-'), "A---B");
}

TEST(VozuUtilStrings, ZerosAndBlanks) {
  EXPECT_EQ(Poem_Zeros("12345", 3), "123");
  EXPECT_EQ(Poem_Zeros(" 42\t", 5), "00042");
  EXPECT_EQ(Poem_Zeros("", 3), "000");
  EXPECT_EQ(Poem_Zeros(int64_t{42}, 5), "00042");
  EXPECT_EQ(Poem_Zeros(-5, 3), "0-5");
  EXPECT_EQ(Poem_Zeros(12345, 3), "123");
  EXPECT_EQ(Poem_Zeros(int64_t{9223372036854775807}, 20), "09223372036854775807");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
  EXPECT_EQ(Space(-2), "");
  const std::pair<const char*, const char*> zeros[] = {
      {"000", "0"}, {"0012", "12"}, {"", ""}, {"0", "0"}, {"100", "100"}, {"00a0", "a0"}, {" 01", " 01"}};
  for (const auto& [in, out] : zeros) EXPECT_EQ(RemoveZerosEsquerda(in), out) << in;
}

// ---- removal and filters ----

TEST(VozuUtilStrings, RemoveStringAndStrings) {
  EXPECT_EQ(RemoveString("ab", "xabyAbzab"), "xyAbz");
  EXPECT_EQ(RemoveString("aa", "aaa"), "a");
  EXPECT_EQ(RemoveString("", "abc"), "abc");
  // Longest first, so a shorter text inside it does not break it up.
  EXPECT_EQ(RemoveStrings("x<br/>y<br>z", {"<br>", "<br/>"}), "xyz");
  EXPECT_EQ(RemoveStrings("abcabc", {"b", "abc"}), "");
  // A match formed by a removal to the left of the search position stays.
  EXPECT_EQ(RemoveStrings("aabb", {"ab"}), "ab");
  EXPECT_EQ(RemoveStrings("abc", {"", "b"}), "ac");
  EXPECT_EQ(RemoveStrings("abc", {}), "abc");
  EXPECT_EQ(RemoveStrings("", {"a"}), "");
}

TEST(VozuUtilStrings, FiltersTable) {
  const struct {
    std::string (*fn)(std::string_view);
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {OnlyNumber, "OnlyNumber", "12.345-6", "123456"},
      {OnlyNumber, "OnlyNumber", "\xD9\xA3" "1", "1"},  // non-ASCII digits are not digits
      {OnlyAlpha, "OnlyAlpha", "S\xC3\xA3o Paulo", "SoPaulo"},
      {OnlyAlphaNum, "OnlyAlphaNum", "a-1 \xC3\xA7_Z9", "a1Z9"},
      {OnlyCPFCNPJAlphaNum, "OnlyCPFCNPJAlphaNum", "12.abc.345/0001-xy", "12ABC3450001XY"},
      {TiraPontos, "TiraPontos", "(11) 1234-5678 / 1.2,3_x", "1112345678123_x"},
      {RemoverEspacosDuplos, "RemoverEspacosDuplos", "  a   b  ", "a b"},
      {RemoverEspacosDuplos, "RemoverEspacosDuplos", "\ta     b\r\n", "a b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name << "('" << c.in << "')";
  EXPECT_EQ(OnlyCharsInSet("a1b2-3", TSetOfChars("12-")), "12-");
  EXPECT_EQ(OnlyCharsInSet("abz", TSetOfChars().IncludeRange('a', 'b')), "ab");
  EXPECT_EQ(OnlyCharsInSet("\xC3\xA7x", TSetOfChars({'\xC3', 'x'})), "\xC3x");
}

TEST(VozuUtilStrings, TiraAcentosGivesAscii) {
  EXPECT_EQ(TiraAcentos("A\xC3\xA7\xC3\xA3o \xC3\x98re"), "Acao 0re");
  // Every Latin-1 letter of the table, upper half then lower half.
  const std::string upper = VozuStr(
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
      "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF");
  const std::string lower = VozuStr(
      "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
      "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF");
  EXPECT_EQ(TiraAcentos(upper), "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB");
  EXPECT_EQ(TiraAcentos(lower), "aaaaaaaceeeeiiiionooooo/0uuuuyby");
  // Controls other than BS, LF and CR, the upper symbols and the euro become
  // blanks; a character Windows-1252 lacks is dropped.
  EXPECT_EQ(TiraAcentos("a\tb\x01" "c\b\n\r\x7F"), "a b c\b\n\r ");
  EXPECT_EQ(TiraAcentos("\xE2\x82\xAC" "1 \xC2\xA1" "x\xC2\xBA"), " 1  x ");
  EXPECT_EQ(TiraAcentos("x\xE6\x97\xA5y"), "xy");
}

// The direct path gives what the trip through the code page gives: every
// one- and two-byte sequence, every three-byte one, four-byte ones and
// broken ones mixed into text.
TEST(VozuUtilStrings, TiraAcentosDirectAsThroughTheCodePage) {
  std::vector<std::string> textos = {"", "abc", "Ação", "x\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9Dy", "\xC2\x81\xC2\x80",
                                     "\xEF\xBB\xBF{}", "a\xC3", "\xE2\x82", "\xF0\x9F\x98\x80", "\xC5\x93\xC5\xA0"};
  for (int a = 0; a < 256; ++a) {
    textos.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) textos.push_back({'q', static_cast<char>(a), static_cast<char>(b)});
  }
  for (int a = 0xE0; a <= 0xEF; ++a)
    for (int b = 0x80; b <= 0xBF; ++b)
      for (int c = 0x7F; c <= 0xC0; ++c) textos.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
  std::mt19937 g(74);
  for (int i = 0; i < 20000; ++i) {
    std::string t = "Jos\xC3\xA9 ";
    for (int k = static_cast<int>(g() % 8); k > 0; --k) t += static_cast<char>(g() % 2 ? 0x80 + g() % 0x80 : g() % 0x80);
    t += {static_cast<char>(0xF0 + g() % 5), static_cast<char>(0x80 + g() % 0x40), static_cast<char>(0x80 + g() % 0x40),
          static_cast<char>(0x80 + g() % 0x40)};
    textos.push_back(t);
  }
  // Long plain runs (read eight bytes at a time) broken by controls, DEL,
  // tabs, line ends and accented or broken sequences at every offset.
  const char* quebras[] = {"\t", "\x7f", "\x01", "\b", "\n", "\r", "\x1f", "\xC3\xA7", "\xC3", "\x80", "\xE2\x82\xAC"};
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    for (int k = static_cast<int>(g() % 6); k >= 0; --k) {
      for (int n = static_cast<int>(g() % 20); n > 0; --n) t += static_cast<char>(0x20 + g() % 0x5F);
      t += quebras[g() % std::size(quebras)];
    }
    textos.push_back(t);
  }
  for (const std::string& t : textos) ASSERT_EQ(TiraAcentos(t), TiraAcentosPelaAnsi(t)) << t;
}

TEST(VozuUtilStrings, IfEmptyThen) {
  EXPECT_EQ(IfEmptyThen("  ", "x"), "x");
  EXPECT_EQ(IfEmptyThen(" a ", "x"), " a ");
  EXPECT_EQ(IfEmptyThen("", "x"), "x");
  EXPECT_EQ(IfEmptyThen("  ", "x", false), "  ");
}

// ---- classes ----

TEST(VozuUtilStrings, CharacterClasses) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    const bool digit = b >= '0' && b <= '9';
    const bool hexLetter = (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f');
    EXPECT_EQ(CaracterEhLetra(c), letter) << b;
    EXPECT_EQ(CaracterEhNumero(c), digit) << b;
    EXPECT_EQ(CaracterEhLetraOuNumero(c), letter || digit) << b;
    EXPECT_EQ(CaracterEhHexa(c), digit || hexLetter) << b;
    EXPECT_EQ(CaracterEhBinario(c), b == '0' || b == '1') << b;
    EXPECT_EQ(CaracterEhBase64(c), letter || digit || b == '+' || b == '/') << b;
  }
}

TEST(VozuUtilStrings, TextClassesTable) {
  const struct {
    bool (*fn)(std::string_view);
    const char* name;
    const char* in;
    bool out;
  } cases[] = {
      {TextoSoLetras, "TextoSoLetras", "", true},
      {TextoSoLetras, "TextoSoLetras", "abcXYZ", true},
      {TextoSoLetras, "TextoSoLetras", "S\xC3\xA3o", false},
      {TextoSoLetrasNumeros, "TextoSoLetrasNumeros", "", true},
      {TextoSoLetrasNumeros, "TextoSoLetrasNumeros", "a1B2", true},
      {TextoSoLetrasNumeros, "TextoSoLetrasNumeros", "a 1", false},
      {TextoSoDigitos, "TextoSoDigitos", "", false},
      {TextoSoDigitos, "TextoSoDigitos", "0123", true},
      {TextoSoDigitos, "TextoSoDigitos", "12a", false},
      {TextoEhHexa, "TextoEhHexa", "", true},
      {TextoEhHexa, "TextoEhHexa", "09afAF", true},
      {TextoEhHexa, "TextoEhHexa", "0g", false},
      {TextoEhBinario, "TextoEhBinario", "", true},
      {TextoEhBinario, "TextoEhBinario", "0110", true},
      {TextoEhBinario, "TextoEhBinario", "012", false},
      {TextoEhBase64, "TextoEhBase64", "", false},
      {TextoEhBase64, "TextoEhBase64", "QUJD", true},
      {TextoEhBase64, "TextoEhBase64", "QUI=", true},
      {TextoEhBase64, "TextoEhBase64", "QQ==", true},
      {TextoEhBase64, "TextoEhBase64", "Q===", false},
      {TextoEhBase64, "TextoEhBase64", "====", false},
      {TextoEhBase64, "TextoEhBase64", "QU=D", false},
      {TextoEhBase64, "TextoEhBase64", "QUJ", false},
      {TextoEhBase64, "TextoEhBase64", "a+/9QUJD", true},
      {TextoEhBase64, "TextoEhBase64", "QU D", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name << "('" << c.in << "')";
}

// ---- searches ----

TEST(VozuUtilStrings, OccurrencesOverlap) {
  EXPECT_EQ(PosicaoOcorrencia("aa", "aaaa", 1), 1);
  EXPECT_EQ(PosicaoOcorrencia("aa", "aaaa", 2), 2);
  EXPECT_EQ(PosicaoOcorrencia("aa", "aaaa", 3), 3);
  EXPECT_EQ(PosicaoOcorrencia("aa", "aaaa", 4), 0);
  EXPECT_EQ(PosicaoOcorrencia("b", "abcb", 0), 2);
  EXPECT_EQ(PosicaoOcorrencia("B", "abcb", 1), 0);
  EXPECT_EQ(PosicaoUltima("aa", "aaaa"), 3);
  EXPECT_EQ(PosicaoUltima("x", "abc"), 0);
  EXPECT_EQ(PosicaoUltima("/", "a/b/c"), 4);
  EXPECT_EQ(ContarOcorrencias("aaa", "aa"), 2);
  EXPECT_EQ(ContarOcorrencias("a;b;c", ";"), 2);
  EXPECT_EQ(ContarOcorrencias("abc", ""), 0);
  EXPECT_EQ(ContarOcorrencias("", "a"), 0);
}

TEST(VozuUtilStrings, RetornarConteudoEntre) {
  EXPECT_EQ(RetornarConteudoEntre("x<a>1</a>", "<a>", "</a>"), "1");
  EXPECT_EQ(RetornarConteudoEntre("x<a>1</a>", "<a>", "</a>", true), "<a>1</a>");
  EXPECT_EQ(RetornarConteudoEntre("x<a>1", "<a>", "</a>"), "");
  EXPECT_EQ(RetornarConteudoEntre("x<a>1", "<a>", "</a>", true), "");
  EXPECT_EQ(RetornarConteudoEntre("x<a>1</a>", "<b>", "</a>"), "");
  EXPECT_EQ(RetornarConteudoEntre("x<a>1</a>", "", "</a>"), "");
  // The end is searched after the start, not before it.
  EXPECT_EQ(RetornarConteudoEntre("]x[ab]c]", "[", "]"), "ab");
  EXPECT_EQ(RetornarConteudoEntre("<a><a>2</a>", "<a>", "</a>"), "<a>2");
}

TEST(VozuUtilStrings, ListsAndSeparators) {
  EXPECT_TRUE(TextoEmLista("b", {"a", "b"}));
  EXPECT_FALSE(TextoEmLista("B", {"a", "b"}));
  EXPECT_FALSE(TextoEmLista("", {}));
  EXPECT_EQ(AcharSeparador("a,b;c"), ';');
  EXPECT_EQ(AcharSeparador("a,b|c"), ',');
  EXPECT_EQ(AcharSeparador("abc"), ' ');
  EXPECT_EQ(AcharSeparador("a,b|c", "|,"), '|');
  EXPECT_EQ(AcharSeparador("a,b|c", "#"), ' ');
}

TEST(VozuUtilStrings, ContemItemDaLista) {
  const struct {
    const char* text;
    const char* list;
    bool out;
  } cases[] = {
      {"ABC", "|AB|X|", true},    // the text begins with an item
      {"X|ABC", "|AB|", true},    // an entry of the text begins with an item
      {"XAB", "|AB|", false},     // an item inside an entry does not count
      {"AB", "|ABC|", false},
      {"B", "|A|B", false},       // the part after the last '|' is never an item
      {"A", "", false},
      {"A", "||A||", true},
      {"", "|A|", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ContemItemDaLista(c.text, c.list), c.out) << c.text << " in " << c.list;
}

// ---- lines ----

TEST(VozuUtilStrings, AjustaLinhasTable) {
  const struct {
    const char* text;
    int cols;
    int maxLines;
    bool pad;
    const char* out;
  } cases[] = {
      {"abcdef", 4, 0, false, "abcd\nef\n"},
      {"abcdef", 4, 0, true, "abcd\nef  \n"},
      {"", 4, 0, false, "\n"},
      {"", 3, 0, true, "   \n"},
      {"abcdefghij", 4, 2, false, "abcd\nefgh\n"},
      {"ab\r\ncd", 4, 0, false, "ab\ncd\n"},
      {"abcd\nef", 4, 0, false, "abcd\nef\n"},  // a break right after a full line is consumed
      {"a\n\nb", 4, 0, false, "a\n\nb\n"},
      {"abc<b>def", 4, 0, false, "abc<b>\ndef\n"},   // a tag opened at the cut stays whole
      {"ab</b>cd", 4, 0, false, "ab</b>\ncd\n"},     // so does a closing tag
      {"ab\ncd", 0, 0, false, "ab\ncd\n"},           // no width: only the breaks split
  };
  for (const auto& c : cases)
    EXPECT_EQ(AjustaLinhas(c.text, c.cols, c.maxLines, c.pad), c.out) << "'" << c.text << "' / " << c.cols;
}

TEST(VozuUtilStrings, QuebraLinhasTable) {
  const struct {
    const char* text;
    int cols;
    char brk;
    const char* out;
  } cases[] = {
      {"aaa bbb ccc", 7, ' ', "aaa bbb \r\nccc"},
      {"aaaa bbbb", 7, ' ', "aaaa \r\nbbbb"},
      {"abcdefghij", 4, ' ', "abcd\r\nefgh\r\nij"},
      {"ab\ncd ef", 10, ' ', "ab\r\ncd ef"},
      {"abc\n\ndef", 3, ' ', "abc\r\n\r\ndef"},
      {"a,b,c", 2, ',', "a,\r\nb,\r\nc"},
      {"x y", 0, ' ', "x y"},
      {"x\r\ny", 0, ' ', "x\r\ny"},
      // Characters count once each: the line is cut in Windows-1252.
      {"a\xC3\xA7\xC3\xA3o a\xC3\xA7\xC3\xA3o", 4, ' ', "a\xC3\xA7\xC3\xA3o \r\na\xC3\xA7\xC3\xA3o"},
      {"", 5, ' ', ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuebraLinhas(c.text, c.cols, c.brk), c.out) << "'" << c.text << "' / " << c.cols;
}

TEST(VozuUtilStrings, LineBreakEnds) {
  EXPECT_EQ(RemoverQuebraLinhaFinal("a\r\n", ""), "a");
  EXPECT_EQ(RemoverQuebraLinhaFinal("a\r\n\r\n", ""), "a\r\n");
  EXPECT_EQ(RemoverQuebraLinhaFinal("a\n", ""), "a\n");
  EXPECT_EQ(RemoverQuebraLinhaFinal("a|", "|"), "a");
  EXPECT_EQ(RemoverQuebraLinhaFinal("|", "||"), "|");
  EXPECT_EQ(ChangeLineBreak("a\r\nb\rc"), "a;b;c");
  EXPECT_EQ(ChangeLineBreak("a\nb\r\n", "<br>"), "a<br>b<br>");
  EXPECT_EQ(ChangeLineBreak("a\r\nb\rc", "\n"), "a\nb\nc");
  EXPECT_EQ(ChangeLineBreak(" \r\n "), " \r\n ");
  EXPECT_EQ(ChangeLineBreak("\r\r\n", "|"), "\r\r\n");
  // LF CR is two breaks, CR CR LF too; a break at either end; no break left.
  const struct {
    const char* texto;
    const char* quebra;
    const char* esperado;
  } casos[] = {
      {"a\n\rb", "|", "a||b"},        {"a\r\r\nb", "|", "a||b"}, {"\ra\r", "|", "|a|"},
      {"<a>\r\n<b/>\n</a>", "", "<a><b/></a>"}, {"a\r\n\r\nb", "\r\n", "a\r\n\r\nb"},
  };
  for (const auto& c : casos) EXPECT_EQ(ChangeLineBreak(c.texto, c.quebra), c.esperado) << c.texto;
}

TEST(VozuUtilStrings, RemoverLinhasVazias) {
  Strings lines{"a", "", " \t", "b", "\r", " c "};
  RemoverLinhasVazias(lines);
  EXPECT_EQ(lines, (Strings{"a", "b", " c "}));
}

// ---- splitting ----

TEST(VozuUtilStrings, DividirTextoEmListaAppendsStrictPieces) {
  Strings list{"before"};
  EXPECT_EQ(DividirTextoEmLista("a, b;\"c;d\";\"e\"\"f\";", ';', list, '"'), 4);
  EXPECT_EQ(list, (Strings{"before", "a, b", "c;d", "e\"f", ""}));
  EXPECT_EQ(DividirTextoEmLista("", ';', list, '"'), 0);
  EXPECT_EQ(list.size(), 5u);
}

TEST(VozuUtilStrings, DividirTextoEmArrayTable) {
  const struct {
    char delim;
    const char* text;
    Strings out;
  } cases[] = {
      {';', "a;;b", {"a", "", "b"}},
      {';', " a ; b ", {" a ", " b "}},
      {';', ";", {"", ""}},
      {'|', "\"ab\"c|d", {"ab", "c", "d"}},  // text after a closing quote starts the next piece
      {';', "\"ab;c", {"ab;c"}},             // an unclosed quote runs to the end
      {';', "\"\"", {""}},
      {';', "x\"y\";z", {"x\"y\"", "z"}},     // a quote inside a piece is an ordinary byte
      {';', "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DividirTextoEmArray(c.delim, c.text), c.out) << c.text;
}

TEST(VozuUtilStrings, SepararTextoEmListaSkipsBlanksAfterDelimiters) {
  Strings list{"old"};
  SepararTextoEmLista("a; b;\t \"c;d\";\"e\"\"f\"", list, '"', ';');
  EXPECT_EQ(list, (Strings{"a", "b", "c;d", "e\"f"}));
  SepararTextoEmLista(" a ;b;", list, '"', ';');
  EXPECT_EQ(list, (Strings{" a ", "b", ""}));
  SepararTextoEmLista("", list, '"', ';');
  EXPECT_TRUE(list.empty());
}

TEST(VozuUtilStrings, DividirForaDeAspasKeepsQuotedDelimiters) {
  const struct {
    const char* texto;
    Strings partes;
  } casos[] = {
      {"", {""}},
      {"a;b", {"a", "b"}},
      {"a;", {"a", ""}},
      {"\"x;y\" <a>; b", {"\"x;y\" <a>", " b"}},
      {"\"x;y <a>\";\"\"", {"\"x;y <a>\"", "\"\""}},
      // An unclosed quote keeps the rest together.
      {"a;\"b;c", {"a", "\"b;c"}},
  };
  for (const auto& c : casos) EXPECT_EQ(DividirForaDeAspas(c.texto, ';'), c.partes) << c.texto;
}

}  // namespace
}  // namespace vero::foundation
