/*
 * Checks TStringList through its public calls: delimited and line text in both directions,
 * name=value lookups, sorted insertion, sorting, index errors, copying and files. Most tests build
 * a list with FromLines or Add, change it, and compare ToLines with a plain vector, so content and
 * order are checked at once. Settings such as Sorted, Duplicates and StrictDelimiter change what
 * later calls do, so the order of calls within a test matters. Expected errors are mostly compared
 * as text through MessageOf. The file tests work in a sandbox folder and compare raw bytes.
 */
#include "foundation/runtime/StringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::rtl;

namespace {

using Lines = std::vector<std::string>;

// Reads by position through Count and operator[], so the vector shows the order the list has now,
// whether sorted or as added.
Lines ToLines(const TStringList& list) {
  Lines out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// Adds to a default list, which is unsorted, so order and repeated lines are kept. Tests that need
// sorting switch it on afterwards, and the lines already there are then put in order.
TStringList FromLines(const Lines& lines) {
  TStringList list;
  for (const auto& s : lines) list.Add(s);
  return list;
}

// Binary mode keeps CR and LF apart on platforms that would translate them; without it the
// line-end checks would prove nothing. A file that cannot be opened reads as "".
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using TempDir = vero::testsupport::TToolSandbox;

// Turns the outcome of a call into text, so one EXPECT_EQ checks both that it threw and what it
// said. Anything not derived from Exception passes through and fails the test. The marker returned
// when nothing is thrown matches none of the expected messages.
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "<no exception>";
}

// ---- DelimitedText / CommaText ----

struct WriteCase {
  Lines lines;
  bool strict;
  // The expected DelimitedText; for cases that are not strict it is the expected CommaText as
  // well.
  std::string comma;
};

class DelimitedTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(DelimitedTextWrite, QuotesWhatTheRunTimeQuotes) {
  const auto& c = GetParam();
  TStringList list = FromLines(c.lines);
  list.SetStrictDelimiter(c.strict);
  EXPECT_EQ(list.DelimitedText(), c.comma);
  // CommaText ignores the strict setting, so strict cases cannot share the expectation: {"a b",
  // "c"} is a b,c when strict, but CommaText still quotes the first item.
  if (!c.strict) {
    EXPECT_EQ(list.CommaText(), c.comma);
  }
}

// A lone empty line is written as two quotes, which keeps it apart from an empty list, while an
// empty line between others stays bare: a,,b. Strict mode stops spaces from forcing quotes, but
// the delimiter, the quote character and a NUL still do. The NUL case gives explicit lengths, 3 in
// and 5 out, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedTextWrite,
    ::testing::Values(WriteCase{{}, false, ""}, WriteCase{{"a", "b"}, false, "a,b"},
                      WriteCase{{"a b", "c"}, false, "\"a b\",c"}, WriteCase{{"a\"b"}, false, "\"a\"\"b\""},
                      WriteCase{{""}, false, "\"\""}, WriteCase{{"a", "", "b"}, false, "a,,b"},
                      WriteCase{{"a,b"}, false, "\"a,b\""}, WriteCase{{"tab\there"}, false, "\"tab\there\""},
                      WriteCase{{"a b", "c"}, true, "a b,c"}, WriteCase{{"a,b"}, true, "\"a,b\""},
                      WriteCase{{"x\"y z"}, true, "\"x\"\"y z\""},
                      WriteCase{{std::string("a\0b", 3)}, true, std::string("\"a\0b\"", 5)}));

TEST(StringList, CommaTextIsNeverStrict) {
  TStringList list = FromLines({"a b", "c"});
  list.SetStrictDelimiter(true);
  EXPECT_EQ(list.CommaText(), "\"a b\",c");
  EXPECT_EQ(list.DelimitedText(), "a b,c");
  // Reading CommaText must leave the strict flag as it was set, even though it does not follow it.
  EXPECT_TRUE(list.StrictDelimiter());
}

struct ReadCase {
  std::string text;
  bool strict;
  Lines lines;
};

class CommaTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CommaTextRead, SplitsAsTheRunTimeSplits) {
  const auto& c = GetParam();
  TStringList list;
  list.SetStrictDelimiter(c.strict);
  // A line put in beforehand shows that SetCommaText replaces the content instead of appending;
  // for the empty text the list must end up empty.
  list.Add("old");
  list.SetCommaText(c.text);
  EXPECT_EQ(ToLines(list), c.lines) << "text: " << c.text;
}

// When not strict, a space or tab ends an item just as a comma does, so a b,c gives three items,
// and spaces around a comma are dropped. A trailing comma still adds an empty item. A closing
// quote ends its item even with no delimiter after it: "a"b,c gives a, b and c. An unclosed quote
// runs to the end of the text, and a doubled quote inside it still counts as one. Strict mode
// splits at the delimiter alone and keeps the spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaTextRead,
    ::testing::Values(ReadCase{"", false, {}}, ReadCase{"a,b,c", false, {"a", "b", "c"}},
                      ReadCase{"a b,c", false, {"a", "b", "c"}}, ReadCase{"  a , b  ", false, {"a", "b"}},
                      ReadCase{"\"a b\",c", false, {"a b", "c"}}, ReadCase{"\"a\"\"b\"", false, {"a\"b"}},
                      ReadCase{"a,", false, {"a", ""}}, ReadCase{"a,,b", false, {"a", "", "b"}},
                      ReadCase{",a", false, {"", "a"}}, ReadCase{"\"\"", false, {""}},
                      ReadCase{"\"sem fim", false, {"sem fim"}}, ReadCase{"\"a\"b,c", false, {"a", "b", "c"}},
                      ReadCase{"\"x\"\"", false, {"x\""}}, ReadCase{"a, ", false, {"a", ""}},
                      ReadCase{"\"a b\" c", false, {"a b", "c"}}, ReadCase{"a\tb", false, {"a", "b"}},
                      ReadCase{"a b,c", true, {"a b", "c"}}, ReadCase{" a ,b", true, {" a ", "b"}},
                      ReadCase{"a,\"b,c\",d", true, {"a", "b,c", "d"}}));

TEST(StringList, DelimitedTextUsesItsOwnDelimiterAndQuote) {
  TStringList list;
  list.SetDelimiter(';');
  list.SetQuoteChar('\'');
  list.SetStrictDelimiter(true);
  list.SetDelimitedText("um;'dois;tres';'it''s'");
  EXPECT_EQ(ToLines(list), (Lines{"um", "dois;tres", "it's"}));
  // Writing gives back the text that was read: um needs no quotes, the second item holds the
  // delimiter, and the third holds the quote character, which is doubled.
  EXPECT_EQ(list.DelimitedText(), "um;'dois;tres';'it''s'");
  // CommaText always uses ',' and '"' and leaves the settings as they were.
  EXPECT_EQ(list.CommaText(), "um,dois;tres,it's");
  EXPECT_EQ(list.Delimiter(), ';');
  EXPECT_EQ(list.QuoteChar(), '\'');
}

// Each line here needs different care: an inner space, an empty line, a quote, a comma, and outer
// spaces, which reading would drop if " h " were written without quotes.
TEST(StringList, CommaTextRoundTrips) {
  const Lines lines{"a", "b c", "", "d\"e", "f,g", " h "};
  TStringList list = FromLines(lines);
  TStringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(ToLines(back), lines);
}

// ---- Text ----

struct TextCase {
  std::string text;
  Lines lines;
};

class TextRead : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRead, SplitsOnAnyLineEnd) {
  TStringList list;
  list.SetText(GetParam().text);
  EXPECT_EQ(ToLines(list), GetParam().lines);
}

// CR LF counts as one line end, but LF CR counts as two, so "\n\r" gives two empty lines. A line
// end closes its line and does not open another: "a\r\n" is one line, and "a\r\n\r\n" is a plus
// one empty line.
INSTANTIATE_TEST_SUITE_P(Cases, TextRead,
                         ::testing::Values(TextCase{"", {}}, TextCase{"a", {"a"}}, TextCase{"a\r\n", {"a"}},
                                           TextCase{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                                           TextCase{"a\r\n\r\n", {"a", ""}}, TextCase{"\n\r", {"", ""}},
                                           TextCase{"a\n\nb", {"a", "", "b"}}));

TEST(StringList, TextEndsEveryLineWithTheLineBreak) {
  TStringList list = FromLines({"a", "b"});
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
  list.SetLineBreak("\n");
  EXPECT_EQ(list.Text(), "a\nb\n");
  EXPECT_EQ(TStringList().Text(), "");
}

// With another line break set, LF is ordinary content and stays inside the second line. The last
// "|" closes that line without adding an empty third one.
TEST(StringList, OtherLineBreakSplitsOnlyOnItself) {
  TStringList list;
  list.SetLineBreak("|");
  list.SetText("a|b\nc|");
  EXPECT_EQ(ToLines(list), (Lines{"a", "b\nc"}));
}

// ---- name=value ----

TEST(StringList, NamesAndValues) {
  TStringList list = FromLines({"Nome=Joao", "sem separador", "Idade=3=4", "Vazio="});
  EXPECT_EQ(list.Names(0), "Nome");
  EXPECT_EQ(list.Names(1), "");
  EXPECT_EQ(list.ValueFromIndex(1), "sem separador");  // the run time gives the whole line
  // The split is at the first separator, so later ones belong to the value.
  EXPECT_EQ(list.ValueFromIndex(2), "3=4");
  EXPECT_EQ(list.Values("idade"), "3=4");
  // A missing name and an empty value both read as "". IndexOfName tells them apart: -1 for a
  // missing name, 3 for Vazio.
  EXPECT_EQ(list.Values("Falta"), "");
  EXPECT_EQ(list.IndexOfName("NOME"), 0);
  // A line without a separator has no name, so searching for its whole text as a name finds
  // nothing.
  EXPECT_EQ(list.IndexOfName("sem separador"), -1);
  EXPECT_EQ(list.IndexOfName("Vazio"), 3);

  list.SetValues("nome", "Maria");  // replaced in place, with the name as given
  EXPECT_EQ(list[0], "nome=Maria");
  // A name not yet in the list is appended as a new line.
  list.SetValues("Novo", "1");
  EXPECT_EQ(list[list.Count() - 1], "Novo=1");
  list.SetValues("Idade", "");  // an empty value still leaves "name="
  EXPECT_EQ(ToLines(list), (Lines{"nome=Maria", "sem separador", "Idade=", "Vazio=", "Novo=1"}));
  list.SetValueFromIndex(3, "x");
  EXPECT_EQ(list[3], "Vazio=x");
  list.SetValueFromIndex(2, "");  // here an empty value deletes the line
  EXPECT_EQ(ToLines(list), (Lines{"nome=Maria", "sem separador", "Vazio=x", "Novo=1"}));
}

TEST(StringList, OtherNameValueSeparator) {
  TStringList list = FromLines({"Content-Type: text/xml"});
  list.SetNameValueSeparator(':');
  EXPECT_EQ(list.Names(0), "Content-Type");
  // The space after the colon is part of the value; nothing is trimmed.
  EXPECT_EQ(list.Values("content-type"), " text/xml");
}

// One setting governs both searches, by name and by whole line.
TEST(StringList, CaseSensitiveNames) {
  TStringList list = FromLines({"Chave=1"});
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOfName("chave"), -1);
  EXPECT_EQ(list.IndexOf("chave=1"), -1);
  EXPECT_EQ(list.IndexOf("Chave=1"), 0);
}

// The accented letters take two bytes each in UTF-8, so folding ASCII alone would not find this
// line.
TEST(StringList, CaseInsensitiveCoversAccentedLetters) {
  TStringList list = FromLines({"Ação"});
  EXPECT_EQ(list.IndexOf("AÇÃO"), 0);
}

// ---- sorted lists ----

TEST(StringList, SortedAddPlacesAndRefusesByRule) {
  TStringList list;
  // With sorting on, Add looks for the place itself. Case is ignored: by bytes, Banana would come
  // before abacate.
  list.SetSorted(true);
  for (const char* s : {"pera", "Banana", "abacate", "uva"}) list.Add(s);
  EXPECT_EQ(ToLines(list), (Lines{"abacate", "Banana", "pera", "uva"}));

  EXPECT_EQ(list.Add("BANANA"), 1);  // dupIgnore: the existing index
  EXPECT_EQ(list.Count(), 4);

  list.SetDuplicates(TDuplicates::dupError);
  EXPECT_EQ(MessageOf([&] { list.Add("Pera"); }), "String list does not allow duplicates");
  EXPECT_EQ(list.Count(), 4);

  list.SetDuplicates(TDuplicates::dupAccept);
  // The equal line pera stood at 2, and the new one takes that position, ahead of it.
  EXPECT_EQ(list.Add("PERA"), 2);
  EXPECT_EQ(list.Count(), 5);

  // Placing or overwriting a line by position could break the order, so a sorted list refuses
  // both.
  EXPECT_EQ(MessageOf([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted list");
  EXPECT_EQ(MessageOf([&] { list.SetStrings(0, "x"); }), "Operation not allowed on sorted list");
}

TEST(StringList, FindGivesFirstOfEqualsWhenDuplicatesAccepted) {
  TStringList list;
  list.SetDuplicates(TDuplicates::dupAccept);
  list.SetSorted(true);
  // Sorted, this is a at 0, five times b at 1 to 5, and c at 6. Find must give the start of the
  // run, 1, and not whichever b a binary search meets first.
  for (const char* s : {"b", "a", "b", "b", "b", "c", "b"}) list.Add(s);
  int index = -1;
  EXPECT_TRUE(list.Find("b", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find("bb", index));
  EXPECT_EQ(index, 6);  // where it would go
  EXPECT_FALSE(list.Find("0", index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(list.IndexOf("c"), 6);
  EXPECT_EQ(list.IndexOf("d"), -1);

  TStringList unsorted = FromLines({"a"});
  // Find depends on the order and refuses an unsorted list; IndexOf works on both kinds.
  EXPECT_EQ(MessageOf([&] { unsorted.Find("a", index); }), "Cannot use find on unsorted list");
  EXPECT_EQ(unsorted.IndexOf("A"), 0);
}

TEST(StringList, CaseSensitivityChangesTheOrder) {
  TStringList list = FromLines({"b", "a", "B"});
  list.SetDuplicates(TDuplicates::dupAccept);
  list.SetCaseSensitive(true);
  list.SetSorted(true);
  EXPECT_EQ(ToLines(list), (Lines{"B", "a", "b"}));
  list.SetCaseSensitive(false);  // re-sorted
  // Just the first line is checked, because B and b are now equal and either may come first.
  EXPECT_EQ(list[0], "a");
}

TEST(StringList, SortMatchesAReferenceSortOnRandomLists) {
  std::mt19937 rng(42);
  for (int round = 0; round < 50; ++round) {
    Lines lines;
    int n = static_cast<int>(rng() % 60);
    // One lower-case letter and one digit: ignoring case then gives the same order as comparing
    // bytes, so std::sort can serve as the reference. Equal lines are identical, so their relative
    // order cannot show.
    for (int i = 0; i < n; ++i) lines.push_back(std::string(1, static_cast<char>('a' + rng() % 8)) + std::to_string(rng() % 5));
    TStringList list = FromLines(lines);
    list.Sort();
    Lines expected = lines;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(ToLines(list), expected);
  }
}

TEST(StringList, CustomSortSeesPositions) {
  TStringList list = FromLines({"ccc", "a", "bb", "dddd", ""});
  // The callback gets positions, not texts, and must read the lines from the list it is handed.
  // The five lengths differ, so there are no ties.
  list.CustomSort([](TStringList& l, int i, int j) {
    return static_cast<int>(l[i].size()) - static_cast<int>(l[j].size());
  });
  EXPECT_EQ(ToLines(list), (Lines{"", "a", "bb", "ccc", "dddd"}));
  EXPECT_FALSE(list.Sorted());
}

TEST(StringList, ObjectsFollowTheirLines) {
  int one = 1, two = 2;
  TStringList list;
  list.AddObject("z", &one);
  list.AddObject("a", &two);
  // The sort must move each pointer with its line: a takes &two to 0 and z takes &one to 1.
  list.Sort();
  EXPECT_EQ(list.Objects(0), &two);
  EXPECT_EQ(list.IndexOfObject(&one), 1);
  TStringList copy;
  copy.AddStrings(list);
  EXPECT_EQ(copy.Objects(1), &one);
}

// ---- indexes and edits ----

TEST(StringList, IndexOutOfBounds) {
  TStringList list = FromLines({"a"});
  EXPECT_EQ(MessageOf([&] { list.Strings(1); }), "List index (1) out of bounds");
  EXPECT_EQ(MessageOf([&] { list.Delete(-1); }), "List index (-1) out of bounds");
  EXPECT_EQ(MessageOf([&] { list.Insert(3, "x"); }), "List index (3) out of bounds");
  EXPECT_THROW(list.Objects(2), EListError);
  list.Insert(1, "b");  // at the end is fine
  list.Insert(0, "c");
  // The list is c, a, b at this point, so deleting index 1 removes a.
  list.Delete(1);
  EXPECT_EQ(ToLines(list), (Lines{"c", "b"}));
  list.Exchange(0, 1);
  EXPECT_EQ(ToLines(list), (Lines{"b", "c"}));
}

TEST(StringList, CopyTakesEverythingAssignTakesLinesAndTextSettings) {
  TStringList list;
  list.SetSorted(true);
  list.SetDelimiter(';');
  list.Add("b");
  list.Add("a");
  TStringList copy(list);
  EXPECT_TRUE(copy.Sorted());
  EXPECT_EQ(ToLines(copy), (Lines{"a", "b"}));
  copy.AddStrings(copy);  // onto itself, ignored as duplicates
  EXPECT_EQ(copy.Count(), 2);

  TStringList target = FromLines({"old"});
  target.Assign(list);
  // Assign brings the lines and the delimiter but leaves the target's own Sorted setting, here
  // off.
  EXPECT_FALSE(target.Sorted());
  EXPECT_EQ(target.Delimiter(), ';');
  target.Add("0");  // unsorted: appended
  EXPECT_EQ(ToLines(target), (Lines{"a", "b", "0"}));

  TStringList sortedTarget;
  sortedTarget.SetSorted(true);
  sortedTarget.Assign(FromLines({"z", "y", "z"}));  // through Add: sorted, duplicate ignored
  EXPECT_EQ(ToLines(sortedTarget), (Lines{"y", "z"}));
}

// ---- files ----

TEST(StringList, SaveWritesCrLfAndLoadReadsAnyLineEnd) {
  TempDir dir;
  auto file = dir.Dir() / "lista.txt";
  TStringList list = FromLines({"um", "", "três"});
  list.SaveToFile(file.string());
  EXPECT_EQ(ReadBytes(file), "um\r\n\r\ntrês\r\n");

  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // LoadFromFile opens it. They mix LF and CR, and the last line has no end.
  std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFprimeira\nsegunda\rterceira";
  TStringList back;
  back.Add("antiga");
  back.LoadFromFile(file.string());
  EXPECT_EQ(ToLines(back), (Lines{"primeira", "segunda", "terceira"}));
  // The byte order mark goes back where it was found.
  EXPECT_TRUE(back.WriteBOM());
  back.SaveToFile(file.string());
  EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBFprimeira\r\nsegunda\r\nterceira\r\n");
}

TEST(StringList, FileErrors) {
  TempDir dir;
  std::string missing = dir / "nao-existe.txt";
  TStringList list;
  try {
    list.LoadFromFile(missing);
    // Without this, a load that does not throw would pass unnoticed.
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Unable to open file \"" + missing + "\"");
  }
  // Saving does not create a missing folder; it fails, with the path as given in the message.
  std::string bad = (dir.Dir() / "sem-pasta" / "x.txt").string();
  try {
    list.SaveToFile(bad);
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + bad + "\"");
  }
}

}  // namespace
