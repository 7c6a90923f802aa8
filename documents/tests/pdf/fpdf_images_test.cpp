// JPEG and PNG images: parsing, placement, sharing between pages, alpha
// channels and the refusals, judged by qpdf, pdfimages and the rendering.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "PdfJudges.h"
#include "foundation/compress/ZStream.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents::pdf::testing {
namespace {

// Writes the PNG fixtures with Python's zlib, each row with its own filter
// type so that every PNG predictor is exercised.
const char* const kPngScript = R"PY(
import struct, sys, zlib
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
def paeth(a, b, c):
    p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)
def filtered(rows, bpp):
    out, prev = b"", bytes(len(rows[0]))
    for y, row in enumerate(rows):
        f = y % 5; enc = bytearray()
        for i, x in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0; b = prev[i]; c = prev[i - bpp] if i >= bpp else 0
            pred = [0, a, b, (a + b) // 2, paeth(a, b, c)][f]
            enc.append((x - pred) & 255)
        out += bytes([f]) + bytes(enc); prev = row
    return out
def png(name, w, h, depth, ct, rows, bpp, extra=b"", interlace=0, comp=0, filt=0):
    ihdr = struct.pack(">IIBBBBB", w, h, depth, ct, comp, filt, interlace)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(filtered(rows, bpp), 9)) + chunk(b"IEND", b"")
    open(name, "wb").write(data)
W, H = 6, 5
def rgba(x, y): return (40 * x, 50 * y, 255 - 30 * x, 255 if x < 3 else 80 + 20 * y)
png("rgba.png", W, H, 8, 6, [bytes(v for x in range(W) for v in rgba(x, y)) for y in range(H)], 4)
png("gray-alpha.png", W, H, 8, 4, [bytes(v for x in range(W) for v in (30 * x + 20 * y, 255 - 40 * x)) for y in range(H)], 2)
png("rgb.png", W, H, 8, 2, [bytes(v for x in range(W) for v in rgba(x, y)[:3]) for y in range(H)], 3)
png("gray.png", W, H, 8, 0, [bytes(30 * x + 20 * y for x in range(W)) for y in range(H)], 1)
pal = bytes(v for i in range(8) for v in (30 * i, 255 - 30 * i, 100))
png("palette.png", W, H, 8, 3, [bytes((x + y) % 8 for x in range(W)) for y in range(H)], 1,
    chunk(b"PLTE", pal) + chunk(b"tRNS", bytes([255, 255, 255, 255, 255, 0, 255])))
png("no-palette.png", W, H, 8, 3, [bytes(W)] * H, 1)
png("deep.png", W, H, 16, 0, [bytes(2 * W)] * H, 2)
png("interlaced.png", W, H, 8, 0, [bytes(W)] * H, 1, interlace=1)
png("colour-type-5.png", W, H, 8, 5, [bytes(W)] * H, 1)
png("compression-1.png", W, H, 8, 0, [bytes(W)] * H, 1, comp=1)
png("filter-1.png", W, H, 8, 0, [bytes(W)] * H, 1, filt=1)
open("bad-signature.png", "wb").write(b"\x89PNX\r\n\x1a\n" + bytes(40))
open("bad-ihdr.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDX", bytes(13)))
open("not-a.jpg", "wb").write(b"\xff\xd9\x00\x00")
open("no-sof.jpg", "wb").write(b"\xff\xd8\xff\xe0\x00\x04ab\xff\xd9\x00\x00")
sof = b"\xff\xc0\x00\x11\x08\x00\x40\x00\x80\x04" + bytes(12)
open("cmyk.jpg", "wb").write(b"\xff\xd8" + sof + b"\xff\xd9\x00\x00")
# A progressive grey frame after an APP segment and a stray byte.
open("gray.jpg", "wb").write(b"\xff\xd8\xff\xe1\x00\x05abc\x00\xff\xc2\x00\x0b\x08\x00\x10\x00\x20\x01\x01\x11\x00\xff\xd9\x00")
open("logo.gif", "wb").write(b"GIF89a")
open("logo", "wb").write(b"")
# An alpha image whose pixels unpack to 64 MiB from about 64 KB, written a
# block at a time.
c = zlib.compressobj(6)
row = bytes(1 + 4096 * 4)
idat = b"".join(c.compress(row) for _ in range(4096)) + c.flush()
open("bomb.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4096, 4096, 8, 6, 0, 0, 0)) +
                             chunk(b"IDAT", idat) + chunk(b"IEND", b""))
# Sizes whose row length times height wraps round to 3 bytes.
open("wrapping.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 0xFFFFFFFF, 0xFFFFFFFF, 8, 6, 0, 0, 0)) +
                                 chunk(b"IDAT", zlib.compress(bytes(16))) + chunk(b"IEND", b""))
)PY";

// The sandbox is an ordinary member, so each test gets its own directory with a newly written set
// of images and cannot disturb another test's files.
class FPDFImages : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto r = box_.Python(kPngScript);
    // A fatal failure in SetUp keeps the test body from running, so a broken script is reported
    // once with its own error output and not as a string of missing files.
    ASSERT_EQ(r.exitCode, 0) << box_.Read("tool-err.txt");
  }
  std::string File(const std::string& name) const { return box_.Path(name); }

  // A real baseline JPEG of a known size, made by poppler from a page of ours.
  std::string MakeJpeg(const std::string& name, const std::string& options) const {
    // The page measures 600 by 300 points, and at 72 dots per inch one point becomes one pixel, so
    // the JPEG is exactly 600 x 300.
    TFixedPDF page(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageSize{600, 300});
    page.AddPage();
    page.Rect(100, 100, 200, 100, "F");
    box_.Write("for-jpeg.pdf", Bytes(page));
    // With -singlefile pdftoppm adds no page number to the name, which is what lets the return
    // line build the path as the name plus ".jpg".
    box_.Must("pdftoppm -r 72 -jpeg " + options + " -singlefile for-jpeg.pdf " + name);
    return File(name + ".jpg");
  }

  TToolSandbox box_{"vero-pdf-img"};
};

// pdfimages -list: one line per image object with its kind, size, colour and encoding.
std::vector<std::string> ImageList(const TPdfJudge& judge) {
  const std::string out = judge.Box().Must("pdfimages -list doc.pdf");
  std::vector<std::string> rows;
  std::istringstream in(out);
  std::string line;
  // The first two lines are the column headings and the rule below them, not images.
  std::getline(in, line);
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string page, num, type, width, height, color, comp, bpc, enc;
    // Extraction goes by whitespace and stops at the encoding; the columns after it are ignored.
    // The image number and the component count are read only to reach the fields behind them and
    // are left out of the row.
    f >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc;
    rows.push_back(page + " " + type + " " + width + "x" + height + " " + color + " " + bpc + " " + enc);
  }
  return rows;
}

TEST_F(FPDFImages, JpegOfKnownSizeAtNinetySixDotsPerInch) {
  const std::string jpg = MakeJpeg("photo", "");
  TFixedPDF pdf;
  pdf.AddPage();
  // Without a width and height the image is placed at 96 dots per inch: 600 x 72 / 96 = 450 points
  // wide and 225 high. PDF measures from the bottom of the page, so the 20 mm from the top become
  // 841.89 - 56.69 - 225 = 560.20.
  pdf.Image(jpg, 10, 20);
  ASSERT_EQ(pdf.GetImages().size(), 1u);
  EXPECT_EQ(pdf.GetImages()[0].w, 600);
  EXPECT_EQ(pdf.GetImages()[0].h, 300);
  EXPECT_EQ(pdf.GetImages()[0].cs, "DeviceRGB");
  // 600 x 300 pixels at 96 dpi: 158.75 mm by 79.375 mm.
  EXPECT_NE(pdf.GetPageContent(1).find("q 450.00 0 0 225.00 28.35 560.20 cm /I1 Do Q"), std::string::npos)
      << pdf.GetPageContent(1);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(ImageList(judge), (std::vector<std::string>{"1 image 600x300 rgb 8 jpeg"}));
  // 600 pixels over 450 points: 96 dots per inch.
  EXPECT_NE(judge.Box().Must("pdfimages -list doc.pdf").find(" 96    96 "), std::string::npos);
}

TEST_F(FPDFImages, SizesAspectRatioAndResolution) {
  const std::string jpg = MakeJpeg("photo", "");
  // Zero for both sizes means 96 dots per inch, and zero for one derives it from the other by the
  // aspect ratio: width 50 gives height 25. A negative value is a resolution: -300 makes the width
  // 600 / 300 = 2 inches, 50.8 mm, and -150 with -300 gives 4 inches by 1.
  const struct {
    double w, h;
    double ew, eh;  // millimetres
  } cases[] = {
      {0, 0, 158.75, 79.375}, {50, 0, 50, 25}, {0, 40, 80, 40}, {-300, 0, 50.8, 25.4}, {-150, -300, 101.6, 25.4}, {30, 70, 30, 70},
  };
  for (const auto& c : cases) {
    TFPDF pdf;
    pdf.AddPage();
    pdf.Image(jpg, 0, 0, c.w, c.h);
    const double k = pdf.GetK();
    // The match ends at the horizontal offset of 0.00, because the vertical one changes with the
    // height of each case.
    const std::string expected =
        "q " + FormatFixed(c.ew * k, 2) + " 0 0 " + FormatFixed(c.eh * k, 2) + " 0.00 ";
    EXPECT_NE(pdf.GetPageContent(1).find(expected), std::string::npos) << c.w << " " << c.h << pdf.GetPageContent(1);
  }
  TFPDF pdf;
  pdf.AddPage();
  // This file makes the parser step over an application segment and a stray zero byte before it
  // meets a progressive frame header. That header stores the height before the width, so 0x0010
  // and 0x0020 mean 16 high and 32 wide, and its single component selects DeviceGray.
  pdf.Image(File("gray.jpg"), 0, 0, 10, 0);
  EXPECT_EQ(pdf.GetImages()[0].cs, "DeviceGray");
  EXPECT_EQ(pdf.GetImages()[0].w, 32);
  EXPECT_EQ(pdf.GetImages()[0].h, 16);
}

TEST_F(FPDFImages, SameFileOnThreePagesIsOneObject) {
  const std::string png = File("rgb.png");
  TFixedPDF pdf;
  for (int i = 0; i < 3; ++i) {
    pdf.AddPage();
    pdf.Image(png, 10, 10, 20);
    // Each page must refer to the same resource name, I1, although Image is called anew with the
    // path each time.
    EXPECT_NE(pdf.GetPageContent(i + 1).find(" cm /I1 Do Q"), std::string::npos);
  }
  EXPECT_EQ(pdf.GetImages().size(), 1u);
  TPdfJudge judge(Bytes(pdf));
  ASSERT_TRUE(judge.Check());
  const auto list = ImageList(judge);
  // pdfimages lists an image once for each page that uses it, hence three rows here, while the
  // count in the file's bytes below shows that only one image object was written.
  ASSERT_EQ(list.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], std::to_string(i + 1) + " image 6x5 rgb 8 image");
  EXPECT_EQ(CountOf(judge.Box().Read("doc.pdf"), "/Subtype /Image"), 1);
}

// The colour and alpha of every pixel survive the split into an image and
// its soft mask, whatever filter each row uses: the rendering on white
// shows each pixel blended with its own alpha.
TEST_F(FPDFImages, AlphaChannelsBecomeSoftMasks) {
  // At 60 by 100 points the page holds the two 60 x 50 images one above the other, which stretches
  // each of their 6 x 5 pixels to a square of 10 points.
  TFixedPDF pdf(TFPDFOrientation::poPortrait, TFPDFUnit::puPT, TFPDFPageSize{60, 100});
  pdf.AddPage();
  pdf.Image(File("rgba.png"), 0, 0, 60, 50);
  pdf.Image(File("gray-alpha.png"), 0, 50, 60, 50);
  const std::string bytes = Bytes(pdf);
  // Soft masks and transparency groups came with PDF 1.4, so the header has to announce that
  // version. The page with alpha images carries one group, however many such images it shows.
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.4\n");
  EXPECT_EQ(CountOf(bytes, "/Group <</Type /Group /S /Transparency /CS /DeviceRGB>>"), 1);
  TPdfJudge judge(bytes);
  ASSERT_TRUE(judge.Check());
  // Each PNG with alpha becomes two objects, the colour samples and an 8-bit grey mask of the same
  // size, listed one after the other.
  EXPECT_EQ(ImageList(judge), (std::vector<std::string>{"1 image 6x5 rgb 8 image", "1 smask 6x5 gray 8 image",
                                                        "1 image 6x5 gray 8 image", "1 smask 6x5 gray 8 image"}));
  // 72 dpi: one image pixel is 10 x 10 rendered pixels; sample their centres.
  judge.Box().Must("pdftoppm -r 72 -singlefile doc.pdf page");  // page.ppm
  // The script recomputes the fixture's formulas and blends them on white. For the pixel at x = 3,
  // y = 0, red is 120 and alpha 80, so 120 x 80 / 255 + 175 gives 213. A difference of up to 3 per
  // channel is allowed for the renderer's rounding. The formulas must stay in step with those in
  // kPngScript.
  const std::string check = R"PY(
import sys
d = open("page.ppm", "rb").read().split(b"\n", 3)
w, h = map(int, d[1].split()); px = d[3]
def at(x, y): i = 3 * (y * w + x); return px[i:i + 3]
def blend(c, a): return round(c * a / 255 + 255 * (255 - a) / 255)
bad = 0
for y in range(5):
    for x in range(6):
        r, g, b, a = 40 * x, 50 * y, 255 - 30 * x, 255 if x < 3 else 80 + 20 * y
        got = at(10 * x + 5, 10 * y + 5)
        want = bytes(blend(c, a) for c in (r, g, b))
        if max(abs(p - q) for p, q in zip(got, want)) > 3: bad += 1; print("rgba", x, y, list(got), list(want))
        v, a = 30 * x + 20 * y, 255 - 40 * x
        got = at(10 * x + 5, 50 + 10 * y + 5)
        if max(abs(p - blend(v, a)) for p in got) > 3: bad += 1; print("gray", x, y, list(got), blend(v, a))
print("bad", bad)
)PY";
  const auto r = judge.Box().Python(check);
  // Mismatches are printed before the total, so the last "bad" in the output starts the line with
  // the count.
  EXPECT_EQ(r.output.substr(r.output.rfind("bad")), "bad 0\n") << r.output;
}

TEST_F(FPDFImages, PaletteWithTransparencyAndGrey) {
  TFixedPDF pdf;
  pdf.SetCompression(false);
  pdf.AddPage();
  pdf.Image(File("palette.png"), 10, 10, 30);
  pdf.Image(File("gray.png"), 10, 50, 30);
  const std::string bytes = Bytes(pdf);
  // The palette has eight colours, so its highest index is 7. Its transparency list holds a zero
  // only at entry 5, which becomes the colour key range from 5 to 5. Predictor 15 tells the reader
  // that the rows still carry their PNG filter bytes, to be undone with one component and six
  // columns.
  EXPECT_NE(bytes.find("/ColorSpace [/Indexed /DeviceRGB 7 6 0 R]\n/BitsPerComponent 8\n/Filter /FlateDecode\n"
                       "/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 8 /Columns 6>>\n/Mask [5 5 ]\n"),
            std::string::npos);
  // Eight colours of three bytes each make the 24 bytes.
  EXPECT_NE(bytes.find("6 0 obj\n<</Length 24>>\nstream\n"), std::string::npos);  // the palette, after its image
  // A colour key mask needs no soft mask, so transparency of this kind leaves the version at 1.3.
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.3\n");
  TPdfJudge judge(bytes);
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(ImageList(judge), (std::vector<std::string>{"1 image 6x5 index 8 image", "1 image 6x5 gray 8 image"}));
}

TEST_F(FPDFImages, CmykJpegIsDecodedInverted) {
  TFixedPDF pdf;
  pdf.AddPage();
  // The fixture is little more than a frame header with four components, 0x40 high and 0x80 wide.
  // It has no scan data to render, so the checks look only at the parsed size and the image
  // dictionary.
  pdf.Image(File("cmyk.jpg"), 10, 10, 20);
  EXPECT_EQ(pdf.GetImages()[0].w, 128);
  EXPECT_EQ(pdf.GetImages()[0].h, 64);
  const std::string bytes = Bytes(pdf);
  // The reversed Decode pairs make a reader take each sample as its complement, so a stored 255
  // means no ink.
  EXPECT_NE(bytes.find("/ColorSpace /DeviceCMYK\n/Decode [1 0 1 0 1 0 1 0]\n/BitsPerComponent 8\n/Filter /DCTDecode\n"),
            std::string::npos);
}

TEST_F(FPDFImages, RefusalsWithTheirMessages) {
  // The first two rows are refused for the file name alone, one for its extension and one for
  // having none. The others have an accepted extension and fail on what the file contains, each
  // breaking one requirement of the format.
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"logo.gif", "FPDF error: Unsupported image formatting: GIF"},
      {"logo", "FPDF error: Image File without an extension!"},
      {"deep.png", "FPDF error: PNG - 16-bit depth not supported"},
      {"interlaced.png", "FPDF error: PNG - Interlacing not supported"},
      {"no-palette.png", "FPDF error: PNG - Missing palette"},
      {"colour-type-5.png", "FPDF error: PNG - Unknown color type"},
      {"compression-1.png", "FPDF error: PNG - Unknown compression method"},
      {"filter-1.png", "FPDF error: PNG - Unknown filter method"},
      {"bad-signature.png", "FPDF error: PNG - Invalid"},
      {"bad-ihdr.png", "FPDF error: PNG - Incorrect IHDR"},
      {"not-a.jpg", "FPDF error: JPG - Invalid"},
      {"no-sof.jpg", "FPDF error: JPG - SOF Invalid"},
  };
  for (const auto& c : cases) {
    TFixedPDF pdf;
    pdf.AddPage();
    EXPECT_EQ(ErrorOf([&] { pdf.Image(File(c.file), 10, 10); }), c.message) << c.file;
    // The failed record holds nothing; the document still closes into a sound file.
    EXPECT_TRUE(TPdfJudge(Bytes(pdf)).Check()) << c.file;
  }
  TFPDF pdf;
  pdf.AddPage();
  // The stream is empty, yet the errors concern the type: the type is judged before any image data
  // is needed. A type of blanks counts as missing, and an unsupported one is reported in capitals.
  std::istringstream empty("");
  EXPECT_EQ(ErrorOf([&] { pdf.ImageFromStream(empty, "  ", 0, 0); }), "FPDF error: Image Stream without an extension!");
  EXPECT_EQ(ErrorOf([&] { pdf.ImageFromStream(empty, "bmp", 0, 0); }), "FPDF error: Unsupported image formatting: BMP");
  // File and stream failures come through as the runtime's own exception types and not as an FPDF
  // error, so these cases check the type instead of a message.
  EXPECT_THROW(pdf.Image(File("missing.png"), 0, 0), rtl::EFOpenError);
  // The explicit length of 10 is needed because the literal contains zero bytes, at which the
  // string would otherwise end. The data stops after the eight-byte signature and two of the four
  // bytes of the first chunk's length.
  std::istringstream cut(std::string("\x89PNG\r\n\x1a\n\x00\x00", 10));
  EXPECT_THROW(pdf.ImageFromStream(cut, "png", 0, 0), rtl::EReadError);
}

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  // The field is passed with its colon and must begin the line. What follows is blanks, a number
  // and the unit; stol skips the blanks and stops at the unit. The result is -1 if the field is
  // absent or the file cannot be opened.
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}

TEST_F(FPDFImages, PixelsThatUnpackPastTheFileBoundAreRefusedWhileUnpacking) {
  // The bound is set to 1 MiB through a free function and not on the document, so it would stay in
  // force after this test; the call with 0 further down undoes it.
  rtl::DefinirLimiteArquivoComum(size_t{1} << 20);
  // The packed file must be well below the bound. Otherwise its own size could cause the refusal,
  // and the test would say nothing about unpacking.
  ASSERT_LT(std::filesystem::file_size(File("bomb.png")), 200u * 1024);
  TFixedPDF pdf;
  pdf.AddPage();
  // On Linux, writing 5 to clear_refs resets the peak resident size to the current one. The stream
  // is flushed inside the condition so that a refused write shows up in the flag.
  std::ofstream reset("/proc/self/clear_refs");
  const bool peak = static_cast<bool>(reset << "5" << std::flush);
  const long before = StatusKiB("VmRSS:");
  std::string error;
  // Only the unpacking limit is caught; another exception fails the test. If nothing is thrown the
  // text stays empty and the comparison below fails.
  try {
    pdf.Image(File("bomb.png"), 10, 10);
  } catch (const foundation::ELimiteDescompactacao& e) {
    error = e.what();
  }
  // If the peak could not be reset, VmHWM may still hold an earlier and higher value, so only the
  // current size is used.
  const long after = peak ? std::max(StatusKiB("VmHWM:"), StatusKiB("VmRSS:")) : StatusKiB("VmRSS:");
  rtl::DefinirLimiteArquivoComum(0);
  EXPECT_EQ(error, "Dados descompactados excedem 1048576 bytes");
  // The pixels would fill about 64 MiB, four times the growth allowed here. Unpacking them all
  // first and checking the size afterwards would raise the peak past this limit.
  EXPECT_LT(after - before, 16L * 1024) << before << " KiB -> " << after << " KiB";
  // The failed record holds nothing; the document still closes into a sound file.
  EXPECT_TRUE(TPdfJudge(Bytes(pdf)).Check());
}

TEST_F(FPDFImages, SizesWhoseProductWrapsAreRefused) {
  TFixedPDF pdf;
  pdf.AddPage();
  // A row takes 4 x 0xFFFFFFFF + 1 bytes, which is -3 in 32-bit arithmetic, and times a height of
  // -1 that gives 3. The 16 bytes in the file would satisfy such a wrapped size, so the refusal
  // shows that the true size is what counts.
  EXPECT_THROW(pdf.Image(File("wrapping.png"), 10, 10), rtl::EReadError);
  EXPECT_TRUE(TPdfJudge(Bytes(pdf)).Check());
}

TEST_F(FPDFImages, StreamsAreNeverShared) {
  std::ifstream in(File("gray.png"), std::ios::binary);
  std::stringstream stream;
  stream << in.rdbuf();
  TFixedPDF pdf;
  pdf.AddPage();
  // The type is trimmed and its case ignored, so " png " and "PNG" both work. The stream holds a
  // single PNG, so the second call can succeed only by reading it from the start again.
  pdf.ImageFromStream(stream, " png ", 10, 10, 10);
  pdf.ImageFromStream(stream, "PNG", 30, 10, 10);
  ASSERT_EQ(pdf.GetImages().size(), 2u);
  // Images are numbered from 1 in order of insertion. A stream leaves the file name empty, so
  // there is no name by which a later call could find the image again.
  EXPECT_EQ(pdf.GetImages()[1].i, 2);
  EXPECT_EQ(pdf.GetImages()[1].FileName, "");
  EXPECT_TRUE(TPdfJudge(Bytes(pdf)).Check());
}

TEST_F(FPDFImages, FlowModeBreaksThePage) {
  const std::string png = File("rgb.png");
  TFPDF pdf;
  pdf.AddPage();
  pdf.SetXY(30, 200);
  // Passing -9999 for both coordinates places the image at the current position and moves the
  // position below it: 200 + 60 = 260.
  pdf.Image(png, -9999, -9999, 60, 60);  // ends at 260 mm, within the trigger at 277 mm
  EXPECT_EQ(pdf.PageNo(), 1);
  EXPECT_NEAR(pdf.GetY(), 260, 1e-9);
  // From 260 the image would end at 320, past the trigger, so a page is added first and the image
  // starts at its top margin. The horizontal position of 30 is carried over to the new page.
  pdf.Image(png, -9999, -9999, 60, 60);
  EXPECT_EQ(pdf.PageNo(), 2);
  EXPECT_NEAR(pdf.GetY(), pdf.GetTopMargin() + 60, 1e-9);
  EXPECT_NEAR(pdf.GetX(), 30, 1e-9);
  const double k = pdf.GetK();
  // In points, 60 mm are 170.08 and 30 mm are 85.04. The vertical offset is the page height less
  // the top margin and the image height, counted from the bottom edge.
  EXPECT_NE(pdf.GetPageContent(2).find("q 170.08 0 0 170.08 85.04 " +
                                       FormatFixed((pdf.GetPageHeight() - pdf.GetTopMargin() - 60) * k, 2) + " cm /I1 Do Q"),
            std::string::npos)
      << pdf.GetPageContent(2);
}

}  // namespace
}  // namespace vero::documents::pdf::testing
