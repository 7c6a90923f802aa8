// The extension: I25 barcodes, QR codes, rotation, URL images, layers,
// header and footer events, password protection and the boleto printer's
// cell encoding.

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

}  // namespace
}  // namespace vero::documents::pdf::testing
