// The file the writer emits: objects and their order, cross-reference
// table, trailer, compressed streams, catalog entries and link annotations.

#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <regex>

#include "PdfJudges.h"

namespace vero::documents::pdf::testing {
namespace {

// Builds small PDFs in memory and compares the writer's bytes with literal text, then hands them
// to outside readers such as Python's zlib and qpdf. The tests share no state: one that needs a
// document builds its own and searches the string from Bytes for fragments. Object numbers in
// those fragments follow the order in which pages and links were added, so adding either to a test
// moves the numbers it expects. One test keeps a whole document in a file beside the tests, and
// another holds number formatting to the standard library.
const char* const kEmptyA4 =
    "%PDF-1.3\n"
    "3 0 obj\n<</Type /Page\n/Parent 1 0 R\n/Resources 2 0 R\n/Contents 4 0 R>>\nendobj\n"
    "4 0 obj\n<</Length 11>>\nstream\n2 J\n0.57 w\n\nendstream\nendobj\n"
    "1 0 obj\n<</Type /Pages\n/Kids [3 0 R ]\n/Count 1\n/MediaBox [0 0 595.28 841.89]\n>>\nendobj\n"
    "2 0 obj\n<<\n/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\n/Font <<\n>>\n/XObject <<\n>>\n>>\nendobj\n"
    "5 0 obj\n<<\n/Producer (VeroRevaruz PDF writer 1.85)\n/CreationDate (D:20240305140709Z)\n>>\nendobj\n"
    "6 0 obj\n<<\n/Type /Catalog\n/Pages 1 0 R\n>>\nendobj\n";

// Each xref entry must hold the offset of its "n 0 obj" line.
void ExpectXrefMatchesObjects(const std::string& pdf) {
  // The leading line feed keeps the search off the "xref" inside "startxref"; adding 1 then gives
  // the offset of the "x" itself, the value startxref must state.
  const std::size_t xref = pdf.rfind("\nxref\n") + 1;
  const std::size_t startxref = pdf.rfind("startxref\n");
  // "startxref" and its line feed are 10 characters, so parsing begins at the number and stops at
  // the line feed after it. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(std::stoll(pdf.substr(startxref + 10)), static_cast<long long>(xref));
  std::istringstream in(pdf.substr(xref));
  std::string line;
  std::getline(in, line);
  int first = 0, count = 0;
  in >> first >> count;
  // Extraction with >> stops before the line feed of the "0 7" line, so one getline finishes that
  // line and the next reads the free entry of object 0.
  std::getline(in, line);
  std::getline(in, line);
  EXPECT_EQ(line, "0000000000 65535 f ");
  for (int n = 1; n < count; ++n) {
    std::getline(in, line);
    ASSERT_EQ(line.size(), 19u);  // 20 bytes with the line feed
    const std::size_t offset = std::stoul(line.substr(0, 10));
    EXPECT_EQ(line.substr(10), " 00000 n ");
    // Compares the digits plus the 6 characters of " 0 obj", so 8 characters for object 12. An
    // offset past the end makes compare throw.
    EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
  }
}

TEST(FPDFOutput, EmptyA4DocumentByteForByte) {
  TFixedPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  // Uncompressed, the page content can be spelled out in the expected text. Its /Length of 11 is 4
  // bytes for "2 J" and 7 for "0.57 w", line feeds included.
  pdf.SetCompression(false);
  pdf.AddPage();
  const std::string bytes = Bytes(pdf);
  const std::string body = kEmptyA4;
  ASSERT_EQ(bytes.substr(0, body.size()), body);
  EXPECT_EQ(bytes.find("3 0 obj"), 9u);
  std::string tail = bytes.substr(body.size());
  // Masks the offsets of the objects in use, which ExpectXrefMatchesObjects checks below. The free
  // entry ends in "f" and keeps its text.
  tail = std::regex_replace(tail, std::regex("[0-9]{10} 00000 n "), "OFFSET");
  // /Size 7 counts the six objects and entry 0. The table follows the body directly, so startxref
  // equals the body's length.
  EXPECT_EQ(tail, "xref\n0 7\n0000000000 65535 f \nOFFSET\nOFFSET\nOFFSET\nOFFSET\nOFFSET\nOFFSET\n"
                  "trailer\n<<\n/Size 7\n/Root 6 0 R\n/Info 5 0 R\n>>\nstartxref\n" +
                      std::to_string(body.size()) + "\n%%EOF\n");
  ExpectXrefMatchesObjects(bytes);
  EXPECT_TRUE(TPdfJudge(bytes).Check());
}

TEST(FPDFOutput, CompressedStreamsAreZlibAtTheMaximumLevel) {
  TFixedPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.AddPage();
  // In points on an A4 page the top edge 2 becomes 841.89 - 2 = 839.89, and the height is written
  // as -4.00 because PDF's y axis points up.
  pdf.Rect(1, 2, 3, 4, "F");
  const std::string bytes = Bytes(pdf);
  // Compression is on here without a call to SetCompression. The script also demands the header
  // bytes 78 DA, which zlib writes for its highest levels.
  ASSERT_NE(bytes.find("4 0 obj\n<</Filter /FlateDecode /Length "), std::string::npos);
  // Python's zlib reads every compressed stream; the page's holds its operators.
  const std::string script = R"PY(
import re, sys, zlib
data = sys.stdin.buffer.read()
for m in re.finditer(rb"(\d+) 0 obj\n<</Filter /FlateDecode /Length (\d+)>>\nstream\n", data):
    n, length = int(m.group(1)), int(m.group(2))
    raw = data[m.end():m.end() + length]
    assert data[m.end() + length:m.end() + length + 11] == b"\nendstream\n", n
    assert raw[:2] == b"\x78\xda", raw[:2]
    sys.stdout.write("%d:%r\n" % (n, zlib.decompress(raw)))
)PY";
  TToolSandbox box;
  const auto r = box.Python(script, bytes);
  ASSERT_EQ(r.exitCode, 0) << box.Read("tool-err.txt");
  // A single output line also means that the file holds no second stream opening with this Filter
  // and Length dictionary.
  EXPECT_EQ(r.output, "4:b'2 J\\n0.57 w\\n1.00 839.89 3.00 -4.00 re f\\n'\n");
}

TEST(FPDFOutput, GzCompressRoundTripAndPythonAgrees) {
  std::string data;
  // 7 and 251 share no factor, so the bytes pass through every value from 0 to 250 before
  // repeating, zeros and values above 127 included.
  for (int i = 0; i < 200000; ++i) data += static_cast<char>((i * 7) % 251);
  const std::string z = GzCompress(data);
  EXPECT_EQ(GzDecompress(z), data);  // more than one 64 KiB block
  TToolSandbox box;
  // Python compresses the decoded data again at level 9 and wants identical bytes, so the framing
  // and the level are tested along with the content.
  const auto r = box.Python("import sys, zlib\nd = sys.stdin.buffer.read()\nprint(len(zlib.decompress(d)), d == zlib.compress(zlib.decompress(d), 9))", z);
  EXPECT_EQ(r.output, "200000 True\n");
  // Half a stream must raise an error instead of returning the part that could be decoded.
  EXPECT_THROW(GzDecompress(z.substr(0, z.size() / 2)), rtl::Exception);
}

TEST(FPDFOutput, CatalogEntriesOfZoomAndLayout) {
  // The value is a percentage that reaches the file as a factor: 150 becomes 1.50. A custom zoom
  // of 0 must write no /OpenAction, just like the default.
  const struct {
    TFPDFZoomMode zoom;
    TFPDFLayoutMode layout;
    int16_t value;
    const char* lines;
  } cases[] = {
      {TFPDFZoomMode::zmDefault, TFPDFLayoutMode::lmDefault, 0, ""},
      {TFPDFZoomMode::zmFullPage, TFPDFLayoutMode::lmSingle, 0, "/OpenAction [3 0 R /Fit]\n/PageLayout /SinglePage\n"},
      {TFPDFZoomMode::zmFullWidth, TFPDFLayoutMode::lmContinuous, 0,
       "/OpenAction [3 0 R /FitH null]\n/PageLayout /OneColumn\n"},
      {TFPDFZoomMode::zmReal, TFPDFLayoutMode::lmTwo, 0,
       "/OpenAction [3 0 R /XYZ null null 1]\n/PageLayout /TwoColumnLeft\n"},
      {TFPDFZoomMode::zmCustom, TFPDFLayoutMode::lmDefault, 150, "/OpenAction [3 0 R /XYZ null null 1.50]\n"},
      {TFPDFZoomMode::zmCustom, TFPDFLayoutMode::lmDefault, 0, ""},
  };
  for (const auto& c : cases) {
    TFixedPDF pdf;
    pdf.SetDisplayMode(c.zoom, c.layout, c.value);
    pdf.AddPage();
    const std::string bytes = Bytes(pdf);
    // The search is anchored on /Pages before and on the end of the object after, so an unexpected
    // extra entry fails too, also where the expected lines are empty.
    EXPECT_NE(bytes.find(std::string("/Type /Catalog\n/Pages 1 0 R\n") + c.lines + ">>\nendobj\nxref"),
              std::string::npos)
        << c.lines;
    EXPECT_TRUE(TPdfJudge(bytes).Check());
  }
}

TEST(FPDFOutput, PagesLinksAndOrderOfObjects) {
  TFixedPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageFormat::pfA4);
  pdf.SetFont("Helvetica", "", 12);
  pdf.AddPage();
  // The rectangle is flipped into PDF coordinates: top 841.89 - 20 = 821.89, bottom 821.89 - 40 =
  // 781.89, right 10 + 30 = 40. The parentheses in the address must come out escaped.
  pdf.Link(10, 20, 30, 40, "https://example.com/a(b)");
  pdf.Link(10, 80, 30, 40, "https://example.com/c");
  // The size is given upright and the orientation swaps it, so this page has to carry a /MediaBox
  // of its own.
  pdf.AddPage(TFPDFOrientation::poLandscape, {595.28, 841.89}, TFPDFRotation::ro0);
  pdf.Cell(50, 10, "Hi", "0", 0, "", false, "https://example.com/d");
  const std::string bytes = Bytes(pdf);
  // Page 1 (3), its content (4), its two links (5, 6); page 2 (7), its content (8), its link (9).
  EXPECT_NE(bytes.find("/Annots [5 0 R 6 0 R ]"), std::string::npos);
  EXPECT_NE(bytes.find("/Annots [9 0 R ]"), std::string::npos);
  EXPECT_NE(bytes.find("5 0 obj\n<</Type /Annot /Subtype /Link /Rect [10.00 821.89 40.00 781.89] /Border [0 0 0] "
                       "/A <</S /URI /URI (https://example.com/a\\(b\\))>>>>\nendobj\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("/Kids [3 0 R 7 0 R ]"), std::string::npos);
  EXPECT_NE(bytes.find("7 0 obj\n<</Type /Page\n/Parent 1 0 R\n/MediaBox [0 0 841.89 595.28]\n"), std::string::npos);
  // Numbers 1 and 2 belong to the page tree and the resources, which pages refer to before they
  // are written, so file order differs from numeric order.
  std::vector<int> order;
  static const std::regex obj("\n([0-9]+) 0 obj\n");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), obj); it != std::sregex_iterator(); ++it)
    order.push_back(std::stoi((*it)[1]));
  // Then the page tree, the ToUnicode map (10), the font (11), resources, info, catalog.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 2, 12, 13}));
  ExpectXrefMatchesObjects(bytes);
  TPdfJudge judge(bytes);
  EXPECT_TRUE(judge.Check());
  EXPECT_EQ(judge.Box().Must("qpdf --show-npages doc.pdf"), "2\n");
}

TEST(FPDFOutput, PdfVersionIsTheShortestNumber) {
  TFixedPDF pdf;
  // Nine bytes take in the line feed right after the version, so "1.30" would fail.
  EXPECT_EQ(Bytes(pdf).substr(0, 9), "%PDF-1.3\n");
}

// A fixed-date document using every drawing operation of the writer and its
// extension, compared with the file checked in beside the tests once the
// judges had accepted it. VERO_UPDATE_GOLDEN=1 writes it again.
std::string GoldenDocument() {
  TFixedPDFExt pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puMM, TFPDFPageFormat::pfA4);
  pdf.SetFont("Arial", "B", 14);
  pdf.AddPage();
  // The literal is split before the last "a" because a hex escape takes in every hex digit that
  // follows and would swallow that letter.
  pdf.Cell(0, 10, "Relat\xC3\xB3rio de cobran\xC3\xA7" "a", "1", 1, "C");
  pdf.SetFont("Times", "", 11);
  pdf.MultiCell(90, 5,
                "Pagar preferencialmente nas ag\xC3\xAAncias do banco. Ap\xC3\xB3s o vencimento cobrar multa de "
                "2% e juros de 1% ao m\xC3\xAAs.",
                "1", "J", false, 0);
  pdf.SetFont("Courier", "U", 10);
  pdf.Text(120, 30, "Valor: 1.234,56");
  pdf.SetFont("Helvetica", "", 9);
  pdf.Cell(60, 6, "Right", "LB", 0, "R", false, "https://example.com/boleto");
  pdf.Cell(60, 6, "Filled", "1", 1, "", true);
  pdf.Rect(10, 80, 50, 20, "D");
  pdf.CodeI25("34191790010104351004791020150008291070026000", 10, 110, 13, 0.9);
  // On whole pixels of the 300 dpi rendering, where zbarimg reads it reliably.
  const double dot = 25.4 / 300;
  // 1776 and 1176 pixels are 150.368 and 99.568 mm, and 12 pixels are 1.016 mm.
  pdf.QRCode(1776 * dot, 1176 * dot, "https://example.com/pix/123", 12 * dot, 0);
  pdf.Rotate(90, 100, 150);
  pdf.Text(100, 150, "Rotated");
  pdf.Rotate(0);
  pdf.SetFont("Symbol", "", 12);
  pdf.Text(10, 170, "abg");
  // In points these sides are 595.28 and 841.89 to two decimals, the A4 size of the first page.
  pdf.AddPage(TFPDFOrientation::poLandscape, {210.0016, 297.0006}, TFPDFRotation::ro0);
  pdf.SetFont("Helvetica", "I", 12);
  pdf.Cell(0, 8, "Landscape page", "B", 1);
  return Bytes(pdf);
}

TEST(FPDFOutput, GoldenDocument) {
  const std::string path = std::string(VERO_TEST_SOURCE_DIR) + "/golden/writer-sample.pdf";
  const std::string bytes = GoldenDocument();
  if (std::getenv("VERO_UPDATE_GOLDEN") != nullptr) {
    // The temporary stream closes at the end of this statement, so the read at the end of the test
    // sees the complete file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The outside readers run before the byte comparison, so a file just written again still has its
  // document checked for content.
  TPdfJudge judge(bytes);
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.MediaBoxes().size(), 2u);
  const std::string text = judge.Layout();
  EXPECT_NE(text.find("Relat\xC3\xB3rio de cobran\xC3\xA7" "a"), std::string::npos) << text;
  EXPECT_NE(text.find("Landscape page"), std::string::npos);
  EXPECT_NE(judge.Decode().find("QR-Code:https://example.com/pix/123"), std::string::npos);
  // The streams are compressed, so a change in the compressor's output fails this comparison even
  // when the pages look the same.
  EXPECT_EQ(bytes, testsupport::ReadWholeFile(path));
}

// Numbers of the page operators are written as the standard library's fixed
// notation writes them, ties and signs included: edge values, then random
// ones of every magnitude the pages use.
TEST(FPDFOutput, FixedNumbersAsToCharsWritesThem) {
  // to_chars writes no terminating zero, so the string is cut at r.ptr. The longest table entry,
  // -1e300 with 8 decimals, takes 311 characters of the 400.
  const auto padrao = [](double v, int d) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    return std::string(buf, r.ptr);
  };
  // 0.125 is an exact tie at two decimals and gives 0.12, while 1.005 is stored slightly below its
  // tie and gives 1.00. Negative zero and -0.004 keep their sign, as in -0.00.
  const double bordas[] = {0.0,      -0.0,        0.125,      0.375,       2.5,          3.5,        -2.5,
                           0.005,    1.005,       -0.004,     -0.0049,     0.015,        595.275,    841.885,
                           1e-9,     -1e-9,       999999.995, 1e9,         -1e9,         123456789.5, 4.35,
                           0.57,     28.35 / 72,  1e15,       1e300,       -1e300,       5e-324,     9.999999999};
  for (const double v : bordas)
    for (int d = 0; d <= 8; ++d) EXPECT_EQ(FormatFixed(v, d), padrao(v, d)) << v << " with " << d;
  EXPECT_EQ(FormatFixed(std::nan(""), 2), padrao(std::nan(""), 2));
  EXPECT_EQ(FormatFixed(-INFINITY, 2), padrao(-INFINITY, 2));

  // A fixed seed makes a failure repeatable with the same standard library. Drawing the exponent
  // evenly gives tiny and huge magnitudes equal weight.
  std::mt19937_64 gerador(20261231);
  std::uniform_real_distribution<double> expoente(-8, 10);
  std::uniform_int_distribution<int> casas(0, 6);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::pow(10.0, expoente(gerador)) * ((gerador() & 1) != 0 ? -1 : 1);
    // Hundredths and their halves: the ties the operators meet most.
    const double redondo = static_cast<double>(static_cast<int64_t>(gerador() % 2000000) - 1000000) / 200;
    // The rounded value runs from -5000 to 4999.995 in steps of 0.005; 25 / 200 gives 0.125, for
    // example.
    const int d = casas(gerador);
    // ASSERT ends the test at the first mismatch, where EXPECT could report hundreds of thousands.
    ASSERT_EQ(FormatFixed(v, d), padrao(v, d)) << v << " with " << d;
    ASSERT_EQ(FormatFixed(redondo, d), padrao(redondo, d)) << redondo << " with " << d;
  }
}

}  // namespace
}  // namespace vero::documents::pdf::testing
