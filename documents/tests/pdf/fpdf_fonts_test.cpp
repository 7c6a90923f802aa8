// Font selection, metrics, the Windows-1252 encoding with its ToUnicode map,
// string escaping and the font objects.

#include <regex>

#include "PdfJudges.h"
#include "documents/pdf/FPDFCoreFonts.h"

namespace vero::documents::pdf::testing {
namespace {

// A family name is matched without regard to case, and Arial is stored as helvetica. The U is
// taken out of the style and kept as a separate flag, so "BU" leaves style "B" with underline on.
// Letters may come in either order and case: "IB" and "bi" both end as "BI". Symbol and
// ZapfDingbats have a single face, so a style asked of them is dropped.
TEST(FPDFFonts, SetFontResolvesFamilyStyleAndKey) {
  const struct {
    const char* family;
    const char* style;
    const char* storedFamily;
    const char* storedStyle;
    const char* baseFont;
    bool underline;
  } cases[] = {
      {"Arial", "B", "helvetica", "B", "Helvetica-Bold", false},
      {"times", "I", "times", "I", "Times-Italic", false},
      {"Times", "", "times", "", "Times-Roman", false},
      {"times", "bi", "times", "BI", "Times-BoldItalic", false},
      {"Arial", "BU", "helvetica", "B", "Helvetica-Bold", true},
      {"courier", "IB", "courier", "BI", "Courier-BoldOblique", false},
      {"Symbol", "B", "symbol", "", "Symbol", false},
      {"ZapfDingbats", "I", "zapfdingbats", "", "ZapfDingbats", false},
      {"helvetica", "ui", "helvetica", "I", "Helvetica-Oblique", true},
  };
  for (const auto& c : cases) {
    // A new document for each row keeps the font chosen by the previous row from affecting this
    // one.
    TFPDF pdf;
    pdf.SetFont(c.family, c.style, 10);
    EXPECT_EQ(pdf.GetFontFamily(), c.storedFamily) << c.family << c.style;
    EXPECT_EQ(pdf.GetFontStyle(), c.storedStyle) << c.family << c.style;
    ASSERT_NE(pdf.GetCurrentFont(), nullptr);
    EXPECT_EQ(pdf.GetCurrentFont()->GetName(), c.baseFont);
    EXPECT_EQ(pdf.GetUnderline(), c.underline);
  }
  TFPDF pdf;
  pdf.SetFont("Arial", "B", 10);
  // The key joins the stored family with a suffix of its own, which is not the name of the PDF
  // font: times in italics has the key "times-Oblique" but the base font Times-Italic. Used fonts
  // are listed in the order of their first selection.
  EXPECT_EQ(pdf.GetUsedFonts().at(0).Key, "helvetica-Bold");
  pdf.SetFont("times", "I");
  EXPECT_EQ(pdf.GetUsedFonts().at(1).Key, "times-Oblique");
  EXPECT_EQ(pdf.GetFontSizePt(), 10);  // size 0 keeps the current one
}

TEST(FPDFFonts, UnderlineIsClearedWithoutAnOperator) {
  TFPDF pdf;
  pdf.AddPage();
  pdf.SetFont("Arial", "BU", 10);
  EXPECT_TRUE(pdf.GetUnderline());
  // Taken after the first SetFont, so its font operator is already in the content. The second call
  // changes only the underline flag, and the page must stay byte for byte the same.
  const std::string before = pdf.GetPageContent(1);
  pdf.SetFont("Arial", "B");
  EXPECT_FALSE(pdf.GetUnderline());
  EXPECT_EQ(pdf.GetPageContent(1), before);
}

TEST(FPDFFonts, UndefinedFont) {
  TFPDF pdf;
  // The message shows the lookup key, not the caller's spelling: the family in lower case plus the
  // style suffix. A family of blanks is trimmed to nothing, so that message ends right after the
  // colon and its space.
  EXPECT_EQ(ErrorOf([&] { pdf.SetFont("Verdana", "", 10); }), "FPDF error: Undefined font: verdana");
  EXPECT_EQ(ErrorOf([&] { pdf.SetFont("Verdana", "BI", 10); }), "FPDF error: Undefined font: verdana-BoldOblique");
  EXPECT_EQ(ErrorOf([&] { pdf.SetFont("  ", "", 10); }), "FPDF error: Undefined font: ");
}

TEST(FPDFFonts, FontOperatorsNumberTheFontsByFirstUse) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 12);  // recorded only
  pdf.AddPage();                    // writes it
  pdf.SetFont("Times", "", 12);
  pdf.SetFont("Helvetica", "", 12);
  pdf.SetFont("Helvetica", "", 12);  // unchanged: nothing written
  // Four selections leave three Tf lines. Going back to Helvetica reuses the number F1 instead of
  // taking a new one, and the repeated last call adds nothing.
  EXPECT_EQ(pdf.GetPageContent(1),
            "2 J\n0.57 w\nBT /F1 12.00 Tf ET\nBT /F2 12.00 Tf ET\nBT /F1 12.00 Tf ET\n");
}

TEST(FPDFFonts, WidthsAreTheAdobeMetrics) {
  const struct {
    const char* family;
    const char* style;
    unsigned char code;
    int width;
  } cases[] = {
      {"Helvetica", "", ' ', 278},   {"Helvetica", "", 'A', 667},   {"Helvetica", "", 'a', 556},
      {"Helvetica", "", '5', 556},   {"Helvetica", "", 0x01, 278},  {"Helvetica", "", 0x7F, 350},
      {"Helvetica", "", 0x81, 350},  {"Helvetica", "", 0x80, 556},  {"Helvetica", "", 0xE7, 500},
      {"Helvetica", "B", 'A', 722},  {"Helvetica", "B", 'i', 278},  {"Times", "", ' ', 250},
      {"Times", "", 'A', 722},       {"Times", "", 'a', 444},       {"Times", "", '0', 500},
      {"Times", "", 0x05, 250},      {"Times", "", 0x9D, 350},      {"Times", "I", 'A', 611},
      {"Times", "BI", 'W', 889},     {"Courier", "B", 'W', 600},    {"Courier", "", 0xE9, 600},
      {"Symbol", "", 0x05, 250},     {"Symbol", "", 'a', 631},      {"Symbol", "", 0xA0, 750},
      {"ZapfDingbats", "", 0x05, 0}, {"ZapfDingbats", "", 'A', 692}, {"ZapfDingbats", "", 0xFF, 0},
  };
  for (const auto& c : cases) {
    TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
    // Glyph widths are in thousandths of the font size, so size 1000 in a document measured in
    // points makes the string width equal to the table entry: 'A' in Helvetica gives exactly 667.
    pdf.SetFont(c.family, c.style, 1000);
    // Each string is one raw byte in the font's own encoding. A lone 0x80 is not valid UTF-8, yet
    // it must still measure 556 in Helvetica.
    EXPECT_DOUBLE_EQ(pdf.GetStringWidth(std::string(1, static_cast<char>(c.code))), c.width)
        << c.family << c.style << " " << int(c.code);
  }
}

TEST(FPDFFonts, StringWidthMeasuresTheWidestLine) {
  TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  EXPECT_EQ(pdf.GetStringWidth("AB"), 0);  // no font yet
  pdf.SetFont("Helvetica", "", 10);
  // A and B are both 667 wide, so 1334 x 10 / 1000 = 13.34 points.
  EXPECT_DOUBLE_EQ(pdf.GetStringWidth("AB"), 13.34);
  // The carriage return must add nothing: three A's at 6.67 make 20.01, whether the longer line
  // comes first or last.
  EXPECT_DOUBLE_EQ(pdf.GetStringWidth("A\r\nAAA"), 3 * 6.67);
  EXPECT_DOUBLE_EQ(pdf.GetStringWidth("AAA\r\nA"), 3 * 6.67);
  TFPDF mm;
  mm.SetFont("Helvetica", "", 10);
  // The same width in millimetres, the unit of a document built without arguments. The tolerance
  // absorbs the rounding of the unit conversion.
  EXPECT_NEAR(mm.GetStringWidth("AB"), 13.34 * 25.4 / 72, 1e-9);
}

TEST(FPDFFonts, EscapeAndTextString) {
  TFPDF pdf;
  EXPECT_EQ(pdf._escape("a(b)"), "a\\(b\\)");
  EXPECT_EQ(pdf._escape("\\"), "\\\\");
  // Only the carriage return is escaped, the line feed stays raw. A PDF reader takes a bare
  // carriage return inside a literal string as a line feed, so unescaped it would change the text.
  EXPECT_EQ(pdf._escape("a\rb\nc"), "a\\rb\nc");
  EXPECT_TRUE(TFPDF::_isascii("plain"));
  EXPECT_FALSE(TFPDF::_isascii("a\xC3\xA7"));
  // The last character, U+1F600, lies beyond 16 bits and becomes a surrogate pair: less 0x10000 it
  // is 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
  EXPECT_EQ(TFPDF::_UTF8toUTF16("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xE7, 0x20AC, 0xD83D, 0xDE00}));
}

TEST(FPDFFonts, Utf8InputIsConvertedOnceToWindows1252) {
  TFPDF pdf;
  EXPECT_EQ(pdf.ConvertTextToAnsi("A\xC3\xA7\xC3\xA3o \xE2\x82\xAC"), "A\xE7\xE3o \x80");
  // With UTF-8 off the bytes pass through untouched, so the caller must supply them already in
  // Windows-1252.
  pdf.SetUTF8(false);
  EXPECT_EQ(pdf.ConvertTextToAnsi("A\xC3\xA7"), "A\xC3\xA7");
}

TEST(FPDFFonts, ToUnicodeMapOfWindows1252) {
  TFPDFFont font;
  const std::string cmap = TFPDF::_tounicodecmap(font.UnicodeStart, font.UnicodeCount);
  EXPECT_EQ(cmap.substr(0, 37), "/CIDInit /ProcSet findresource begin\n");
  // Neighbouring codes that map to neighbouring code points share a range, and a lone code gets a
  // bfchar line. 0x92 and 0x93 fall in separate ranges because their targets, 2019 and 201C, do
  // not follow on. The five codes that Windows-1252 leaves undefined, such as 0x81, appear
  // nowhere: of the 27 defined between 0x80 and 0x9F, eight are in ranges and 19 stand alone.
  EXPECT_NE(cmap.find("1 begincodespacerange\n<00> <FF>\nendcodespacerange\n6 beginbfrange\n<00> <7F> <0000>\n"
                      "<86> <87> <2020>\n<91> <92> <2018>\n<93> <94> <201C>\n<96> <97> <2013>\n<A0> <FF> <00A0>\n"
                      "endbfrange\n19 beginbfchar\n<80> <20AC>\n<82> <201A>\n"),
            std::string::npos)
      << cmap;
  EXPECT_NE(cmap.find("<9F> <0178>\nendbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend"),
            std::string::npos);
  EXPECT_EQ(cmap.back(), 'd');
  std::array<int32_t, 256> none;
  // Here -1 marks a code without a Unicode value. When no code has one, the result is an empty
  // string rather than a map without entries.
  none.fill(-1);
  EXPECT_EQ(TFPDF::_tounicodecmap(none, none), "");
}

TEST(FPDFFonts, FontObjectsShareTheWindows1252Map) {
  TFixedPDF pdf;
  // Without compression the page text can be searched for directly in the file's bytes.
  pdf.SetCompression(false);
  pdf.AddPage();
  pdf.SetFont("Helvetica", "", 12);
  // The literal is split after \xA7 because the following "a" is a hexadecimal digit and would be
  // read as part of the escape.
  pdf.Text(10, 20, "Cobran\xC3\xA7" "a \xE2\x82\xAC 10");
  pdf.SetFont("Times", "", 12);
  pdf.Text(10, 30, "A\xC3\xA7\xC3\xA3o \xE2\x80\x9Cok\xE2\x80\x9D");
  pdf.SetFont("Symbol", "", 12);
  pdf.Text(10, 40, "abg");
  const std::string bytes = Bytes(pdf);
  // One map for Windows-1252 (5), the two text fonts (6, 7), Symbol's own map (8) and font (9).
  EXPECT_NE(bytes.find("6 0 obj\n<</Type /Font\n/BaseFont /Helvetica\n/Subtype /Type1\n/Encoding /WinAnsiEncoding\n"
                       "/ToUnicode 5 0 R\n>>\nendobj\n7 0 obj\n<</Type /Font\n/BaseFont /Times-Roman\n/Subtype /Type1\n"
                       "/Encoding /WinAnsiEncoding\n/ToUnicode 5 0 R\n>>\nendobj\n"),
            std::string::npos);
  // Symbol is written without an /Encoding entry, since its codes follow the font's built-in
  // encoding and not Windows-1252. That is also why it needs a map of its own.
  EXPECT_NE(bytes.find("9 0 obj\n<</Type /Font\n/BaseFont /Symbol\n/Subtype /Type1\n/ToUnicode 8 0 R\n>>\nendobj\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("/F1 6 0 R\n/F2 7 0 R\n/F3 9 0 R\n"), std::string::npos);
  EXPECT_NE(bytes.find("(Cobran\xE7" "a \x80 10) Tj"), std::string::npos);

  TPdfJudge judge(bytes);
  ASSERT_TRUE(judge.Check());
  const std::string text = judge.Layout();
  // Reading the text back proves the maps: the page holds single bytes such as 0xE7 and 0x80, and
  // only a correct code-to-Unicode mapping returns the original characters.
  EXPECT_NE(text.find("Cobran\xC3\xA7" "a \xE2\x82\xAC 10"), std::string::npos) << text;
  EXPECT_NE(text.find("A\xC3\xA7\xC3\xA3o \xE2\x80\x9Cok\xE2\x80\x9D"), std::string::npos) << text;
  EXPECT_NE(text.find("\xCE\xB1\xCE\xB2\xCE\xB3"), std::string::npos) << text;  // alpha beta gamma
}

TEST(FPDFFonts, MetadataStringsAreEncodedAndEscaped) {
  TFixedPDF pdf;
  pdf.AddPage();
  const std::string bytes = Bytes(pdf);
  // Searching for both entries as one string also fixes their order. The creation time is a
  // constant here, so the test depends on TFixedPDF not using the clock.
  EXPECT_NE(bytes.find("/Producer (VeroRevaruz PDF writer 1.85)\n/CreationDate (D:20240305140709Z)\n"),
            std::string::npos);
  TToolSandbox box;
  box.Write("doc.pdf", bytes);
  EXPECT_NE(box.Must("pdfinfo doc.pdf").find("VeroRevaruz PDF writer 1.85"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::pdf::testing
