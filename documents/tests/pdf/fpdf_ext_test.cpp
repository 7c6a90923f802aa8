// The extension: I25 barcodes, QR codes, rotation, URL images, layers,
// header and footer events, password protection and the boleto printer's
// cell encoding.

#include <algorithm>
#include <cstring>
#include <regex>

#include "PdfJudges.h"

namespace vero::documents::pdf::testing {
namespace {

// One pixel of the 300 dpi rendering, in millimetres. zbarimg reads the
// symbols reliably when their modules fall on whole pixels.
constexpr double kDot = 25.4 / 300;

TEST(FPDFExt, QRCodeDecodesFromTheRendering) {
  const struct {
    const char* text;
    double module;
    uint8_t encoding;
  } cases[] = {
      {"https://example.com/pix/123", 24 * kDot, 0},
      {"https://example.com/pix/123", 12 * kDot, 0},
      {"HTTPS://EXAMPLE.COM/PIX/123", 10 * kDot, 0},
      {"https://example.com/pix/1234", 12 * kDot, 0},
      {"00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
       "Tal6008BRASILIA62070503***63041D3D",
       9 * kDot, 0},
      {"12345678901234567890", 18 * kDot, 1},
  };
  for (const auto& c : cases) {
    TFixedPDFExt pdf;
    pdf.AddPage();
    const double side = pdf.QRCode(480 * kDot, 480 * kDot, c.text, c.module, c.encoding);
    EXPECT_GT(side, 0);
    TPdfJudge judge(Bytes(pdf));
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Decode(), std::string("QR-Code:") + c.text + "\n") << c.text;
  }
}


std::vector<std::string> Lines(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The filled rectangles of a page content: x, y, width, height in points.
std::vector<std::array<double, 4>> FilledRects(const std::string& content) {
  std::vector<std::array<double, 4>> rects;
  static const std::regex re(R"(^([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) re f$)");
  for (const std::string& l : Lines(content)) {
    std::smatch m;
    if (std::regex_match(l, m, re)) rects.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return rects;
}

TEST(FPDFExt, CodeI25FramesTheDigitsWithStartAndStop) {
  TFixedPDFExt pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.AddPage();
  pdf.SetXY(5, 6);
  pdf.CodeI25(" 123\t", 30, 100, 0, 0);
  const auto bars = FilledRects(pdf.GetPageContent(1));
  // Start "AA": 2 bars, digit pairs "01" and "23": 5 bars each, stop "ZA": 2 bars.
  ASSERT_EQ(bars.size(), 14u);
  const double n = 0.5 / 3, w = 0.5;
  EXPECT_NEAR(bars[0][0], 30, 0.005);
  EXPECT_NEAR(bars[1][0], 30 + 2 * n, 0.005);  // narrow bar, narrow space
  EXPECT_NEAR(bars[0][2], n, 0.005);
  EXPECT_NEAR(bars[0][3], -8, 0.005);           // height 0 becomes 8
  EXPECT_NEAR(bars[12][2], w, 0.005);           // stop: wide bar ...
  EXPECT_NEAR(bars[13][2], n, 0.005);           // ... narrow space, narrow bar
  // Total: start 4n, two pairs of 2 wide + 3 narrow bars and spaces each, stop w + 3n.
  const double total = 4 * n + 2 * (4 * w + 6 * n) + w + 3 * n;
  EXPECT_NEAR(bars[13][0] + bars[13][2] + n, 30 + total, 0.02);
  EXPECT_EQ(pdf.GetX(), 5);  // the position does not move
  EXPECT_EQ(pdf.GetY(), 6);

  TFPDFExt empty;
  empty.AddPage();
  empty.CodeI25(" \t ", 10, 10);
  EXPECT_TRUE(FilledRects(empty.GetPageContent(1)).empty());
}

TEST(FPDFExt, CodeI25RefusesLetters) {
  TFPDFExt pdf;
  pdf.AddPage();
  EXPECT_EQ(ErrorOf([&] { pdf.CodeI25("12a", 10, 10); }), "FPDF error: CodeI25, Invalid character: a");
  EXPECT_EQ(ErrorOf([&] { pdf.CodeI25("1A", 10, 10); }), "FPDF error: CodeI25, Invalid character: a");
  EXPECT_EQ(ErrorOf([&] { pdf.CodeI25("1 2", 10, 10); }), "FPDF error: CodeI25, Invalid character:  ");
}

TEST(FPDFExt, CodeI25DecodesFromTheRendering) {
  // zbarimg reads interleaved 2 of 5 from six digits on.
  const char* const codes[] = {"34191790010104351004791020150008291070026000", "12345", "987654"};
  for (const char* code : codes) {
    TFixedPDFExt pdf;
    pdf.AddPage();
    pdf.CodeI25(code, 20, 20, 13, 0.9);
    TPdfJudge judge(Bytes(pdf));
    ASSERT_TRUE(judge.Check());
    const std::string digits = std::strlen(code) % 2 != 0 ? std::string("0") + code : code;
    EXPECT_EQ(judge.Decode(), "I2/5:" + digits + "\n") << code;
  }
}

TEST(FPDFExt, QRCodeWithModuleZeroDrawsHalfUnitsAndReturnsZero) {
  TFPDFExt pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.AddPage();
  pdf.SetXY(7, 8);
  EXPECT_EQ(pdf.QRCode(10, 20, "VERO", 0, 0), 0);
  const auto squares = FilledRects(pdf.GetPageContent(1));
  ASSERT_FALSE(squares.empty());
  for (const auto& s : squares) {
    EXPECT_EQ(s[2], 0.5);
    EXPECT_EQ(s[3], -0.5);
  }
  // Version 1 with a quiet zone of one module: 23 x 23 modules from (10, 20).
  EXPECT_NEAR(squares.front()[0], 10 + 0.5, 0.01);
  EXPECT_NEAR(squares.front()[1], 841.89 - 20 - 0.5, 0.01);
  EXPECT_EQ(pdf.QRCode(10, 20, "VERO", 2, 0), 46);
  EXPECT_EQ(pdf.GetX(), 7);
  EXPECT_EQ(pdf.GetY(), 8);
}

TEST(FPDFExt, RotationIsOpenedOnceAndClosedByTheEndOfThePage) {
  TFixedPDFExt pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.SetFont("Helvetica", "", 12);
  pdf.AddPage();
  pdf.Rotate(90, 100, 200);
  pdf.Text(100, 200, "Turned");
  pdf.Rotate(0);
  pdf.Rotate(0);  // nothing open: nothing written
  const auto lines = Lines(pdf.GetPageContent(1));
  const std::string op = "q 0.00000 1.00000 -1.00000 0.00000 100.00 641.89 cm 1 0 0 1 -100.00 -641.89 cm";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), op), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Q"), 1);
  pdf.SetXY(50, 60);
  pdf.Rotate(30);  // about the current position
  EXPECT_EQ(Lines(pdf.GetPageContent(1)).back(),
            "q 0.86603 0.50000 -0.50000 0.86603 50.00 781.89 cm 1 0 0 1 -50.00 -781.89 cm");
  pdf.AddPage();  // closes the rotation of page 1
  EXPECT_EQ(pdf.GetAngle(), 0);
  const std::string bytes = Bytes(pdf);
  TPdfJudge judge(bytes);
  ASSERT_TRUE(judge.Check());
  EXPECT_NE(judge.Layout(1).find("Turned"), std::string::npos);
}

TEST(FPDFExt, RotationOfThePageEndIsClosedInTheFile) {
  TFixedPDFExt pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.SetCompression(false);
  pdf.AddPage();
  pdf.Rotate(45, 10, 10);
  const std::string bytes = Bytes(pdf);
  EXPECT_NE(bytes.find("-10.00 -831.89 cm\nQ\n\nendstream"), std::string::npos);
}

// Stands in for the network: answers a PNG for every address and counts.
class TOfflinePDF : public TFixedPDFExt {
 public:
  using TFixedPDFExt::TFixedPDFExt;
  std::string png;
  std::vector<std::string> fetched;

 protected:
  void _getfromurl(const std::string& AURL, std::ostream& AStream) override {
    fetched.push_back(AURL);
    AStream << png;
  }
};

std::string TinyPng() {
  TToolSandbox box;
  const auto r = box.Python(R"PY(
import struct, sys, zlib
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
raw = b"".join(b"\x00" + bytes([x * 60 for x in range(4)]) for y in range(3))
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 3, 8, 0, 0, 0, 0)) +
    chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
)PY");
  return r.output;
}

TEST(FPDFExt, ImagesFromAddressesAreFetchedOnceOverHttps) {
  TOfflinePDF pdf;
  pdf.png = TinyPng();
  pdf.AllowURLImages = true;
  pdf.AddPage();
  const std::string url = "https://example.com/logos/BANCO.PNG?size=2";
  pdf.Image(url, 10, 10, 20);
  pdf.Image(url, 40, 10, 20);
  pdf.AddPage();
  pdf.Image(url, 10, 10, 20);
  EXPECT_EQ(pdf.fetched, (std::vector<std::string>{url}));
  ASSERT_EQ(pdf.GetImages().size(), 1u);
  EXPECT_EQ(pdf.GetImages()[0].FileName, url);
  EXPECT_EQ(pdf.GetImages()[0].cs, "DeviceGray");

  EXPECT_EQ(ErrorOf([&] { pdf.Image("https://example.com/logo.gif", 10, 10); }),
            "FPDF error: Supported image not found in URL: https://example.com/logo.gif");
  EXPECT_EQ(ErrorOf([&] { pdf.Image("http://example.com/logo.png", 10, 10); }),
            "FPDF error: Only HTTPS image addresses are allowed: http://example.com/logo.png");
  EXPECT_EQ(pdf.fetched.size(), 1u);
  TPdfJudge judge(Bytes(pdf));
  EXPECT_TRUE(judge.Check());
}

TEST(FPDFExt, ImagesFromAddressesNeedPermission) {
  TOfflinePDF pdf;
  pdf.png = TinyPng();
  pdf.AddPage();
  EXPECT_EQ(ErrorOf([&] { pdf.Image("https://example.com/a.jpg", 10, 10); }),
            "FPDF error: Images from addresses are not allowed: https://example.com/a.jpg");
  EXPECT_TRUE(pdf.fetched.empty());
}

TEST(FPDFExt, FailedDownloadNamesTheAddress) {
  TFPDFExt pdf;
  pdf.AllowURLImages = true;
  pdf.URLImageTimeout = 5000;
  pdf.AddPage();
  // Port 1 of the loopback refuses at once: no answer, result code 0.
  EXPECT_EQ(ErrorOf([&] { pdf.Image("https://127.0.0.1:1/logo.png", 10, 10); }),
            "FPDF error: Http Error: 0 when downloading from: https://127.0.0.1:1/logo.png");
}

TEST(FPDFExt, HeaderAndFooterEvents) {
  TFixedPDFExt pdf;
  std::vector<std::string> calls;
  pdf.OnHeader = [&](TFPDFExt& w) { calls.push_back("H" + std::to_string(w.PageNo())); };
  pdf.OnFooter = [&](TFPDFExt& w) { calls.push_back("F" + std::to_string(w.PageNo())); };
  pdf.AddPage();
  pdf.AddPage();
  pdf.Close();
  EXPECT_EQ(calls, (std::vector<std::string>{"H1", "F1", "H2", "F2"}));
}

// Layers are only written, never created, by this system's callers; a
// descendant adds them to check the output side.
class TLayeredPDF : public TFixedPDFExt {
 public:
  using TFixedPDFExt::TFixedPDFExt;
  void AddLayer(const std::string& name, bool visible) { FLayers.push_back({name, visible, 0}); }
  void OpenPane() { FOpenLayerPane = true; }
};

TEST(FPDFExt, LayersAreWrittenAsOptionalContent) {
  TLayeredPDF pdf;
  pdf.SetCompression(false);
  pdf.AddLayer("Marca d'\xC3\xA1gua", true);
  pdf.AddLayer("Rascunho", false);
  pdf.OpenPane();
  pdf.AddPage();
  const std::string bytes = Bytes(pdf);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.5\n");
  EXPECT_NE(bytes.find("5 0 obj\n<</Type /OCG /Name (Marca d'\xE1gua)>>\nendobj\n6 0 obj\n<</Type /OCG /Name (Rascunho)>>"),
            std::string::npos);
  EXPECT_NE(bytes.find("/XObject <<\n>>\n/Properties <<\n/OC0 5 0 R\n/OC1 6 0 R\n>>\n"), std::string::npos);
  EXPECT_NE(bytes.find("/OCProperties <</OCGs [5 0 R 6 0 R ] /D <</OFF [6 0 R ] /Order [5 0 R 6 0 R ]>>>>\n"
                       "/PageMode /UseOC\n"),
            std::string::npos);
  EXPECT_TRUE(TPdfJudge(bytes).Check());
}

TEST(FPDFExt, PermissionWords) {
  const struct {
    TFPDFPermissions permissions;
    int32_t p;
  } cases[] = {
      {{TFPDFPermission::prCopy, TFPDFPermission::prPrint}, -44},
      {{}, -64},
      {{TFPDFPermission::prPrint, TFPDFPermission::prModify, TFPDFPermission::prCopy, TFPDFPermission::prAnnotForms}, -4},
      {{TFPDFPermission::prModify}, -56},
  };
  for (const auto& c : cases) {
    TFixedPDFExt pdf;
    pdf.SetProtection(c.permissions, "user", "user");
    EXPECT_EQ(pdf.GetPValue(), c.p);
    pdf.AddPage();
    EXPECT_NE(Bytes(pdf).find("/P " + std::to_string(c.p) + "\n"), std::string::npos);
  }
}

TEST(FPDFExt, ProtectedFileOpensWithItsPasswords) {
  TFixedPDFExt pdf;
  pdf.SetProtection({TFPDFPermission::prPrint}, "segredo", "dono");
  pdf.SetFont("Helvetica", "", 12);
  pdf.AddPage();
  pdf.Cell(0, 10, "Boleto protegido (com senha)", "0", 1);
  pdf.Link(10, 10, 20, 5, "https://example.com/2");
  const std::string bytes = Bytes(pdf);
  EXPECT_EQ(bytes.find("Boleto protegido"), std::string::npos);  // the content is encrypted
  EXPECT_NE(bytes.find("/Encrypt 8 0 R\n/ID [()()]\n"), std::string::npos) << bytes.substr(bytes.size() - 200);
  TPdfJudge judge(bytes);
  for (const std::string password : {"segredo", "dono"}) {
    EXPECT_TRUE(judge.Check("--password=" + password)) << password;
    judge.Box().Must("qpdf --password=" + password + " --decrypt doc.pdf plain.pdf");
    const std::string text = judge.Box().Must("pdftotext -layout plain.pdf -");
    EXPECT_NE(text.find("Boleto protegido (com senha)"), std::string::npos) << password;
    const std::string plain = judge.Box().Read("plain.pdf");
    EXPECT_NE(plain.find("VeroRevaruz PDF writer 1.85"), std::string::npos);
    EXPECT_NE(plain.find("https://example.com/2"), std::string::npos);
  }
  EXPECT_NE(judge.Box().Run("qpdf --check --password=errada doc.pdf").exitCode, 0);
  const std::string enc = judge.Box().Must("qpdf --password=dono --show-encryption doc.pdf");
  EXPECT_NE(enc.find("R = 2"), std::string::npos) << enc;
  EXPECT_NE(enc.find("P = -60"), std::string::npos) << enc;
}

TEST(FPDFExt, EmptyOwnerPasswordGetsARandomOne) {
  const std::string id = TFPDFExt::CreateUniqID();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{32}"))) << id;
  EXPECT_NE(id, TFPDFExt::CreateUniqID());
  TFixedPDFExt a, b;
  a.SetProtection({}, "u", "");
  b.SetProtection({}, "u", "");
  EXPECT_NE(a.GetOValue(), b.GetOValue());
  EXPECT_EQ(a.GetUValue().size(), 32u);
  EXPECT_EQ(a.GetEncryptionKey().size(), 5u);
}

TEST(FPDFExt, RC4AndDigests) {
  TFPDFExt pdf;
  const std::string data = "Pagar preferencialmente nas agencias";
  const std::string once = pdf.RC4("Key", data);
  EXPECT_NE(once, data);
  EXPECT_EQ(pdf.RC4("Key", once), data);  // through the cached state
  // The published test vector of ARCFOUR.
  EXPECT_EQ(pdf.RC4("Key", "Plaintext"), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
  EXPECT_EQ(pdf.RC4("Wiki", "pedia"), "\x10\x21\xBF\x04\x20");
  EXPECT_EQ(pdf.RC4("Key", "Plaintext"), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
  // RFC 1321: MD5("abc").
  EXPECT_EQ(TFPDFExt::_md5_16("abc"),
            "\x90\x01\x50\x98\x3C\xD2\x4F\xB0\xD6\x96\x3F\x7D\x28\xE1\x7F\x72");
}

TEST(FPDFExt, BoletoWriterConvertsCellTextOnce) {
  TFixedClock<TVozuFPDFExt> pdf;
  pdf.SetUTF8(false);  // as the boleto printer sets it
  pdf.SetFont("Helvetica", "", 12);
  pdf.AddPage();
  pdf.Cell(0, 10, "Cobran\xC3\xA7" "a", "0", 1);
  // MultiCell hands its lines to Cell already in the fonts' encoding.
  pdf.MultiCell(0, 10, "Instru\xE7\xF5" "es ao caixa", "0", "L");
  EXPECT_NE(pdf.GetPageContent(1).find("(Cobran\xE7" "a) Tj"), std::string::npos);
  EXPECT_NE(pdf.GetPageContent(1).find("(Instru\xE7\xF5" "es ao caixa) Tj"), std::string::npos);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const std::string text = judge.Layout();
  EXPECT_NE(text.find("Cobran\xC3\xA7" "a"), std::string::npos) << text;
  EXPECT_NE(text.find("Instru\xC3\xA7\xC3\xB5" "es ao caixa"), std::string::npos) << text;
}

}  // namespace
}  // namespace vero::documents::pdf::testing
