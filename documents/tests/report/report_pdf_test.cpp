// The second pass judged from outside: qpdf for structure, pages and media
// boxes, pdftotext for text, order and positions, zbarimg for the codes,
// pdftoppm pixels for images.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "documents/tests/report/ReportTestForm.h"

namespace vero::documents::report::testing {
namespace {

using pdf::testing::FindWord;
using pdf::testing::TPdfJudge;
using pdf::testing::TWord;

// Pins the clock, so the document does not change with the time of the run.
class TFixedFilter : public TRLPDFFilter {
 protected:
  rtl::TDateTime Now() const override { return rtl::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0); }
};

// Both passes in one call: Prepare lays the report out, Render writes the list as PDF. A caller
// that passes AAlerts gets the filter's messages in it, in the order they came.
std::string PdfOf(TRLReport& AReport, std::vector<std::string>* AAlerts = nullptr) {
  TFixedFilter filter;
  if (AAlerts) filter.OnAlert = [AAlerts](const std::string& a) { AAlerts->push_back(a); };
  return filter.Render(AReport.Prepare());
}

// Page 1 rendered at 96 dpi, one pixel a form pixel; At reads a pixel of
// the first band, which starts at the 10 mm margins.
class TPixels96 {
 public:
  explicit TPixels96(const TPdfJudge& AJudge) {
    // At 96 dpi a page pixel is as large as a form pixel, so tests can use the numbers the
    // controls were designed with.
    AJudge.Box().Must("pdftoppm -r 96 -singlefile doc.pdf px");
    ppm_ = vero::testsupport::ReadWholeFile(AJudge.Box().Path("px.ppm"));
    std::istringstream in(ppm_);
    std::string magic;
    int h = 0, max = 0;
    in >> magic >> w_ >> h >> max;
    // One white-space character separates the header from the pixels. It is skipped here so that
    // start_ is the offset of the first red byte; one byte off would shift every colour read.
    in.get();
    start_ = static_cast<std::size_t>(in.tellg());
  }
  // Coordinates count from the corner of the margins. They are not checked against the page's
  // size, so a test must ask for points on the page.
  std::array<int, 3> At(double x, double y) const {
    // The 10 mm margin is 37.8 pixels and the sum is cut to a whole pixel: At(100, 50) reads
    // column 137, row 87.
    const auto px = static_cast<std::size_t>(MmToPx(10) + x), py = static_cast<std::size_t>(MmToPx(10) + y);
    const std::size_t p = start_ + (py * static_cast<std::size_t>(w_) + px) * 3;
    // char may be signed, and 0xE5 would then come out as -27; the cast keeps the values between 0
    // and 255.
    return {static_cast<uint8_t>(ppm_[p]), static_cast<uint8_t>(ppm_[p + 1]), static_cast<uint8_t>(ppm_[p + 2])};
  }

 private:
  std::string ppm_;
  int w_ = 0;
  std::size_t start_ = 0;
};

// Returns the form it was given, so the call can stand inside another. Item 1 becomes 1001,
// "Produto número 1" and 1,00.
TfrlTeste& ComItens(TfrlTeste& AForm, int AItens) {
  for (int i = 1; i <= AItens; ++i)
    AForm.dsItens.Append({std::to_string(1000 + i), "Produto número " + std::to_string(i), std::to_string(i) + ",00"});
  return AForm;
}

TEST(RLPdf, FormPagesTextAndOrder) {
  TfrlTeste form;
  // Items are 20 pixels high. Page 1 has room for 46 and a page without the title for 48, so 100
  // items split 46 + 48 + 6 over three pages.
  TPdfJudge judge(PdfOf(ComItens(form, 100)));
  ASSERT_TRUE(judge.Check());
  const auto boxes = judge.MediaBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& b : boxes) {
    // 210 x 297 mm in points: 210 x 72 / 25.4 = 595.28.
    EXPECT_NEAR(b.x1, 595.28, 0.01);
    EXPECT_NEAR(b.y1, 841.89, 0.01);
  }
  const std::string p1 = judge.Layout(1);
  const std::vector<std::string> order = {"EMPRESA DE TESTE", "FOLHA 1/3", "LISTA DE ITENS", "CÓDIGO", "DESCRIÇÃO",
                                          "VALOR", "1001", "Produto número 1", "1,00", "1002", "RODAPÉ DA PÁGINA"};
  std::size_t at = 0;
  for (const std::string& s : order) {
    // The search starts where the last match ended, so a text that is present but too early on the
    // page fails as well.
    const std::size_t found = p1.find(s, at);
    ASSERT_NE(found, std::string::npos) << s << " after " << at << "\n" << p1;
    at = found + s.size();
  }
  const std::string p2 = judge.Layout(2);
  EXPECT_NE(p2.find("FOLHA 2/3"), std::string::npos);
  EXPECT_EQ(p2.find("LISTA DE ITENS"), std::string::npos) << "the title prints on the first page only";
  EXPECT_NE(p2.find("DESCRIÇÃO"), std::string::npos) << "column headers on every page";
  // The summary prints once, after the last item, and so on the last page.
  EXPECT_NE(judge.Layout(3).find("ITENS: 100"), std::string::npos);
  EXPECT_NE(judge.Layout(3).find("RODAPÉ DA PÁGINA"), std::string::npos);
}

TEST(RLPdf, PositionsMatchTheDisplayListWithinHalfAMillimetre) {
  TfrlTeste form;
  ComItens(form, 3);
  // The list is kept and the PDF rendered from that same list, so both sides of the comparison
  // come from one layout.
  const TRLDisplayList list = form.Prepare();
  TFixedFilter filter;
  TPdfJudge judge(filter.Render(list));
  ASSERT_TRUE(judge.Check());
  const std::vector<TWord> words = judge.Words(1);
  // Each run's first word starts at the run's x; its baseline lies between
  // the word box's top and bottom, at the descent above the bottom.
  std::size_t checked = 0;
  // How many runs beginning with each word have been matched so far.
  std::map<std::string, int> seen;
  for (const TRLItem& item : list.Pages[0].Items) {
    const auto* t = std::get_if<TRLTextRun>(&item);
    if (t == nullptr || t->Text.empty()) continue;
    // For a text without a space find gives npos, and substr then takes all of it.
    const std::string first = t->Text.substr(0, t->Text.find(' '));
    // The n-th run starting with a word is the n-th such word on the page.
    const TWord* w = nullptr;
    // The third "Produto" run gets n = 2: the loop passes over two equal words, counting n down,
    // and takes the next. This relies on both lists having equal words in the same order.
    int n = seen[first]++;
    for (const TWord& candidate : words)
      if (candidate.text == first && n-- == 0) {
        w = &candidate;
        break;
      }
    ASSERT_NE(w, nullptr) << first;
    EXPECT_NEAR(w->xMin, t->X, 0.5) << first;
    EXPECT_GT(t->Y, w->yMin) << first;
    EXPECT_LT(t->Y, w->yMax) << first;
    ++checked;
  }
  // Guards against a loop that matched next to nothing and so had nothing to fail on.
  EXPECT_GE(checked, 10u);
  // Designed places: the company name at the left margin, 4 pixels into
  // the header; the page number right-aligned on the 718-pixel band.
  const TWord* folha = FindWord(words, "1/1");
  ASSERT_NE(folha, nullptr);
  EXPECT_NEAR(folha->xMax, 10 + PxToMm(718), 0.5);
  const TWord* empresa = FindWord(words, "EMPRESA");
  ASSERT_NE(empresa, nullptr);
  EXPECT_NEAR(empresa->xMin, 10, 0.5);
}

TEST(RLPdf, PaperSizesReachTheMediaBoxes) {
  struct TCase {
    TRLPaperSize paper;
    TRLOrientation orientation;
    int items;
    double wPt, hPt;
  };
  // Two items fit on one page in each of these formats, so a single box is expected.
  const TCase cases[] = {{TRLPaperSize::fpA4, TRLOrientation::poLandscape, 2, 841.89, 595.28},
                         {TRLPaperSize::fpA5, TRLOrientation::poPortrait, 2, 419.53, 595.28},
                         {TRLPaperSize::fpA5, TRLOrientation::poLandscape, 2, 595.28, 419.53}};
  for (const TCase& c : cases) {
    TfrlTeste form;
    form.PageSetup.PaperSize = c.paper;
    form.PageSetup.Orientation = c.orientation;
    TPdfJudge judge(PdfOf(ComItens(form, c.items)));
    ASSERT_TRUE(judge.Check());
    const auto boxes = judge.MediaBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].x1, c.wPt, 0.01);
    EXPECT_NEAR(boxes[0].y1, c.hPt, 0.01);
  }
  // A roll of 80 mm: one page, as long as its 200 items.
  TfrlTeste form;
  form.PageSetup.PaperSize = TRLPaperSize::fpRoll;
  form.PageSetup.RollWidth = 80;
  form.Margins = {2, 2, 2, 2};
  // The columns of the narrow paper.
  form.rllColValor->Left = form.rldbValor->Left = 200;
  form.rldbValor->Width = 90;
  TPdfJudge judge(PdfOf(ComItens(form, 200)));
  ASSERT_TRUE(judge.Check());
  const auto boxes = judge.MediaBoxes();
  // 4144 pixels of bands are 1096.4 mm, 1100.4 with the margins. Any page break would give a
  // second box here.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].x1, 80 / pdf::testing::kMmPerPt, 0.01);
  // Header 30, title 40, columns 20, 200 items of 20, summary 30 and
  // footer 24 pixels, and the two margins.
  EXPECT_NEAR(boxes[0].y1, (PxToMm(30 + 40 + 20 + 200 * 20 + 30 + 24) + 4) / pdf::testing::kMmPerPt, 0.01);
  EXPECT_NE(judge.Layout().find("Produto número 200"), std::string::npos);
}

TEST(RLPdf, BarcodesAndQRCodesDecode) {
  // An even count of digits, 44 here and in the other code: both barcode types encode digits in
  // pairs.
  const std::string key = "35240512345678000199550010000012341000012347";
  struct TCase {
    TRLBarcodeType type;
    std::string code, decoded;
  };
  // The decoder puts the name of the symbology before the digits, so the expected text also proves
  // which type was drawn.
  const TCase cases[] = {{TRLBarcodeType::bcCode128C, key, "CODE-128:" + key},
                         {TRLBarcodeType::bcInterleaved2of5, "34191790010104351004791020150008291070026000",
                          "I2/5:34191790010104351004791020150008291070026000"}};
  for (const TCase& c : cases) {
    TRLReport r;
    TRLBand& b = r.AddBand("rlbCodigos", TRLBandType::btDetail, 300);
    TRLBarcode& bar = b.Add<TRLBarcode>("rlbBarras", 20, 20, 500, 50);
    bar.BarcodeType = c.type;
    bar.Caption = c.code;
    bar.AutoFit = true;
    TRLQRCode& qr = b.Add<TRLQRCode>("rlqQR", 20, 100, 150, 150);
    qr.Text = "https://www.fazenda.sp.gov.br/nfce/qrcode?p=" + key + "|2|1|1|ABCDEF";
    TPdfJudge judge(PdfOf(r));
    ASSERT_TRUE(judge.Check());
    const std::string decoded = judge.Decode();
    // The line end closes the match, so a code read with extra digits at its end would not pass.
    // The order in which the codes are found does not matter.
    EXPECT_NE(decoded.find(c.decoded + "\n"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("QR-Code:" + qr.Text + "\n"), std::string::npos) << decoded;
  }
}

TEST(RLPdf, RotatedLabelsRunAlongTheirControls) {
  struct TCase {
    int angle;
  };
  for (const TCase c : {TCase{90}, TCase{270}}) {
    TRLReport r;
    TRLBand& b = r.AddBand("rlbLateral", TRLBandType::btDetail, 400);
    // 20 pixels wide and 300 high, a shape in which the word fits only when it is turned.
    TRLLabel& l = r.AddText<TRLLabel>(b, "rllLateral", 100, 20, 20, 300);
    l.Caption = "VERTICAL";
    l.Font.Size = 12;
    l.SetAngle(c.angle);
    TPdfJudge judge(PdfOf(r));
    ASSERT_TRUE(judge.Check());
    const std::vector<TWord> words = judge.Words(1);
    const TWord* w = FindWord(words, "VERTICAL");
    ASSERT_NE(w, nullptr) << c.angle;
    // Unrotated, the box of this word would be much wider than high.
    EXPECT_GT(w->yMax - w->yMin, 3 * (w->xMax - w->xMin)) << "the word stands up";
    // The control covers 100 to 120 pixels across, 36.5 to 41.8 mm on the page, with half a
    // millimetre allowed on both sides.
    EXPECT_GE(w->xMin, 10 + PxToMm(100) - 0.5);
    EXPECT_LE(w->xMax, 10 + PxToMm(120) + 0.5);
    // 90 starts at the control's bottom, 270 at its top.
    if (c.angle == 90) {
      // Top 20 plus height 300 is the control's bottom, 320 pixels or 94.7 mm down the page. Text
      // at 90 degrees reads upwards from there.
      EXPECT_NEAR(w->yMax, 10 + PxToMm(320), 0.5);
    } else {
      EXPECT_NEAR(w->yMin, 10 + PxToMm(20), 0.5);
    }
  }
}

// A BMP of w x h pixels, all red.
std::string RedBmp(int w, int h) {
  // Rows of a BMP are padded to a multiple of 4 bytes: 40 pixels need exactly 120, while 5 would
  // need 15 and take 16.
  const int stride = (w * 3 + 3) / 4 * 4;
  // 54 bytes of headers, 14 for the file and 40 for the picture, then the rows. All start at zero,
  // so only the fields that differ are set below.
  std::string b(54 + static_cast<std::size_t>(stride * h), '\0');
  // Writes a number of four bytes with the lowest byte first, as the format stores it.
  const auto put = [&](std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(10, 54);
  put(14, 40);
  put(18, static_cast<uint32_t>(w));
  put(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  // Pixels are stored blue, green, red, so the third byte is the one to set. All rows are equal,
  // so their order does not matter.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b[54 + static_cast<std::size_t>(y * stride + x * 3 + 2)] = static_cast<char>(0xFF);
  return b;
}

TEST(RLPdf, ImagesAreCentredScaledOrStretched) {
  // A 40 x 20 picture in a 200 x 200 control at (0, 0) of the band.
  struct TCase {
    const char* name;
    bool center, scaled, stretch;
    double inX, inY;    // a point in the picture, pixels of the control
    double outX, outY;  // a point of the control the picture leaves white
  };
  // In control pixels, the centred picture covers 80 to 120 by 90 to 110. Scaled, it grows five
  // times to 200 x 100 and lies between 50 and 150 down, so (100, 20) stays white. Stretched, it
  // leaves no white point, and -1 skips that check.
  const TCase cases[] = {
      {"natural size at the top left", false, false, false, 20, 10, 100, 100},
      {"natural size centred", true, false, false, 100, 100, 20, 10},
      {"scaled keeps the proportions", true, true, false, 100, 100, 100, 20},
      {"stretched fills the control", false, false, true, 180, 180, -1, -1},
  };
  for (const TCase& c : cases) {
    TRLReport r;
    TRLBand& b = r.AddBand("rlbLogo", TRLBandType::btDetail, 200);
    TRLImage& img = b.Add<TRLImage>("rliLogo", 0, 0, 200, 200);
    img.LoadFromBytes(RedBmp(40, 20));
    img.Center = c.center;
    img.Scaled = c.scaled;
    img.Stretch = c.stretch;
    TPdfJudge judge(PdfOf(r));
    ASSERT_TRUE(judge.Check()) << c.name;
    const TPixels96 page(judge);
    const auto red = [&](double x, double y) {
      const auto c = page.At(x, y);
      // White paper is also high in red; the low green is what tells the picture from it.
      return c[0] > 200 && c[1] < 60;
    };
    EXPECT_TRUE(red(c.inX, c.inY)) << c.name;
    if (c.outX >= 0) {
      EXPECT_FALSE(red(c.outX, c.outY)) << c.name;
    }
  }
}

TEST(RLPdf, ShapesAndOpaqueLabelsKeepTheirColours) {
  TRLReport r;
  TRLBand& b = r.AddBand("rlbFormas", TRLBandType::btDetail, 400);
  TRLDraw& caixa = b.Add<TRLDraw>("rldCaixa", 0, 0, 200, 100);
  caixa.Pen = {clRed, 8, TRLPenStyle::psSolid};
  caixa.Brush = {0xE5E5E5, TRLBrushStyle::bsSolid};
  TRLDraw& corte = b.Add<TRLDraw>("rldCorte", 0, 150, 400, 20);
  // The line runs through the middle of its 20 pixel control, at 160, which is the row sampled
  // below.
  corte.DrawKind = TRLDrawKind::dkLine;
  corte.Pen = {clBlack, 4, TRLPenStyle::psDash};
  TRLLabel& faixa = r.AddText<TRLLabel>(b, "rllFaixa", 0, 200, 400, 40);
  faixa.Caption = "NF-e CANCELADA";
  faixa.Transparent = false;
  faixa.Color = clGray;
  faixa.Font.Color = clWhite;
  faixa.Font.Bold = true;
  faixa.Font.Size = 16;
  TPdfJudge judge(PdfOf(r));
  ASSERT_TRUE(judge.Check());
  EXPECT_NE(judge.Layout().find("NF-e CANCELADA"), std::string::npos);
  const TPixels96 page(judge);
  const auto at = [&](double x, double y) { return page.At(x, y); };
  EXPECT_EQ(at(100, 50), (std::array<int, 3>{0xE5, 0xE5, 0xE5})) << "the fill";
  // One pixel below the edge, well within the 8 pixel pen.
  EXPECT_EQ(at(100, 1), (std::array<int, 3>{255, 0, 0})) << "the pen on the top edge";
  EXPECT_EQ(at(380, 205), (std::array<int, 3>{0x80, 0x80, 0x80})) << "the label's background, right of its text";
  // Depends on where the first letter's stem falls, so a new caption, font or size needs a new
  // point. The green value tells white, 255, from the grey background, 128.
  EXPECT_GT(at(5, 205)[1], 240) << "the white text on it (the N)";
  // The dashed cut line: drawn and left out along its length.
  int drawn = 0, gaps = 0;
  // Dark pixels count as drawn, the rest as gaps. Both must be plentiful: a solid line would leave
  // no gaps, and a missing one nothing drawn.
  for (int x = 0; x < 400; ++x) (at(x, 160)[0] < 100 ? drawn : gaps)++;
  EXPECT_GT(drawn, 100);
  EXPECT_GT(gaps, 50);
}

TEST(RLPdf, CharactersOutsideTheFontsAreReplacedAndTold) {
  TRLReport r;
  TRLBand& b = r.AddBand("rlbNome", TRLBandType::btDetail, 40);
  r.AddText<TRLLabel>(b, "rllNome", 0, 0, 400, 20).Caption = "Łukasz Wałęsa ∑";
  std::vector<std::string> alerts;
  TPdfJudge judge(PdfOf(r, &alerts));
  ASSERT_TRUE(judge.Check());
  // The Polish letters fall back to their plain forms; the sum sign has none and becomes a
  // question mark.
  EXPECT_NE(judge.Layout().find("Lukasz Walesa ?"), std::string::npos) << judge.Layout();
  // One alert for each character replaced: three letters and the sign.
  EXPECT_EQ(alerts.size(), 4u);
}

TEST(RLPdf, DocumentInformationFromTheReportAndTheFilter) {
  TfrlTeste form;
  ComItens(form, 1);
  TFixedFilter filter;
  // Keywords and creator are set on the filter, while the title has to come from the form's own
  // Title by way of the display list.
  filter.DocumentInfo.KeyWords = "Número:1; Destinatário: Fulano";
  filter.DocumentInfo.Creator = "Criador";
  TPdfJudge judge(filter.Render(form.Prepare()));
  ASSERT_TRUE(judge.Check());
  // The script follows the trailer's reference to the information dictionary, so it does not
  // depend on the object's number.
  judge.Box().Write("info.py", R"PY(
import json, subprocess
doc = json.loads(subprocess.check_output(["qpdf", "--json", "doc.pdf"]))
trailer = doc["qpdf"][1]["trailer"]["value"]
info = doc["qpdf"][1]["obj:" + trailer["/Info"]]["value"]
for k in ["/Title", "/Keywords", "/Creator"]: print(k, info[k])
)PY");
  // The u: before each value is the mark qpdf puts on text strings in its JSON.
  EXPECT_EQ(judge.Box().Must("python3 info.py"),
            "/Title u:Relatório de teste\n/Keywords u:Número:1; Destinatário: Fulano\n/Creator u:Criador\n");
}

TEST(RLPdf, HtmlAndJpegExports) {
  TfrlTeste form;
  const TRLDisplayList list = ComItens(form, 100).Prepare();
  const std::string html = list.ToHTML();
  // Made without a document: only its box is used, to hold the files and run the script.
  TPdfJudge judge("");
  judge.Box().Write("doc.html", html);
  // Prints each piece of text on a line of its own and counts the elements of class "page". The
  // two header texts matched below must therefore be separate and follow one another.
  judge.Box().Write("texts.py", R"PY(
from html.parser import HTMLParser
class P(HTMLParser):
    pages = 0
    def handle_starttag(self, tag, attrs):
        if dict(attrs).get("class") == "page": P.pages += 1
    def handle_data(self, data):
        if data.strip(): print(data)
p = P(); p.feed(open("doc.html", encoding="utf-8").read()); print("pages", P.pages)
)PY");
  const std::string texts = judge.Box().Must("python3 texts.py");
  EXPECT_NE(texts.find("EMPRESA DE TESTE\nFOLHA 1/3\n"), std::string::npos) << texts.substr(0, 300);
  EXPECT_NE(texts.find("Produto número 100"), std::string::npos);
  EXPECT_NE(texts.find("pages 3\n"), std::string::npos);
  TFixedFilter filter;
  // Starts from the PDF bytes of the same list, not from the HTML, and gives one picture for each
  // page.
  const std::vector<std::string> jpegs = RenderJPEG(filter.Render(list), 50);
  ASSERT_EQ(jpegs.size(), 3u);
  // The three bytes a JPEG file begins with; the picture itself is not judged here.
  for (const std::string& j : jpegs) EXPECT_EQ(j.substr(0, 3), "\xFF\xD8\xFF");
}

}  // namespace
}  // namespace vero::documents::report::testing
