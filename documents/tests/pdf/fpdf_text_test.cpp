// Cells, multi-line cells, free text, underlining and link areas, judged by
// pdftotext's text and word boxes against the geometry of the operations.

#include <regex>

#include "PdfJudges.h"

namespace vero::documents::pdf::testing {
namespace {

// Draws cells and text with TFPDF and checks the result from two sides. Exact operators are
// compared through GetPageContent, which Lines splits so that the newest operator is the last
// element; positions are read back from the finished file through TPdfJudge, whose word boxes are
// compared in millimetres within this tolerance. Expected positions come from the document's own
// margins, font size and string widths, so the font in force when they are asked for must be the
// one used for drawing.
constexpr double kTol = 0.5;  // millimetres

// A final line feed adds no empty element, so back() is the last line written. Empty content gives
// an empty vector, on which back() must not be called.
std::vector<std::string> Lines(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(FPDFText, FullWidthFrameMovesToTheNextLine) {
  TFPDF pdf;
  pdf.AddPage();
  // Width 0 stretches the cell to the right margin: 595.28 - 2 * 28.35 = 538.58 points. The top
  // edge is 841.89 - 28.35 = 813.54, and 5 mm make the height 14.17.
  pdf.Cell(0, 5, "", "1", 1, "", false, "");
  EXPECT_EQ(Lines(pdf.GetPageContent(1)).back(), "28.35 813.54 538.58 -14.17 re S ");
  EXPECT_NEAR(538.58 * kMmPerPt, 189.9991, 0.01);
  EXPECT_NEAR(pdf.GetX(), pdf.GetLeftMargin(), 1e-9);
  EXPECT_NEAR(pdf.GetY(), pdf.GetTopMargin() + 5, 1e-9);
}

TEST(FPDFText, BordersFillAndMovement) {
  // A full border is one rectangle, painted with S for the frame, B for frame and fill, or f for
  // fill alone; single sides are separate lines. For "LB" the cell's 10 by 5 mm lead from 28.35 to
  // 56.70 across and from 813.54 down to 799.37.
  const struct {
    const char* border;
    bool fill;
    int ln;
    const char* ops;
  } cases[] = {
      {"0", false, 0, ""},
      {"1", false, 0, "28.35 813.54 28.35 -14.17 re S "},
      {"1", true, 1, "28.35 813.54 28.35 -14.17 re B "},
      {"0", true, 2, "28.35 813.54 28.35 -14.17 re f "},
      {"LB", false, 0, "28.35 813.54 m 28.35 799.37 l S 28.35 799.37 m 56.70 799.37 l S "},
      {"TR", false, 0, "28.35 813.54 m 56.70 813.54 l S 56.70 813.54 m 56.70 799.37 l S "},
  };
  for (const auto& c : cases) {
    TFPDF pdf;
    pdf.AddPage();
    pdf.Cell(10, 5, "", c.border, c.ln, "", c.fill);
    const auto lines = Lines(pdf.GetPageContent(1));
    // Two lines are what the page writes before any drawing, so that count means the cell drew
    // nothing.
    EXPECT_EQ(lines.size() == 2 ? std::string() : lines.back(), c.ops) << c.border;
    const double left = pdf.GetLeftMargin(), top = pdf.GetTopMargin();
    // The cell starts at the left margin, so x ends there for ln 1 and ln 2 alike; only ln 0 moves
    // it right by the width.
    EXPECT_NEAR(pdf.GetX(), c.ln == 0 ? left + 10 : c.ln == 1 ? left : left, 1e-9);
    EXPECT_NEAR(pdf.GetY(), c.ln == 0 ? top : top + 5, 1e-9);
  }
}

TEST(FPDFText, TextWithoutFontAndLinksFail) {
  TFPDF pdf;
  pdf.AddPage();
  pdf.Cell(10, 5, "", "1");  // no text: no font needed
  EXPECT_EQ(ErrorOf([&] { pdf.Cell(10, 5, "x"); }), "FPDF error: No font has been set");
  EXPECT_EQ(ErrorOf([&] { pdf.MultiCell(10, 5, "x"); }), "FPDF error: No font has been set");
  EXPECT_EQ(ErrorOf([&] { pdf.Text(10, 5, "x"); }), "FPDF error: No font has been set");
  EXPECT_EQ(ErrorOf([&] { pdf.Link(1, 1, 1, 1, ""); }), "FPDF error: Empty Link");
  // Text made of digits is taken as the index of an internal link. None has been created here, so
  // 3 fails just as 0 does.
  EXPECT_EQ(ErrorOf([&] { pdf.Link(1, 1, 1, 1, "3"); }), "FPDF error: Invalid Link Index: 3");
  EXPECT_EQ(ErrorOf([&] { pdf.Link(1, 1, 1, 1, "0"); }), "FPDF error: Invalid Link Index: 0");
  pdf.Link(1, 1, 1, 1, "-3");  // a negative number is an address
  TFPDF before;
  // With a font set, the missing page is the only error left for Cell to report.
  before.SetFont("Helvetica", "", 10);
  EXPECT_EQ(ErrorOf([&] { before.Cell(10, 5, "x"); }), "FPDF error: No page has been added yet");
}

// Left, centred and right text in cells of a known frame, read back by
// pdftotext -bbox.
TEST(FPDFText, AlignmentPositionsMatchTheGeometry) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 12);
  pdf.AddPage();
  pdf.SetXY(20, 30);
  pdf.Cell(100, 10, "Left", "1", 1, "");
  // A cell with ln 1 returns x to the left margin, so the 20 mm start has to be set again for each
  // row.
  pdf.SetX(20);
  pdf.Cell(100, 10, "Centre", "1", 1, "C");
  pdf.SetX(20);
  pdf.Cell(100, 10, "Right", "1", 1, "R");
  const double cm = pdf.GetCellMargin();
  const double left = 20 + cm;
  // Centring uses the full width of the cell, while left and right alignment keep one cell margin
  // from the edge.
  const double centre = 20 + (100 - pdf.GetStringWidth("Centre")) / 2;
  const double right = 120 - cm - pdf.GetStringWidth("Right");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto words = judge.Words();
  // The baseline lies at half the cell height plus 0.3 of the font size. At 12 points the size is
  // 4.23 mm, so the first row's baseline is 30 + 5 + 1.27 = 36.27 mm.
  const struct {
    const char* text;
    double x, baseline;
  } expected[] = {{"Left", left, 30 + 5 + 0.3 * pdf.GetFontSize()},
                  {"Centre", centre, 40 + 5 + 0.3 * pdf.GetFontSize()},
                  {"Right", right, 50 + 5 + 0.3 * pdf.GetFontSize()}};
  for (const auto& e : expected) {
    const TWord* w = FindWord(words, e.text);
    ASSERT_NE(w, nullptr) << e.text;
    EXPECT_NEAR(w->xMin, e.x, kTol) << e.text;
    EXPECT_NEAR(w->xMax - w->xMin, pdf.GetStringWidth(e.text), kTol) << e.text;
    // The word box straddles the baseline: cap height above, descent below.
    EXPECT_LT(w->yMin, e.baseline) << e.text;
    EXPECT_GT(w->yMax, e.baseline) << e.text;
    // The bottom of the box is expected 0.207 of the font size below the baseline, 0.88 mm here.
    EXPECT_NEAR(w->yMax, e.baseline + 0.207 * pdf.GetFontSize(), kTol) << e.text;
  }
}

TEST(FPDFText, CellBreaksThePageAndKeepsX) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 10);
  pdf.AddPage();
  // A cell 10 mm high would end at 280 mm, too low on a page of 297 mm, so the break has to come
  // before it is drawn.
  pdf.SetXY(50, 270);
  pdf.Cell(40, 10, "Second", "1", 0);
  EXPECT_EQ(pdf.PageNo(), 2);
  // x survives the break: 50 + 40 = 90.
  EXPECT_NEAR(pdf.GetX(), 90, 1e-9);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto words = judge.Words(2);
  const TWord* w = FindWord(words, "Second");
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->xMin, 50 + pdf.GetCellMargin(), kTol);
  // On the new page the cell starts at the top margin; the 5 is half its height.
  EXPECT_NEAR(w->yMax, pdf.GetTopMargin() + 5 + 0.3 * pdf.GetFontSize() + 0.207 * pdf.GetFontSize(), kTol);
}

TEST(FPDFText, MultiCellBreaksWordsAndLinesInOrder) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 10);
  pdf.AddPage();
  // The second paragraph has no space to break at, so it is cut before the first letter that no
  // longer fits.
  pdf.MultiCell(40, 5, "one two three four five six seven eight nine ten\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", "0", "L");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  std::string text = judge.Layout();
  // Spaces at line ends, and the blank lines and form feed closing the page, come from pdftotext
  // and are removed before comparing.
  text = std::regex_replace(text, std::regex("[ ]+\n"), "\n");
  text = std::regex_replace(text, std::regex("\n+\f?$"), "");
  // 38 mm hold 10771 thousandths of 10 pt: A..P make 10557, Q would pass.
  EXPECT_EQ(text, "one two three four five\nsix seven eight nine ten\nABCDEFGHIJKLMNOP\nQRSTUVWXYZABCDE\nFGH") << text;
  // Two lines for the words and three for the letters make five rows of 5 mm.
  EXPECT_NEAR(pdf.GetY(), pdf.GetTopMargin() + 5 * 5, 1e-9);
  EXPECT_EQ(pdf.GetX(), pdf.GetLeftMargin());
}

TEST(FPDFText, MultiCellBordersByLine) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 10);
  pdf.AddPage();
  pdf.SetCompression(false);
  pdf.MultiCell(30, 5, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii", "1", "L");
  // Each line is one Cell whose segments come in the order L, T, R, B: the
  // first line has LRT, the middle one LR, the last LRB.
  const auto sides = [](const std::string& content) {
    std::vector<int> perLine;
    for (const std::string& l : Lines(content)) {
      int n = 0;
      // Each border segment ends in " l S", so counting that text counts the sides of a row. A
      // frame drawn as one rectangle would escape the count and is ruled out by the check for " re
      // " below.
      for (std::size_t p = l.find(" l S"); p != std::string::npos; p = l.find(" l S", p + 1)) ++n;
      if (n > 0) perLine.push_back(n);
      EXPECT_EQ(l.find(" re "), std::string::npos) << l;
    }
    return perLine;
  };
  EXPECT_EQ(sides(pdf.GetPageContent(1)), (std::vector<int>{3, 2, 3}));
  // Three lines opening the page come before the first cell, which is why it is found at index 3.
  const auto lines = Lines(pdf.GetPageContent(1));
  // Multiplying by GetK turns the millimetres into points: the segment runs from 28.35 to 28.35 +
  // 85.04 = 113.39.
  const double left = pdf.GetLeftMargin() * pdf.GetK();
  // The first line's top segment spans the cell.
  EXPECT_NE(lines[3].find(FormatFixed(left, 2) + " 813.54 m " + FormatFixed(left + 30 * pdf.GetK(), 2) + " 813.54 l S"),
            std::string::npos)
      << lines[3];
  TFPDF one;
  one.SetFont("Helvetica", "", 10);
  one.AddPage();
  one.MultiCell(30, 5, "fits", "1", "L");
  // A single row is first and last at once, so it carries all four sides, still as separate
  // segments.
  EXPECT_EQ(sides(one.GetPageContent(1)), (std::vector<int>{4}));
}

TEST(FPDFText, MultiCellJustifiesFullLines) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 10);
  pdf.AddPage();
  pdf.MultiCell(40, 5, "one two three four five six seven eight nine ten", "0", "J");
  const auto lines = Lines(pdf.GetPageContent(1));
  std::vector<std::string> ops;
  for (const auto& l : lines)
    if (l.find(" Tw") != std::string::npos) ops.push_back(l);
  ASSERT_EQ(ops.size(), 2u);  // one full line justified, then the reset before the last
  EXPECT_TRUE(std::regex_match(ops[0], std::regex("[0-9]+\\.[0-9]{3} Tw"))) << ops[0];
  // Word spacing stays in force in PDF until it is set again, so without this reset the last line
  // would be stretched as well.
  EXPECT_EQ(ops[1], "0 Tw");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto words = judge.Words();
  const TWord* five = FindWord(words, "five");
  ASSERT_NE(five, nullptr);
  // The justified line ends one cell margin before the cell's right edge.
  EXPECT_NEAR(five->xMax, pdf.GetLeftMargin() + 40 - pdf.GetCellMargin(), kTol);
}

TEST(FPDFText, MultiCellIndentShiftsOnlyTheFirstBrokenLine) {
  TFPDF pdf;
  pdf.SetFont("Helvetica", "", 10);
  pdf.AddPage();
  pdf.MultiCell(60, 5, "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu", "0", "L", false, 10);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto words = judge.Words();
  const TWord* alpha = FindWord(words, "alpha");
  ASSERT_NE(alpha, nullptr);
  EXPECT_NEAR(alpha->xMin, pdf.GetLeftMargin() + 10 + pdf.GetCellMargin(), kTol);
  // The second line starts at the margin again and may use the full width.
  const std::string layout = judge.Layout();
  // The layout text is used only to learn which words the breaking put on each line; the positions
  // come from the word boxes.
  std::istringstream in(layout);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Cuts the first word out of the line: leading spaces are skipped and the word ends at the next
  // space, so "  zeta eta" gives "zeta".
  const std::string secondWord = second.substr(second.find_first_not_of(' '), second.find(' ', second.find_first_not_of(' ')) - second.find_first_not_of(' '));
  const TWord* w2 = FindWord(words, secondWord);
  ASSERT_NE(w2, nullptr) << layout;
  EXPECT_NEAR(w2->xMin, pdf.GetLeftMargin() + pdf.GetCellMargin(), kTol);
  // The indent leaves 60 - 10 = 50 mm for the first line, less a cell margin on either side. A
  // line broken for the full 60 mm could exceed that.
  EXPECT_LE(pdf.GetStringWidth(first.substr(first.find_first_not_of(' '))), 50 - 2 * pdf.GetCellMargin() + 0.01);
}

TEST(FPDFText, TextAndUnderline) {
  TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.SetFont("Helvetica", "U", 10);
  pdf.AddPage();
  // Text takes y as the baseline itself, without the half height and 0.3 shift of a cell: 841.89 -
  // 200 = 641.89.
  pdf.Text(100, 200, "Under");
  const std::string last = Lines(pdf.GetPageContent(1)).back();
  // Width: U 722 + n 556 + d 556 + e 556 + r 333 = 2723 thousandths of 10 pt; 1 pt below the baseline.
  EXPECT_EQ(last, "BT 100.00 641.89 Td (Under) Tj ET 100.00 640.89 27.23 -0.50 re f");
  EXPECT_EQ(pdf.GetX(), pdf.GetLeftMargin());  // Text does not move the position
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto words = judge.Words();
  const TWord* w = FindWord(words, "Under");
  ASSERT_NE(w, nullptr);
  // The document is in points but the word boxes are in millimetres, so 100 becomes 35.28.
  EXPECT_NEAR(w->xMin, 100 * kMmPerPt, kTol);
}

TEST(FPDFText, CellTextWithLinkAndUnderline) {
  TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.SetFont("Helvetica", "U", 10);
  pdf.AddPage();
  // The baseline is 841.89 - 28.35 - 10 - 3 = 800.54. The text starts at 28.35 + 2.835 = 31.185, a
  // tie that may print as 31.18 or 31.19, so the pattern takes both. The underline is 333 + 556 +
  // 333 = 1222 thousandths of 10 points, and the parentheses must be escaped.
  pdf.Cell(100, 20, "(a)", "0", 0, "", false, "https://example.com");
  const std::string last = Lines(pdf.GetPageContent(1)).back();
  EXPECT_TRUE(std::regex_match(last, std::regex(R"(BT 31\.1[89] 800\.54 Td \(\\\(a\\\)\) Tj ET 31\.1[89] 799\.54 12\.22 -0\.50 re f)")))
      << last;
  const std::string bytes = Bytes(pdf);
  // The annotation lies outside the compressed streams, so its address can be searched for in the
  // raw bytes.
  EXPECT_NE(bytes.find("/URI (https://example.com)"), std::string::npos);
  EXPECT_TRUE(TPdfJudge(bytes).Check());
}

}  // namespace
}  // namespace vero::documents::pdf::testing
