// Colours, pens, lines, dashes, Code 128 C, document information, the
// total-page alias, images from bytes, font aliases and the fallback of
// characters Windows-1252 lacks.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "documents/pdf/FPDFBarcodes.h"
#include "documents/tests/pdf/PdfJudges.h"

namespace vero::documents::pdf::testing {
namespace {

struct TRgb {
  int r, g, b;
};

// A page rendered at 72 dpi (one pixel a point) by pdftoppm.
class TPixels {
 public:
  TPixels(const TPdfJudge& judge, int page = 1) {
    judge.Box().Must("pdftoppm -r 72 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                     " -singlefile doc.pdf px");
    ppm_ = vero::testsupport::ReadWholeFile(judge.Box().Path("px.ppm"));
    std::istringstream in(ppm_);
    std::string magic;
    int max = 0;
    in >> magic >> w_ >> h_ >> max;
    in.get();
    at_ = static_cast<std::size_t>(in.tellg());
  }
  // The pixel at millimetres from the top left.
  TRgb At(double xmm, double ymm) const {
    const auto x = static_cast<std::size_t>(xmm / kMmPerPt), y = static_cast<std::size_t>(ymm / kMmPerPt);
    const std::size_t p = at_ + (y * static_cast<std::size_t>(w_) + x) * 3;
    return {static_cast<uint8_t>(ppm_[p]), static_cast<uint8_t>(ppm_[p + 1]), static_cast<uint8_t>(ppm_[p + 2])};
  }

 private:
  std::string ppm_;
  int w_ = 0, h_ = 0;
  std::size_t at_ = 0;
};

bool Near(TRgb a, TRgb b) { return std::abs(a.r - b.r) < 20 && std::abs(a.g - b.g) < 20 && std::abs(a.b - b.b) < 20; }

TEST(FPDFDrawing, ColoursLineWidthAndLinesReachTheRendering) {
  TFixedPDFExt pdf;
  pdf.AddPage();
  pdf.SetFillColor(0, 0, 255);
  pdf.SetDrawColor(255, 0, 0);
  pdf.SetLineWidth(4);
  pdf.Rect(20, 20, 40, 30, "F");
  pdf.Line(20, 80, 120, 80);
  pdf.SetFillColor(128);
  pdf.Rect(20, 100, 20, 20, "F");
  pdf.SetDash(5, 5);
  pdf.Line(20, 140, 120, 140);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  TPixels px(judge);
  EXPECT_TRUE(Near(px.At(40, 35), {0, 0, 255}));
  EXPECT_TRUE(Near(px.At(70, 80), {255, 0, 0}));
  EXPECT_TRUE(Near(px.At(70, 83.5), {255, 255, 255})) << "the 4 mm pen ends 2 mm below the line";
  EXPECT_TRUE(Near(px.At(30, 110), {128, 128, 128}));
  // Dashes of 5 mm: the first drawn, the second left out.
  EXPECT_TRUE(Near(px.At(22.5, 140), {255, 0, 0}));
  EXPECT_TRUE(Near(px.At(27.5, 140), {255, 255, 255}));
}

TEST(FPDFDrawing, TextColourAppliesToTextOnly) {
  TFixedPDFExt pdf;
  pdf.AddPage();
  pdf.SetFont("Arial", "B", 60);
  pdf.SetTextColor(0, 160, 0);
  pdf.Text(20, 60, "H");
  pdf.Rect(100, 20, 20, 20, "F");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  TPixels px(judge);
  EXPECT_TRUE(Near(px.At(22.5, 50), {0, 160, 0}));
  EXPECT_TRUE(Near(px.At(110, 30), {0, 0, 0})) << "the fill colour stays black";
}

TEST(FPDFDrawing, DocumentInformationEntries) {
  TFixedPDFExt pdf;
  pdf.AddPage();
  pdf.SetTitle("DANFE - Nota fiscal nº 000.001.234");
  pdf.SetSubject("Assunto");
  pdf.SetKeywords("Número:1234; Valor total: 1.234,56");
  pdf.SetCreator("Criador");
  pdf.SetAuthor("Autor");
  pdf.SetTitle("DANFE - Nota fiscal nº 000.001.235");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  judge.Box().Write("info.py", R"PY(
import json, subprocess
doc = json.loads(subprocess.check_output(["qpdf", "--json", "doc.pdf"]))
trailer = doc["qpdf"][1]["trailer"]["value"]
info = doc["qpdf"][1]["obj:" + trailer["/Info"]]["value"]
for k in ["/Title", "/Subject", "/Keywords", "/Creator", "/Author"]: print(k, info[k])
)PY");
  EXPECT_EQ(judge.Box().Must("python3 info.py"),
            "/Title u:DANFE - Nota fiscal nº 000.001.235\n/Subject u:Assunto\n"
            "/Keywords u:Número:1234; Valor total: 1.234,56\n/Creator u:Criador\n/Author u:Autor\n");
}

// Readers take a one-byte text string as PDFDocEncoding: Latin-1 letters
// keep their Windows-1252 byte, while the dash, the euro and the bullet
// (other characters there at 80-9F) and letters Windows-1252 lacks come out
// as written too, in a protected file as well.
TEST(FPDFDrawing, DocumentInformationReadsAsWrittenOutsideLatin1) {
  for (const bool protegido : {false, true}) {
    SCOPED_TRACE(protegido ? "protected" : "plain");
    TFixedPDFExt pdf;
    if (protegido) pdf.SetProtection({TFPDFPermission::prPrint}, "", "dono");
    pdf.AddPage();
    pdf.SetTitle("Preço – 10 € • Łódź");
    pdf.SetAuthor("José Ñandú");
    const std::string bytes = Bytes(pdf);
    TPdfJudge judge(bytes);
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Info("Title"), "Preço – 10 € • Łódź");
    EXPECT_EQ(judge.Info("Author"), "José Ñandú");
    if (!protegido) {
      EXPECT_NE(bytes.find("/Author (Jos\xE9 \xD1" "and\xFA)"), std::string::npos);
    }
  }
}

TEST(FPDFDrawing, TotalPagesAliasIsReplacedOnEveryPage) {
  TFixedPDFExt pdf;
  pdf.AliasNbPages();
  pdf.SetFont("Helvetica", "", 12);
  for (int i = 1; i <= 3; ++i) {
    pdf.AddPage();
    pdf.Text(20, 20, "Folha " + std::to_string(i) + " de {nb}");
  }
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  for (int i = 1; i <= 3; ++i)
    EXPECT_NE(judge.Layout(i).find("Folha " + std::to_string(i) + " de 3"), std::string::npos) << judge.Layout(i);
}

TEST(FPDFDrawing, Code128CDecodesFromTheRendering) {
  const char* const codes[] = {"35240512345678000199550010000012341000012347", "00", "1234567890"};
  for (const char* code : codes) {
    TFixedPDFExt pdf;
    pdf.AddPage();
    const double width = pdf.Code128C(code, 20, 20, 15, 0.3);
    // Start, check and stop: 35 modules, 11 for each pair of digits.
    EXPECT_NEAR(width, (35 + 11 * (std::string(code).size() / 2)) * 0.3, 1e-9);
    TPdfJudge judge(Bytes(pdf));
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Decode(), std::string("CODE-128:") + code + "\n");
  }
}

TEST(FPDFDrawing, Code128CRefusesWhatSetCCannotHold) {
  TFixedPDFExt pdf;
  pdf.AddPage();
  EXPECT_EQ(ErrorOf([&] { pdf.Code128C("123", 0, 0); }), "FPDF error: Code128C, the code needs an even number of digits");
  EXPECT_EQ(ErrorOf([&] { pdf.Code128C("12A4", 0, 0); }), "FPDF error: Code128C, Invalid character: A");
  EXPECT_EQ(ErrorOf([&] { pdf.Code128C("", 0, 0); }), "FPDF error: Code128C, the code needs an even number of digits");
}

// A BMP of 2 x 2 pixels: top left red, top right green, bottom left blue,
// bottom right white; bits of 24 or 8 (with a palette of those four).
std::string Bmp(int bits, bool topDown) {
  const TRgb rows[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 255}}};
  const std::size_t stride = bits == 8 ? 4 : 8;  // rows padded to 4 bytes
  const std::size_t palette = bits == 8 ? 4 * 4 : 0;
  const std::size_t offset = 54 + palette;
  std::string b(offset + stride * 2, '\0');
  const auto put = [&](std::size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<uint32_t>(b.size()), 4);
  put(10, static_cast<uint32_t>(offset), 4);
  put(14, 40, 4);
  put(18, 2, 4);
  put(22, static_cast<uint32_t>(topDown ? -2 : 2), 4);
  put(26, 1, 2);
  put(28, static_cast<uint32_t>(bits), 2);
  if (bits == 8) {
    put(46, 4, 4);
    for (int i = 0; i < 4; ++i) {
      const TRgb c = rows[i / 2][i % 2];
      put(54 + i * 4, static_cast<uint32_t>(c.b | (c.g << 8) | (c.r << 16)), 4);
    }
  }
  for (int y = 0; y < 2; ++y) {
    const std::size_t row = offset + stride * static_cast<std::size_t>(topDown ? y : 1 - y);
    for (int x = 0; x < 2; ++x) {
      const TRgb c = rows[y][x];
      if (bits == 8) {
        b[row + x] = static_cast<char>(y * 2 + x);
      } else {
        b[row + x * 3] = static_cast<char>(c.b);
        b[row + x * 3 + 1] = static_cast<char>(c.g);
        b[row + x * 3 + 2] = static_cast<char>(c.r);
      }
    }
  }
  return b;
}

TEST(FPDFDrawing, BmpImagesArriveAsPngWithTheirColours) {
  struct TCase {
    int bits;
    bool topDown;
  };
  for (const TCase c : {TCase{24, false}, TCase{24, true}, TCase{8, false}}) {
    const std::string bmp = Bmp(c.bits, c.topDown);
    EXPECT_EQ(TFPDF::SniffImageType(bmp), "BMP");
    TFixedPDFExt pdf;
    pdf.AddPage();
    pdf.ImageFromBytes(bmp, "logo", 20, 20, 40, 40);
    pdf.ImageFromBytes(bmp, "logo", 100, 20, 40, 40);
    ASSERT_EQ(pdf.GetImages().size(), 1u) << "the same key is one image object";
    TPdfJudge judge(Bytes(pdf));
    ASSERT_TRUE(judge.Check());
    TPixels px(judge);
    const std::string what = std::to_string(c.bits) + (c.topDown ? " top-down" : "");
    EXPECT_TRUE(Near(px.At(30, 30), {255, 0, 0})) << what;
    EXPECT_TRUE(Near(px.At(50, 30), {0, 255, 0})) << what;
    EXPECT_TRUE(Near(px.At(30, 50), {0, 0, 255})) << what;
    EXPECT_TRUE(Near(px.At(130, 50), {255, 255, 255})) << what;
  }
}

TEST(FPDFDrawing, ImageBytesOfNoKnownKindAreRefused) {
  TFixedPDFExt pdf;
  pdf.AddPage();
  EXPECT_EQ(ErrorOf([&] { pdf.ImageFromBytes("GIF89a....", "", 0, 0); }),
            "FPDF error: Unsupported image formatting: unknown");
  std::string truncated = Bmp(24, false);
  truncated.resize(60);
  EXPECT_EQ(ErrorOf([&] { pdf.ImageFromBytes(truncated, "", 0, 0); }), "FPDF error: BMP - Invalid");
}

TEST(FPDFDrawing, FormFontNamesMapToTheCoreFonts) {
  struct TCase {
    const char* family;
    const char* style;
    const char* base;
  };
  const TCase cases[] = {{"Arial", "", "Helvetica"},
                         {"Times New Roman", "", "Times-Roman"},
                         {"Times New Roman", "B", "Times-Bold"},
                         {"Courier New", "", "Courier"},
                         {"Lucida Console", "I", "Courier-Oblique"}};
  for (const TCase& c : cases) {
    TFixedPDFExt pdf;
    pdf.AddPage();
    pdf.SetFont(c.family, c.style, 10);
    pdf.Text(10, 10, "x");
    TPdfJudge judge(Bytes(pdf));
    ASSERT_TRUE(judge.Check());
    EXPECT_NE(judge.Box().Must("qpdf --show-object=1 --filtered-stream-data doc.pdf >/dev/null; qpdf --json doc.pdf")
                  .find(std::string("\"/BaseFont\": \"/") + c.base + "\""),
              std::string::npos)
        << c.family;
  }
}

TEST(FPDFDrawing, CharactersOutsideWindows1252BecomeTheirBaseLetter) {
  TFixedPDFExt pdf;
  std::vector<std::string> alerts;
  pdf.OnAlert = [&](const std::string& a) { alerts.push_back(a); };
  EXPECT_EQ(pdf.ConvertTextToAnsi("Ł"), "") << "off by default: as before";
  pdf.SetCharFallback(true);
  struct TCase {
    const char* utf8;
    const char* ansi;
    std::size_t alerts;
  };
  const TCase cases[] = {
      {"Łódź", "L\xF3" "dz", 2}, {"Ș ț", "S t", 2}, {"a∑b", "a?b", 1}, {"José", "Jos\xE9", 0}, {"e\xCC\x81", "e", 1}, {"€", "\x80", 0},
  };
  for (const TCase& c : cases) {
    alerts.clear();
    EXPECT_EQ(pdf.ConvertTextToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(alerts.size(), c.alerts) << c.utf8;
  }
  alerts.clear();
  pdf.ConvertTextToAnsi("Ł");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Caractere sem correspondente em Windows-1252 substituído: Ł por L");
  pdf.AddPage();
  pdf.SetFont("Helvetica", "", 12);
  pdf.Text(20, 20, "Łódź Gdańsk");
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  EXPECT_NE(judge.Layout().find("Lódz Gdansk"), std::string::npos) << judge.Layout();
}

TEST(FPDFDrawing, BarPatternsHaveTheirModuleCounts) {
  // Code 128: 11 modules a symbol and 13 for the stop; I25: start, pairs, stop.
  const std::vector<int> c = Code128CWidths("1234");
  int modules = 0;
  for (int w : c) modules += w;
  EXPECT_EQ(modules, 11 * 4 + 13);
  EXPECT_EQ(I25Widths("").size(), 0u);
  // Start narrow-narrow-narrow-narrow, ten elements a digit pair, stop wide-narrow-narrow.
  const std::vector<int> i25 = I25Widths("1234");
  ASSERT_EQ(i25.size(), 4u + 2 * 10 + 4u);
  EXPECT_EQ(std::vector<int>(i25.begin(), i25.begin() + 4), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(std::vector<int>(i25.end() - 4, i25.end()), (std::vector<int>{3, 1, 1, 1}));
}

}  // namespace
}  // namespace vero::documents::pdf::testing
