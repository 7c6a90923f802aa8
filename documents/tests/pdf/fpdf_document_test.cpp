// The document object: units, formats, margins, page life cycle, position,
// rectangles and the error convention.

#include <sstream>

#include "PdfJudges.h"

namespace vero::documents::pdf::testing {
namespace {

struct TUnitCase {
  TFPDFUnit unit;
  double k;
};

TEST(FPDFDocument, ScaleFactorAndDefaultsFollowTheUnit) {
  const TUnitCase cases[] = {{TFPDFUnit::puPT, 1},
                             {TFPDFUnit::puMM, 72 / 25.4},
                             {TFPDFUnit::puCM, 72 / 2.54},
                             {TFPDFUnit::puIN, 72},
                             {TFPDFUnit::puPX, 0.75}};
  for (const auto& c : cases) {
    TFPDF pdf(TFPDFOrientation::poPortrait, c.unit, TFPDFPageFormat::pfA4);
    EXPECT_DOUBLE_EQ(pdf.GetK(), c.k);
    EXPECT_DOUBLE_EQ(pdf.GetPageWidth() * c.k, 595.28);
    EXPECT_DOUBLE_EQ(pdf.GetLeftMargin(), 28.35 / c.k);
    EXPECT_DOUBLE_EQ(pdf.GetRightMargin(), 28.35 / c.k);
    EXPECT_DOUBLE_EQ(pdf.GetBottomMargin(), 2 * 28.35 / c.k);
    EXPECT_DOUBLE_EQ(pdf.GetLineWidth(), 0.567 / c.k);
    EXPECT_DOUBLE_EQ(pdf.GetFontSize(), 12 / c.k);
  }
}

TEST(FPDFDocument, MillimetreDefaults) {
  TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puMM, TFPDFPageFormat::pfA4);
  EXPECT_NEAR(pdf.GetLeftMargin(), 10.00125, 1e-9);
  EXPECT_NEAR(pdf.GetBottomMargin(), 20.0025, 1e-9);
  EXPECT_NEAR(pdf.GetCellMargin(), 1.000125, 1e-9);
  EXPECT_NEAR(pdf.GetLineWidth(), 0.200025, 1e-9);
  pdf.AddPage();
  EXPECT_EQ(pdf.GetPageContent(1), "2 J\n0.57 w\n");
}

TEST(FPDFDocument, FormatsAndOrientation) {
  const struct {
    TFPDFPageFormat format;
    double w, h;
  } formats[] = {{TFPDFPageFormat::pfA3, 841.89, 1190.55},
                 {TFPDFPageFormat::pfA4, 595.28, 841.89},
                 {TFPDFPageFormat::pfA5, 420.94, 595.28},
                 {TFPDFPageFormat::pfLetter, 612, 792},
                 {TFPDFPageFormat::pfLegal, 612, 1008}};
  for (const auto& f : formats) {
    for (auto o : {TFPDFOrientation::poPortrait, TFPDFOrientation::poDefault, TFPDFOrientation::poLandscape}) {
      TFPDF pdf(o, TFPDFUnit::puPT, f.format);
      const bool land = o == TFPDFOrientation::poLandscape;
      EXPECT_DOUBLE_EQ(pdf.GetPageWidth(), land ? f.h : f.w);
      EXPECT_DOUBLE_EQ(pdf.GetPageHeight(), land ? f.w : f.h);
    }
  }
  TFPDF mm(TFPDFOrientation::poLandscape, TFPDFUnit::puMM, TFPDFPageFormat::pfA4);
  EXPECT_NEAR(mm.GetPageWidth(), 297.0001, 1e-4);
  EXPECT_NEAR(mm.GetPageHeight(), 210.0016, 1e-4);
}

TEST(FPDFDocument, MarginsPositionAndLn) {
  TFPDF pdf;
  pdf.SetMargins(10, 10, -1);
  EXPECT_EQ(pdf.GetRightMargin(), 10);
  pdf.SetMargins(10, 10, 5);
  EXPECT_EQ(pdf.GetRightMargin(), 5);
  pdf.AddPage();
  EXPECT_EQ(pdf.GetX(), 10);
  EXPECT_EQ(pdf.GetY(), 10);
  pdf.SetX(-20);
  EXPECT_NEAR(pdf.GetX(), pdf.GetPageWidth() - 20, 1e-9);
  EXPECT_NEAR(pdf.GetX(), 190.0016, 1e-4);
  pdf.SetY(-30);
  EXPECT_NEAR(pdf.GetY(), pdf.GetPageHeight() - 30, 1e-9);
  EXPECT_EQ(pdf.GetX(), 10);  // SetY returns to the left margin by default
  pdf.SetX(50);
  pdf.SetY(40, false);
  EXPECT_EQ(pdf.GetX(), 50);
  pdf.SetXY(70, 80);
  EXPECT_EQ(pdf.GetX(), 70);
  EXPECT_EQ(pdf.GetY(), 80);

  pdf.Cell(20, 7);
  for (double h : {0.0, -1.0}) {
    const double y = pdf.GetY();
    pdf.Ln(h);
    EXPECT_EQ(pdf.GetY(), y + 7) << h;
    EXPECT_EQ(pdf.GetX(), 10);
  }
  pdf.Ln(3);
  EXPECT_EQ(pdf.GetY(), 80 + 17);
}

TEST(FPDFDocument, RectStyles) {
  const struct {
    const char* style;
    const char* op;
  } cases[] = {{"F", "f"}, {"f", "f"}, {"FD", "B"}, {"fd", "B"}, {"DF", "B"}, {"", "S"}, {"D", "S"}, {"x", "S"}};
  for (const auto& c : cases) {
    TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
    pdf.AddPage();
    pdf.Rect(10, 20, 30, 40, c.style);
    EXPECT_EQ(pdf.GetPageContent(1), std::string("2 J\n0.57 w\n10.00 821.89 30.00 -40.00 re ") + c.op + "\n")
        << c.style;
  }
}

TEST(FPDFDocument, PageSizeAndRotationEntries) {
  TFPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.AddPage();
  pdf.AddPage(TFPDFOrientation::poPortrait, {420.94, 595.28}, TFPDFRotation::ro0);
  pdf.AddPage();  // keeps the new size and writes its own entry
  pdf.AddPage(TFPDFOrientation::poPortrait, {595.28, 841.89}, TFPDFRotation::ro90);
  pdf.AddPage(TFPDFOrientation::poLandscape, {595.28, 841.89}, TFPDFRotation::ro0);
  EXPECT_EQ(pdf.GetPageInfo(1).count("size"), 0u);
  EXPECT_EQ(pdf.GetPageInfo(2).at("size"), "420.94 595.28");
  EXPECT_EQ(pdf.GetPageInfo(3).at("size"), "420.94 595.28");
  EXPECT_EQ(pdf.GetPageInfo(4).count("size"), 0u);
  EXPECT_EQ(pdf.GetPageInfo(4).at("rotation"), "90");
  EXPECT_EQ(pdf.GetPageInfo(5).at("size"), "841.89 595.28");

  const std::string bytes = Bytes(pdf);
  EXPECT_NE(bytes.find("/Rotate 90\n"), std::string::npos);
  EXPECT_EQ(bytes.find("/Rotate"), bytes.rfind("/Rotate"));
  TPdfJudge judge(bytes);
  EXPECT_TRUE(judge.Check());
  const auto boxes = judge.MediaBoxes();
  ASSERT_EQ(boxes.size(), 5u);
  const double widths[] = {595.28, 420.94, 420.94, 595.28, 841.89};
  const double heights[] = {841.89, 595.28, 595.28, 841.89, 595.28};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(boxes[i].x1, widths[i], 1e-6) << i;
    EXPECT_NEAR(boxes[i].y1, heights[i], 1e-6) << i;
  }
}

// Header and footer run once per page, footer before the next page opens,
// and what they change of the drawing state does not leak into the page.
class THeaderFooterPDF : public TFPDF {
 public:
  using TFPDF::TFPDF;
  std::vector<std::string> calls;

 protected:
  void Header() override {
    calls.push_back("H" + std::to_string(PageNo()));
    SetFont("Courier", "", 8);
  }
  void Footer() override { calls.push_back("F" + std::to_string(PageNo())); }
};

TEST(FPDFDocument, HeaderAndFooterAroundEveryPage) {
  THeaderFooterPDF pdf;
  pdf.SetFont("Helvetica", "B", 10);
  pdf.AddPage();
  EXPECT_EQ(pdf.GetFontFamily(), "helvetica");  // restored after the header
  pdf.AddPage();
  pdf.Close();
  EXPECT_EQ(pdf.calls, (std::vector<std::string>{"H1", "F1", "H2", "F2"}));
}

TEST(FPDFDocument, ErrorsOfTheLifeCycle) {
  TFPDF pdf;
  EXPECT_EQ(ErrorOf([&] { pdf.Rect(1, 1, 1, 1); }), "FPDF error: No page has been added yet");
  pdf.AddPage();
  pdf.Close();
  EXPECT_EQ(ErrorOf([&] { pdf.Rect(1, 1, 1, 1); }), "FPDF error: The document is closed");
  EXPECT_EQ(ErrorOf([&] { pdf.AddPage(); }), "FPDF error: The document is closed");

  // Between pages: a descendant ended the page and then drew.
  class TBetween : public TFPDF {
   public:
    void EndThenDraw() {
      _endpage();
      Rect(1, 1, 1, 1);
    }
  } between;
  between.AddPage();
  EXPECT_EQ(ErrorOf([&] { between.EndThenDraw(); }), "FPDF error: Invalid call");

  const rtl::Exception inner("disk full");
  EXPECT_EQ(ErrorOf([&] { pdf.Error("Cannot save", &inner); }), "FPDF error: Cannot save\r\ndisk full");
}

TEST(FPDFDocument, ClosedWithoutPageHasOneDefaultPage) {
  TFixedPDF pdf(TFPDFOrientation::poLandscape, TFPDFUnit::puMM, TFPDFPageFormat::pfA5);
  TPdfJudge judge(Bytes(pdf));
  EXPECT_TRUE(judge.Check());
  const auto boxes = judge.MediaBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].x1, 595.28, 1e-6);
  EXPECT_NEAR(boxes[0].y1, 420.94, 1e-6);
}

TEST(FPDFDocument, SaveToStreamAppendsAndRepeats) {
  TFixedPDF pdf;
  pdf.AddPage();
  std::stringstream stream;
  stream << "prefix";
  pdf.SaveToStream(stream);
  const std::string first = stream.str();
  ASSERT_EQ(first.substr(0, 6), "prefix");
  EXPECT_EQ(first.substr(6), pdf.GetBuffer());

  TToolSandbox box;
  pdf.SaveToFile(box.Path("a.pdf"));
  pdf.SaveToFile(box.Path("b.pdf"));
  EXPECT_EQ(box.Read("a.pdf"), pdf.GetBuffer());
  EXPECT_EQ(box.Read("b.pdf"), pdf.GetBuffer());
}

}  // namespace
}  // namespace vero::documents::pdf::testing
