// The public QR object: setters, quiet zone, sizes, failures, and symbols of
// every mode read back by zbarimg.

#include "foundation/qr/DelphiZXingQRCode.h"

#include <gtest/gtest.h>

#include <string>

#include "QRTestImage.h"

namespace vero::foundation {
namespace {

using qrtest::DecodeWithZbar;
using qrtest::TTempPng;
using qrtest::WriteSymbolPng;

std::u16string Repeat(std::u16string_view unit, int count) {
  std::u16string s;
  for (int i = 0; i < count; ++i) s += unit;
  return s;
}

// Digits 0..9 repeated up to length.
std::u16string Digits(int length) {
  std::u16string s;
  for (int i = 0; i < length; ++i) s += static_cast<char16_t>(u'0' + i % 10);
  return s;
}

// Widens char by char without decoding, which is right for ASCII text only.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// Counts the dark modules of the whole image, quiet zone included.
int CountDark(const TDelphiZXingQRCode& qr) {
  int dark = 0;
  // The loops run two modules past each edge, so a coordinate outside the image that is reported
  // dark raises the count.
  for (int row = -2; row < qr.GetRowCount() + 2; ++row)
    for (int column = -2; column < qr.GetColumnCount() + 2; ++column)
      if (qr.IsDarkModule(row, column)) ++dark;
  return dark;
}

// Takes the image as square with the row count as its side. png must live until zbarimg has
// finished, since its destructor removes the file.
std::string Decode(const TDelphiZXingQRCode& qr, bool& ok) {
  TTempPng png;
  // The object's own quiet zone is part of the image.
  WriteSymbolPng(png.Path(), qr.GetRowCount(), [&](int row, int column) { return qr.IsDarkModule(row, column); });
  return DecodeWithZbar(png.Path(), ok);
}

TEST(TDelphiZXingQRCode, StartsWithoutSymbol) {
  TDelphiZXingQRCode qr;
  EXPECT_EQ(qr.GetEncodingMode(), 0);
  EXPECT_EQ(qr.GetMarginModules(), 4);
  EXPECT_TRUE(qr.GetContent().empty());
  EXPECT_EQ(qr.GetRowCount(), 0);
  EXPECT_EQ(qr.GetColumnCount(), 0);
  EXPECT_FALSE(qr.IsDarkModule(0, 0));
  // With the default margin of 4, this is where the first module of a symbol would be.
  EXPECT_FALSE(qr.IsDarkModule(4, 4));
}

TEST(TDelphiZXingQRCode, QuietZoneAndCorners) {
  TDelphiZXingQRCode qr;
  qr.SetContent(u"HELLO");
  // Version 1 has 21 modules a side, plus 4 of quiet zone on both sides: 21 + 2 * 4 = 29.
  ASSERT_EQ(qr.GetRowCount(), 29);
  EXPECT_EQ(qr.GetColumnCount(), 29);
  EXPECT_TRUE(qr.IsDarkModule(4, 4));     // top-left finder corner
  // The symbol spans rows and columns 4..24, so 24 - 20 is its first column.
  EXPECT_TRUE(qr.IsDarkModule(24, 24 - 20));  // bottom-left finder corner
  EXPECT_TRUE(qr.IsDarkModule(4, 24));    // top-right finder corner
  EXPECT_FALSE(qr.IsDarkModule(0, 0));
  EXPECT_FALSE(qr.IsDarkModule(-1, 5));
  EXPECT_FALSE(qr.IsDarkModule(5, -1));
  EXPECT_FALSE(qr.IsDarkModule(3, 4));    // quiet zone next to the finder
  EXPECT_FALSE(qr.IsDarkModule(4, 3));
  EXPECT_FALSE(qr.IsDarkModule(25, 25));  // quiet zone past the symbol
  EXPECT_FALSE(qr.IsDarkModule(29, 29));
  EXPECT_FALSE(qr.IsDarkModule(1000, 4));
  // The dark module of every symbol: column 8, row height - 8.
  EXPECT_TRUE(qr.IsDarkModule(4 + 21 - 8, 4 + 8));
}

TEST(TDelphiZXingQRCode, MarginOneAsTheCallersUseIt) {
  TDelphiZXingQRCode qr;
  qr.SetEncodingMode(0);
  qr.SetMarginModules(1);
  qr.SetContent(u"12345");
  // 21 + 2 * 1 = 23.
  EXPECT_EQ(qr.GetRowCount(), 23);
  EXPECT_TRUE(qr.IsDarkModule(1, 1));
  EXPECT_FALSE(qr.IsDarkModule(0, 1));
  bool ok = false;
  EXPECT_EQ(Decode(qr, ok), "12345");
  EXPECT_TRUE(ok);
}

// A setter that changes its value drops both the symbol and the text, while setting the same value
// keeps them. Callers therefore set mode and margin first and the content last.
TEST(TDelphiZXingQRCode, ChangingModeOrMarginClearsTheSymbol) {
  TDelphiZXingQRCode qr;
  qr.SetContent(u"ABC");
  ASSERT_EQ(qr.GetRowCount(), 29);

  qr.SetEncodingMode(0);  // same value: nothing happens
  EXPECT_EQ(qr.GetRowCount(), 29);
  EXPECT_EQ(qr.GetContent(), u"ABC");

  qr.SetEncodingMode(2);
  EXPECT_EQ(qr.GetEncodingMode(), 2);
  EXPECT_EQ(qr.GetRowCount(), 0);
  EXPECT_EQ(qr.GetColumnCount(), 0);
  EXPECT_TRUE(qr.GetContent().empty());
  // The count looks beyond the zero size, so modules left over from the old symbol would show.
  EXPECT_EQ(CountDark(qr), 0);

  qr.SetContent(u"ABC");
  ASSERT_EQ(qr.GetRowCount(), 29);
  qr.SetMarginModules(4);  // same value
  EXPECT_EQ(qr.GetRowCount(), 29);
  qr.SetMarginModules(2);
  EXPECT_EQ(qr.GetMarginModules(), 2);
  EXPECT_EQ(qr.GetRowCount(), 0);
  EXPECT_TRUE(qr.GetContent().empty());
  EXPECT_EQ(CountDark(qr), 0);

  // Mode 2 and margin 2 are both in force now: 21 + 2 * 2 = 25.
  qr.SetContent(u"ABC");
  EXPECT_EQ(qr.GetRowCount(), 25);
}

TEST(TDelphiZXingQRCode, OutOfRangeValuesAreIgnored) {
  TDelphiZXingQRCode qr;
  qr.SetContent(u"ABC");
  // A rejected margin leaves the old one in place and does not clear the symbol either, so the row
  // count stays 29.
  for (int margin : {-1, 101, -1000}) {
    qr.SetMarginModules(margin);
    EXPECT_EQ(qr.GetMarginModules(), 4);
    EXPECT_EQ(qr.GetRowCount(), 29);
  }
  // One past mode 5, the highest that these tests use.
  qr.SetEncodingMode(6);
  EXPECT_EQ(qr.GetEncodingMode(), 0);
  EXPECT_EQ(qr.GetRowCount(), 29);

  // Both ends of the range, 0 and 100, are accepted. Each change clears the content, so it is set
  // again before the sizes are read: 21 + 0 = 21 and 21 + 2 * 100 = 221.
  qr.SetMarginModules(100);
  qr.SetMarginModules(0);
  qr.SetContent(u"ABC");
  EXPECT_EQ(qr.GetRowCount(), 21);
  EXPECT_TRUE(qr.IsDarkModule(0, 0));
  qr.SetMarginModules(100);
  qr.SetContent(u"ABC");
  EXPECT_EQ(qr.GetRowCount(), 221);
  EXPECT_TRUE(qr.IsDarkModule(100, 100));
}

TEST(TDelphiZXingQRCode, EmptyTextAfterAText) {
  // Automatic mode: a byte segment holding only the byte-order mark.
  TDelphiZXingQRCode automatic;
  // X also gives 29 rows, so the decoded bytes, not the size, show that the empty text has
  // replaced it.
  automatic.SetContent(u"X");
  automatic.SetContent(u"");
  ASSERT_EQ(automatic.GetRowCount(), 29);
  bool ok = false;
  EXPECT_EQ(Decode(automatic, ok), "\xEF\xBB\xBF");

  // UTF-8 without mark: an empty byte segment, still a version 1 symbol.
  TDelphiZXingQRCode plain;
  plain.SetEncodingMode(5);
  plain.SetContent(u"X");
  plain.SetContent(u"");
  ASSERT_EQ(plain.GetRowCount(), 29);
  EXPECT_EQ(Decode(plain, ok), "");
  // A failed run returns an empty string too; ok tells the two apart.
  EXPECT_TRUE(ok);
}

// RowCount is 17 + 4 * version + 8: 29 for version 1, 33 for version 2, 185 for version 40. A
// value of 8 is the bare quiet zone of a text that does not fit.
struct TSizeCase {
  uint8_t Mode;
  std::u16string Text;
  int RowCount;  // with the default quiet zone of 4
};

class TDelphiZXingQRCodeSize : public ::testing::TestWithParam<TSizeCase> {};

// The last check compares two conditions: there is no dark module exactly when the expected size
// is 8. A blank symbol of the right size fails it, and so does a failed encoding with modules left
// in it.
TEST_P(TDelphiZXingQRCodeSize, SmallestVersionAtLevelL) {
  TDelphiZXingQRCode qr;
  qr.SetEncodingMode(GetParam().Mode);
  qr.SetContent(GetParam().Text);
  EXPECT_EQ(qr.GetRowCount(), GetParam().RowCount);
  EXPECT_EQ(qr.GetColumnCount(), GetParam().RowCount);
  // A failed encoding has no dark module at all.
  EXPECT_EQ(CountDark(qr) == 0, GetParam().RowCount == 8);
}

// Limits are probed with the longest text that fits and with one character more. Version 1 at
// level L holds 41 digits, 25 alphanumeric characters or 17 bytes. Seventeen U+00E7 fit in mode 0,
// which writes them as Latin-1, one byte each; nine of them in mode 5 take 18 bytes of UTF-8 and
// need version 2.
INSTANTIATE_TEST_SUITE_P(
    Capacities, TDelphiZXingQRCodeSize,
    ::testing::Values(
        TSizeCase{0, Digits(41), 29}, TSizeCase{0, Digits(42), 33},
        TSizeCase{0, Repeat(u"A", 25), 29}, TSizeCase{0, Repeat(u"A", 26), 33},
        TSizeCase{0, Repeat(u"a", 17), 29}, TSizeCase{0, Repeat(u"a", 18), 33},
        // the byte-order mark counts: 14 characters + 3 bytes fill version 1
        TSizeCase{4, Repeat(u"a", 14), 29}, TSizeCase{4, Repeat(u"a", 15), 33},
        TSizeCase{5, Repeat(u"a", 17), 29}, TSizeCase{0, Repeat(u"\u00E7", 17), 29},
        // two bytes per character in UTF-8
        TSizeCase{5, Repeat(u"\u00E7", 9), 33},
        // version 40 and one character too many
        TSizeCase{0, Digits(7089), 185}, TSizeCase{0, Digits(7090), 8},
        TSizeCase{0, Repeat(u"Z", 4296), 185}, TSizeCase{0, Repeat(u"Z", 4297), 8},
        TSizeCase{0, Repeat(u"z", 2953), 185}, TSizeCase{0, Repeat(u"z", 2954), 8},
        TSizeCase{4, Repeat(u"z", 2950), 185}, TSizeCase{4, Repeat(u"z", 2951), 8},
        // characters dropped by the mode do not count
        TSizeCase{1, Digits(41) + Repeat(u"x", 500), 29}));

TEST(TDelphiZXingQRCode, FailedEncodingKeepsTheQuietZoneOnly) {
  TDelphiZXingQRCode qr;
  qr.SetMarginModules(1);
  qr.SetContent(u"OK");
  ASSERT_EQ(qr.GetRowCount(), 23);
  // Version 40 at level L ends at 7089 digits. The good symbol before it shows that a failure also
  // discards what was there.
  qr.SetContent(Digits(8000));
  // A margin of 1 on both sides of a symbol of width 0.
  EXPECT_EQ(qr.GetRowCount(), 2);
  EXPECT_EQ(qr.GetColumnCount(), 2);
  EXPECT_EQ(CountDark(qr), 0);
  // With margin 1, this was the finder corner of the earlier symbol.
  EXPECT_FALSE(qr.IsDarkModule(1, 1));
}

// Name becomes part of the gtest case name, so it must be unique and hold letters and digits only.
// Expected is compared byte for byte, so its encoding follows the mode: Latin-1 for 3, UTF-8 for 4
// and 5, and for 0 whichever of them the text calls for.
struct TDecodeCase {
  const char* Name;
  uint8_t Mode;
  std::u16string Text;
  std::string Expected;  // the bytes of the segment
  int Version;
};

class TDelphiZXingQRCodeDecode : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(TDelphiZXingQRCodeDecode, ZbarReadsTheText) {
  const TDecodeCase& c = GetParam();
  TDelphiZXingQRCode qr;
  qr.SetEncodingMode(c.Mode);
  qr.SetMarginModules(4);
  qr.SetContent(c.Text);
  // Checked before decoding, so a wrong version is reported as such. Version 7 gives 17 + 28 + 8 =
  // 53 rows.
  ASSERT_EQ(qr.GetRowCount(), 17 + 4 * c.Version + 8);
  bool ok = false;
  const std::string decoded = Decode(qr, ok);
  ASSERT_TRUE(ok) << "zbarimg found no symbol";
  EXPECT_EQ(decoded, c.Expected);
}

// Plain ASCII, so the bytes read back equal the text. The lower-case letters, the question mark
// and the bars rule out alphanumeric mode, and the length takes the byte segment to version 7.
std::string NfceAddress() {
  return "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?p=43211105730928000145650010000002401717268120|2|2|1|"
         "75FFAFF74CF8ABDD0153D4D18E27CE17DE14B83F";
}

// Byte twin of Repeat: the expected value is built without the conversion under test.
std::string RepeatBytes(std::string_view unit, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += unit;
  return s;
}

// Byte twin of Digits, for the same reason.
std::string DigitsUtf8(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
  return s;
}

// The short cases cover what each mode keeps, drops or converts; the space of "hello WORLD"
// survives in mode 2, as it belongs to the alphanumeric set. Versions 9, 12 and 28 lie in the
// three ranges with different character count widths: 1 to 9, 10 to 26 and 27 to 40. The literals
// are split after \xBF because a following "a" would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Modes, TDelphiZXingQRCodeDecode,
    ::testing::Values(
        TDecodeCase{"AutoNumeric", 0, Digits(41), DigitsUtf8(41), 1},
        TDecodeCase{"NumericDropsOthers", 1, u"12a3", "123", 1},
        TDecodeCase{"NumericPairAtEnd", 1, u"12345", "12345", 1},
        TDecodeCase{"AutoAlphanumeric", 0, u"HELLO WORLD", "HELLO WORLD", 1},
        TDecodeCase{"AlphanumericSet", 0, u"$%*+-./: 09AZ", "$%*+-./: 09AZ", 1},
        TDecodeCase{"AlphanumericDropsLowerCase", 2, u"hello WORLD", " WORLD", 1},
        TDecodeCase{"AutoLatin1", 0, u"Ol\u00E1, a\u00E7\u00E3o", "Ol\xE1, a\xE7\xE3o", 1},
        TDecodeCase{"AutoUtf8WithMark", 0, u"\u20AC 10,00", "\xEF\xBB\xBF\xE2\x82\xAC 10,00", 1},
        TDecodeCase{"Latin1DropsEuro", 3, u"pre\u00E7o \u20AC5", "pre\xE7o 5", 1},
        TDecodeCase{"Utf8WithMark", 4, u"a\u00E7\u00E3o", "\xEF\xBB\xBF" "a\xC3\xA7\xC3\xA3o", 1},
        TDecodeCase{"Utf8", 5, u"a\u00E7\u00E3o", "a\xC3\xA7\xC3\xA3o", 1},
        TDecodeCase{"Utf8SurrogatePair", 5, u"x\U0001F600", "x\xF0\x9F\x98\x80", 1},
        TDecodeCase{"NfceAddress", 0, Ascii(NfceAddress()), NfceAddress(), 7},
        TDecodeCase{"NumericVersion9", 0, Digits(500), DigitsUtf8(500), 9},
        TDecodeCase{"AlphanumericVersion12", 0, Repeat(u"VERO-", 100), RepeatBytes("VERO-", 100), 12},
        TDecodeCase{"ByteVersion28", 3, Repeat(u"nfc-e ", 250), RepeatBytes("nfc-e ", 250), 28},
        TDecodeCase{"ByteVersion40", 0, Repeat(u"z", 2953), std::string(2953, 'z'), 40}),
    [](const ::testing::TestParamInfo<TDecodeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vero::foundation
